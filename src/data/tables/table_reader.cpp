/*
 * Does the checking behind table loading: it parses a table's text into a JSON array and reads
 * single records field by field with strict types. ParseRecords drives it, calling ParseTableText
 * once, building a RecordReader for each array element and asking ok after the field reads. A
 * failed read adds a message to m_Faults and leaves the output untouched, so reading goes on and
 * faults can join the messages for one log line. A reader holds only a reference to its record, so
 * the array must outlive it.
 */
#include "data/tables/table_reader.h"

#include "engine/core/json_number.h"
#include "engine/core/json_parse.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <optional>

namespace Scrapfur::Table {
namespace {

/// A value as the data author wrote it, cut short so one bad record cannot flood the log.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    constexpr size_t kMax = 40;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

/// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string ParseErrorText(std::string text) {
    // Only a text that starts with a bracket is cut, and tagEnd + 2 steps over the closing bracket
    // and the space; a message without a tag passes through unchanged.
    if (size_t tagEnd = text.find("] "); !text.empty() && text[0] == '[' && tagEnd != std::string::npos) {
        text.erase(0, tagEnd + 2);
    }
    return text;
}

} // namespace

RecordReader::RecordReader(const nlohmann::json& record) : m_Record(record) {
    // A record that is not an object gets this one fault; Find then returns null without adding a
    // missing-field message for each field.
    if (!m_Record.is_object()) m_Faults.push_back("is not an object but " + Shown(m_Record));
}

const nlohmann::json* RecordReader::Find(const char* field, Presence presence) {
    if (!m_Record.is_object()) return nullptr;
    auto it = m_Record.find(field);
    if (it == m_Record.end()) {
        if (presence == Presence::Required) m_Faults.push_back(fmt::format("field \"{}\" is missing", field));
        return nullptr;
    }
    // A JSON null counts as present and is returned like other values, so a null bool or string is
    // refused as the wrong type even when the field is optional.
    return &*it;
}

void RecordReader::WrongType(const char* field, std::string_view expected, const nlohmann::json& value) {
    m_Faults.push_back(fmt::format("field \"{}\" must be {}, got {}", field, expected, Shown(value)));
}

void RecordReader::Fail(const char* field, std::string_view why) {
    m_Faults.push_back(fmt::format("field \"{}\" {}", field, why));
}

void RecordReader::Read(const char* field, int32_t& out, Presence presence) {
    const nlohmann::json* value = Find(field, presence);
    if (!value) return;
    std::optional<int32_t> number = Engine::JsonNumber::Whole<int32_t>(*value);
    if (!number) return WrongType(field, "a 32-bit integer", *value);
    out = *number;
}

void RecordReader::Read(const char* field, float& out, Presence presence) {
    const nlohmann::json* value = Find(field, presence);
    if (!value) return;
    std::optional<float> number = Engine::JsonNumber::Float(*value);
    // A number can fail here too, 1e300 being beyond a float's range, so the wording tells that
    // case from a value of another type.
    if (!number) return WrongType(field, value->is_number() ? "a number a float can hold" : "a number", *value);
    out = *number;
}

void RecordReader::Read(const char* field, bool& out, Presence presence) {
    const nlohmann::json* value = Find(field, presence);
    if (!value) return;
    // Unlike ReadJson::ReadBoolean, the text "true" is a fault here.
    if (!value->is_boolean()) return WrongType(field, "true or false", *value);
    out = value->get<bool>();
}

void RecordReader::Read(const char* field, std::string& out, Presence presence) {
    const nlohmann::json* value = Find(field, presence);
    if (!value) return;
    if (!value->is_string()) return WrongType(field, "a string", *value);
    out = value->get<std::string>();
}

// The result tells the enum overload of Read whether it may cast: with last = UnlockType::Hide the
// range is 0 to 4, and a 5 becomes a fault and leaves the caller's field alone.
bool RecordReader::ReadRange(const char* field, int32_t& out, int32_t last) {
    const nlohmann::json* value = Find(field, Presence::Required);
    if (!value) return false;
    std::optional<int32_t> number = Engine::JsonNumber::Whole<int32_t>(*value, 0, last);
    if (!number) {
        WrongType(field, fmt::format("a whole number from 0 to {}", last), *value);
        return false;
    }
    out = *number;
    return true;
}

std::string RecordReader::faults() const {
    std::string text;
    for (const auto& fault : m_Faults) {
        // The separator goes in front of each fault but the first, so two faults read "a; b" with
        // nothing trailing.
        if (!text.empty()) text += "; ";
        text += fault;
    }
    return text;
}

namespace Detail {

bool ParseTableText(std::string_view json, std::string_view source, nlohmann::json& array) {
    std::string error;
    std::optional<nlohmann::json> parsed = Engine::ParseJson(json, error);
    if (!parsed) {
        Engine::Log::Error(fmt::format("{}: not valid JSON ({}); no records loaded", source, ParseErrorText(error)));
        return false;
    }
    // The output is filled before its type is checked, so after a false result it may hold a value
    // that is not an array; callers must go by the return value.
    array = std::move(*parsed);
    if (!array.is_array()) {
        Engine::Log::Error(fmt::format("{}: a table must be a JSON array of records, got {}; no records loaded", source,
                                       array.type_name()));
        return false;
    }
    return true;
}

void LogSkippedRecord(std::string_view source, size_t index, std::string_view why) {
    // The index is the zero-based place in the array rather than the ID, which a record that
    // failed to read may not have.
    Engine::Log::Error(fmt::format("{}: record [{}] skipped: {}", source, index, why));
}

} // namespace Detail
} // namespace Scrapfur::Table
