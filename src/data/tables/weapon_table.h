#pragma once

#include "data/tables/table_enums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scrapfur::Table {

/// One gun. Levels run 0 to 5; each *Up value is applied once per level (added to Range, Hurt
/// and Ammo, subtracted from Accurate, Reload and Firerate).
struct WeaponTable {
    int32_t ID = 0; // unique; 1 is the starting gun; icon "GunIcon/gun" + two digits
    std::string Name;
    int32_t Range = 0; // hundredths of a world unit
    int32_t RangeUp = 0;
    int32_t Hit = 0;  // carried, not read
    int32_t Hurt = 0; // damage per bullet
    int32_t HurtUp = 0;
    int32_t Ammo = 0; // magazine size
    int32_t AmmoUp = 0;
    float Accurate = 0; // spread in degrees
    float AccurateUp = 0;
    float Reload = 0; // seconds
    float ReloadUp = 0;
    float Firerate = 0; // seconds between shots
    float FirerateUp = 0;
    float Bulletrate = 0;  // the bullet flies at half this, in world units per second
    int32_t FireCount = 0; // bullets per shot: 1 = random spread, more = a fixed fan
    int32_t Firerates = 0; // carried, not read
    Table::UnlockType UnlockType = Table::UnlockType::Free;
    int32_t Unlock = 0;  // diamond price when UnlockType is Diamond
    int32_t Up1Gold = 0; // coins for level 0 -> 1
    int32_t Up2Gold = 0;
    int32_t Up3Gold = 0;
    int32_t Up4Gold = 0;
    int32_t Up5Gold = 0; // coins for level 4 -> 5
    float GunPosX = 0;   // gun in the hand, thousandths of a world unit
    float GunPosY = 0;
    float FirePosX = 0; // muzzle, thousandths of a world unit
    float FirePosY = 0;
};

/// The gun table from its JSON text; `source` names the text in log lines.
std::vector<WeaponTable> ParseWeaponTable(std::string_view json, std::string_view source);

} // namespace Scrapfur::Table
