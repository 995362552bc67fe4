#pragma once

#include "data/tables/table_enums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scrapfur::Table {

/// One fighter kind.
struct RoleTable {
    int32_t ID = 0; // unique; 1 is the starting fighter
    std::string Name;
    int32_t Hp = 0;      // base hit points, before stars and talents
    int32_t Price = 0;   // diamonds, when Unlock is Diamond
    std::string Res;     // skin suffix: "RoleSpine/RoleSpine_" + Res, "Role/Role_" + Res
    bool IsValid = true; // optional in the file
    UnlockType Unlock = UnlockType::Free;
    QualityType Quality = QualityType::Normal;

    std::string ToString() const;
};

/// The fighter table from its JSON text; `source` names the text in log lines.
std::vector<RoleTable> ParseRoleTable(std::string_view json, std::string_view source);

} // namespace Scrapfur::Table
