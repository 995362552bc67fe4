#pragma once

// Small records shaped like the game's saved ones, for the persistence tests.

#include "framework/persistence/json_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TestRecords {

struct Role {
    std::int32_t id = 0;
    std::int32_t star = 0;
    bool operator==(const Role&) const = default;
};
SCRAPFUR_JSON_RECORD(Role, id, star)

// Declared order is not alphabetical, so a key-sorting writer would be caught.
struct Weapon {
    std::int32_t weaponID = 0;
    std::int32_t lv = 0;
};
SCRAPFUR_JSON_RECORD(Weapon, weaponID, lv)

struct Talent {
    std::int32_t allTalent = 0;
    std::int32_t availableTalent = 0;
    std::vector<std::int32_t> unLockTalentNode;
};
SCRAPFUR_JSON_RECORD(Talent, allTalent, availableTalent, unLockTalentNode)

// Creation values that differ from zero, to tell "kept" from "reset".
struct Profile {
    std::int32_t level = 3;
    std::string name = "我";
    bool tutorial = true;
    float speed = 1.5f;
    std::vector<Role> roles{{1, 0}};
};
SCRAPFUR_JSON_RECORD(Profile, level, name, tutorial, speed, roles)

} // namespace TestRecords
