#pragma once

#include "battle/core/role_data.h"
#include "data/tables/constants.h"
#include "data/tables/role_table.h"

#include <string>

namespace Scrapfur {

/// The head picture of a fighter kind, keyed like its body by `Res`.
inline std::string RoleHeadPicture(const Table::RoleTable& role) {
    return std::string(Constants::Sprite_RoleHeadIcon) + role.Res;
}

/// The head a participant wears on every screen of a match: its fighter's, never the avatar drawn
/// for it at matchmaking, so that a bot's face on the boards is the animal it fights as.
inline std::string RoleHeadPicture(const RoleData& data) { return RoleHeadPicture(data.roleTable); }

} // namespace Scrapfur
