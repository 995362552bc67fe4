#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scrapfur::Table {

/// One node of the talent tree.
struct TalentTable {
    int32_t ID = 0;
    std::string Name;
    int32_t NeedTalentPoint = 0;  // points spent to unlock it
    std::string Desc;             // "[#value]" stands for Value
    int32_t Value = 0;            // size of the effect: a percentage or seconds, by talent
    std::string UnlockConditions; // "" = a root; else talent ids joined by "|", any one suffices

    /// The talent ids of UnlockConditions, empty parts dropped.
    std::vector<int32_t> UnlockConditionIds() const;
    std::string ToString() const;
};

/// The talent table from its JSON text; `source` names the text in log lines. A record whose
/// UnlockConditions holds something other than ids and "|" is skipped: it could never unlock.
std::vector<TalentTable> ParseTalentTable(std::string_view json, std::string_view source);

} // namespace Scrapfur::Table
