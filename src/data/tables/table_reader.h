#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Scrapfur::Table {

/// Reads the fields of one table record from its JSON object and collects every fault, so one
/// log line tells the data author all that is wrong with the record.
class RecordReader {
public:
    enum class Presence { Required, Optional };

    explicit RecordReader(const nlohmann::json& record);

    /// An optional field that is absent leaves `out` as it is.
    void Read(const char* field, int32_t& out, Presence presence = Presence::Required);
    void Read(const char* field, float& out, Presence presence = Presence::Required);
    void Read(const char* field, bool& out, Presence presence = Presence::Required);
    void Read(const char* field, std::string& out, Presence presence = Presence::Required);

    /// An enumeration stored by number; valid values run from 0 to `last`.
    template <class E>
    requires std::is_enum_v<E>
    void Read(const char* field, E& out, E last) {
        int32_t value = 0;
        if (!ReadRange(field, value, static_cast<int32_t>(last))) return;
        out = static_cast<E>(value);
    }

    /// Records a fault of a field whose value has the right type but breaks a rule of the table.
    void Fail(const char* field, std::string_view why);

    bool ok() const { return m_Faults.empty(); }
    /// All faults, separated by "; ".
    std::string faults() const;

private:
    const nlohmann::json* Find(const char* field, Presence presence);
    void WrongType(const char* field, std::string_view expected, const nlohmann::json& value);
    bool ReadRange(const char* field, int32_t& out, int32_t last);

    const nlohmann::json& m_Record;
    std::vector<std::string> m_Faults;
};

namespace Detail {

/// Parses a table text into `array`. Bad JSON or a text that is not an array is logged as an
/// error naming the source, and yields false.
bool ParseTableText(std::string_view json, std::string_view source, nlohmann::json& array);
void LogSkippedRecord(std::string_view source, size_t index, std::string_view why);

} // namespace Detail

/// Parses a table: a JSON array of records, each with an `ID`. Bad JSON or a non-array gives an
/// empty table; a record with a missing or mistyped field, or with an ID that an earlier record
/// already has, is skipped. Every fault is logged as an error that names the source.
template <class T, class ReadFields>
std::vector<T> ParseRecords(std::string_view json, std::string_view source, ReadFields readFields) {
    std::vector<T> records;
    nlohmann::json array;
    if (!Detail::ParseTableText(json, source, array)) return records;
    std::unordered_map<int32_t, size_t> firstIndexOfId;
    for (size_t i = 0; i < array.size(); ++i) {
        RecordReader reader(array[i]);
        T record;
        readFields(reader, record);
        if (!reader.ok()) {
            Detail::LogSkippedRecord(source, i, reader.faults());
            continue;
        }
        auto [first, fresh] = firstIndexOfId.emplace(record.ID, i);
        if (!fresh) {
            Detail::LogSkippedRecord(source, i,
                                     "ID " + std::to_string(record.ID) + " repeats record [" +
                                         std::to_string(first->second) + "]");
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace Scrapfur::Table
