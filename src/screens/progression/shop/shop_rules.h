#pragma once

#include "data/tables/role_table.h"
#include "data/tables/weapon_table.h"

#include <array>
#include <functional>
#include <string>

namespace Scrapfur::ShopRules {

// The shop's arithmetic and its choice of actions, apart from the widgets so that every limit can
// be checked as a table of cases.

/// The six bars of a gun's detail, in the panel's order: damage, fire rate, accuracy, ammunition,
/// reload, range. Every fill is 0..1 and the number beside it is floor(100 × fill), so a longer
/// bar always means a better figure.
struct WeaponAttributes {
    static constexpr int kCount = 6;
    std::array<float, kCount> fill{};
    std::array<int, kCount> value{};
};

/// `level` is the saved level, 0 for a gun not owned. The figures are the ones the battle uses
/// at that level (accuracy, reload and fire rate shrink with each level).
WeaponAttributes WeaponAttributesAt(const Table::WeaponTable& gun, int level);

/// Coins for the next level from `level` (Up1Gold … Up5Gold); 0 at the top or outside 0..4.
int UpgradeWeaponPrice(const Table::WeaponTable& gun, int level);
/// Coins for the next star from `stars`: 100, 200, … 500; 0 at the top or outside 0..4.
int UpgradeRolePrice(int stars);
/// Hit points at `stars` (0 for a fighter not owned), as the battle gives them.
int RoleHp(const Table::RoleTable& role, int stars);

/// What the gun detail offers.
enum class WeaponOffer {
    None,    // a gun not sold for diamonds offers nothing, owned or not
    Unlock,  // diamonds or a video
    Equip,   // owned, not the one carried
    Max,     // carried and at the top level
    Upgrade, // carried, below the top: coins or a video
};
WeaponOffer WeaponOfferFor(const Table::WeaponTable& gun, bool owned, bool equipped, int level);

/// What the fighter detail offers.
enum class RoleOffer {
    None,         // not owned and not obtainable here
    Max,          // carried and at the top star
    Upgrade,      // carried, below the top: coins or a video
    Equip,        // owned, not the one carried
    HiddenUnlock, // a hidden fighter whose egg is solved: free for a video
    Clues,        // a hidden fighter still hidden: a clue for a video
    Unlock,       // diamonds or a video
};
RoleOffer RoleOfferFor(const Table::RoleTable& role, bool owned, bool equipped, int stars, bool canUnlockHidden);

/// The clue of hidden fighter `roleID`; fighter 19's follows the first gem not yet held (by
/// gem id) and is empty once all are held. Other fighters have none.
std::string ClueText(int roleID, const std::function<bool(int)>& hasGem);

} // namespace Scrapfur::ShopRules
