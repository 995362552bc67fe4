#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scrapfur::Table {

/// One military rank and the award claimed once it is reached.
struct MilitaryRankTable {
    int32_t ID = 0;  // rank level, 1 to 15
    int32_t Exp = 0; // rank experience needed to hold the rank
    std::string Name;
    int32_t Talent = 0;  // talent points awarded (0 = none)
    int32_t Gold = 0;    // coins awarded (0 = none)
    int32_t Diamond = 0; // diamonds awarded; only paid when Gold is 0
    int32_t RoleID = 0;  // fighter awarded (0 = none)

    std::string ToString() const;
};

/// The rank table from its JSON text; `source` names the text in log lines.
std::vector<MilitaryRankTable> ParseMilitaryRankTable(std::string_view json, std::string_view source);

} // namespace Scrapfur::Table
