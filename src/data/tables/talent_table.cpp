/*
 * Turns the talent JSON into records and the "|"-joined unlock text into ids; one splitter serves
 * both the check at load and the later lookup, so text that passed the check splits again without
 * error.
 */
#include "data/tables/talent_table.h"

#include "data/tables/table_reader.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace Scrapfur::Table {
namespace {

/// The ids of a condition text, or nothing when a part is not a decimal id.
std::optional<std::vector<int32_t>> SplitConditions(std::string_view text) {
    std::vector<int32_t> ids;
    while (true) {
        size_t bar = text.find('|');
        std::string_view part = text.substr(0, bar);
        if (!part.empty()) {
            int32_t id = 0;
            auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
            // from_chars stops at the first character it cannot use, so the end check is what
            // refuses "12a"; a number too large for int32_t comes back as an error. "3||7" gives 3
            // and 7, and "" an empty list, not nullopt.
            if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
            ids.push_back(id);
        }
        if (bar == std::string_view::npos) return ids;
        text.remove_prefix(bar + 1);
    }
}

} // namespace

// Malformed text yields the same empty list as a root talent; ParseTalentTable refuses such text,
// which keeps the two apart for loaded records.
std::vector<int32_t> TalentTable::UnlockConditionIds() const {
    return SplitConditions(UnlockConditions).value_or(std::vector<int32_t>{});
}

std::string TalentTable::ToString() const {
    return fmt::format("Id: {}, Name: {}, NeedTalentPoint: {}, Desc: {}, value: {}, Conditions: {}", ID, Name,
                       NeedTalentPoint, Desc, Value, UnlockConditions);
}

std::vector<TalentTable> ParseTalentTable(std::string_view json, std::string_view source) {
    return ParseRecords<TalentTable>(json, source, [](RecordReader& r, TalentTable& t) {
        r.Read("ID", t.ID);
        r.Read("Name", t.Name);
        r.Read("NeedTalentPoint", t.NeedTalentPoint);
        r.Read("Desc", t.Desc);
        r.Read("Value", t.Value);
        r.Read("UnlockConditions", t.UnlockConditions);
        if (!SplitConditions(t.UnlockConditions)) {
            r.Fail("UnlockConditions",
                   fmt::format("must be talent ids separated by \"|\", got \"{}\"", t.UnlockConditions));
        }
    });
}

} // namespace Scrapfur::Table
