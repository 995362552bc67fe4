#pragma once

// The records of the player's save, stored as JSON in the order their fields are declared.

#include "framework/persistence/json_record.h"

#include <cstdint>
#include <vector>

namespace Scrapfur::Table {

/// An owned fighter: {"id":1,"star":0}.
struct SaveRoleTable {
    std::int32_t id = 0;
    std::int32_t star = 0; // 0 to 5

    SaveRoleTable() = default;
    SaveRoleTable(std::int32_t roleID, std::int32_t roleStar) : id(roleID), star(roleStar) {}
    bool operator==(const SaveRoleTable&) const = default;
};
SCRAPFUR_JSON_RECORD(SaveRoleTable, id, star)

/// An owned gun: {"weaponID":1,"lv":0}.
struct SaveWeaponTable {
    std::int32_t weaponID = 0;
    std::int32_t lv = 0; // 0 to 5

    SaveWeaponTable() = default;
    SaveWeaponTable(std::int32_t id, std::int32_t level) : weaponID(id), lv(level) {}
    bool operator==(const SaveWeaponTable&) const = default;
};
SCRAPFUR_JSON_RECORD(SaveWeaponTable, weaponID, lv)

/// Talent points and the unlocked talent ids.
struct SaveTalentTable {
    std::int32_t allTalent = 0;       // earned in total
    std::int32_t availableTalent = 0; // not spent
    std::vector<std::int32_t> unLockTalentNode;
};
SCRAPFUR_JSON_RECORD(SaveTalentTable, allTalent, availableTalent, unLockTalentNode)

/// The hidden-fighter track: collected gems and the hidden fighters that may now be obtained.
struct SaveHideRoleTable {
    std::vector<std::int32_t> gemList;       // gem ids 0 to 5
    std::vector<std::int32_t> canUnlockList; // fighter ids
};
SCRAPFUR_JSON_RECORD(SaveHideRoleTable, gemList, canUnlockList)

} // namespace Scrapfur::Table
