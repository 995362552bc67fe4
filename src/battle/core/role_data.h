#pragma once

#include "battle/core/battle_enums.h"
#include "data/tables/role_table.h"

#include <string>

namespace Scrapfur {

/// One participant of a match, made by matchmaking; the player is always first in the list.
struct RoleData {
    Table::RoleTable roleTable; // the fighter kind: Res names the body, Hp the base health
    std::string userName;       // displayed name
    bool isPlayer = false;      // exactly one participant is the human player
    std::string userIconPath;   // the avatar "UserIcon/pipei_touxiang_" + number; boards show the fighter's head
    int weaponIndex = 0;        // WeaponTable ID of the gun
    int gunLv = 0;              // gun upgrade level, 0..5
    TeamType teamType = TeamType::None;
    BlastTeamType blastTeamType = BlastTeamType::None;
    bool hasC4 = false; // the one Loader who starts with the bomb
};

} // namespace Scrapfur
