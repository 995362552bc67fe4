#pragma once

#include "battle/core/role_data.h"

#include <vector>

namespace Scrapfur {

/// The participant list as matchmaking makes it: the player first (the selected fighter and gun
/// from the save data), then bots with distinct nicknames and heads, fighters at most 100 health
/// above the player's, guns up to one above the player's; teams by grouping and, in the bomb
/// mode, the sides and the one bomb carrier. Draws from the engine's generator only. Needs
/// DataMgr to be initialised; reads GameData for the grouping and the mode.
class Roster {
public:
    Roster() = delete;

    static std::vector<RoleData> GetRoleData(int roleCount);
    /// `count` bots for a player with gun `gunID` at level `gunLv`; teams None.
    static std::vector<RoleData> FakeRoleData(int gunID, int gunLv, int count);
    /// IDs of the fighters bots may get: health at most the player's fighter's + 100, table order.
    static std::vector<int> MatchRoleID();

    static constexpr const char* HeadIconPrefix = "UserIcon/pipei_touxiang_";
};

} // namespace Scrapfur
