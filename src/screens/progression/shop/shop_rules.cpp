/*
 * Works out the shop's bars, prices, offers and clues from table records and plain arguments,
 * without touching the save or a widget. The caller reads ownership, the carried state and the
 * level or stars, passes them in and shows the result. Nothing is kept between calls, so they can
 * be made in any order.
 */
#include "screens/progression/shop/shop_rules.h"

#include "data/tables/constants.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Scrapfur::ShopRules {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// 1 / seconds for the figures that get better as they shrink; a figure worn down to nothing or
/// below counts as the best there is rather than dividing by it.
float Inverse(float seconds) { return seconds > 0 ? 1.0f / seconds : 1e9f; }

constexpr int kRolePricePerStar = 100;

} // namespace

WeaponAttributes WeaponAttributesAt(const Table::WeaponTable& gun, int level) {
    // A level outside the range is read as its nearest end, so a saved level that is too high
    // gives the top figures.
    const int lv = std::clamp(level, 0, Constants::MaxWeaponLevel);
    const float flv = static_cast<float>(lv);
    const float reloadSeconds = gun.Reload - gun.ReloadUp * flv;
    WeaponAttributes out;
    // Each figure is divided by the value that fills its bar. A Hurt of 60 with a HurtUp of 10 is
    // 80 at level 2, a fill of 0.8; a fire interval of 0.1 becomes 10, a fill of 0.5.
    out.fill = {
        Clamp01(static_cast<float>(gun.Hurt + lv * gun.HurtUp) / 100.0f),
        Clamp01(Inverse(gun.Firerate - gun.FirerateUp * flv) / 20.0f),
        Clamp01(Inverse(gun.Accurate - gun.AccurateUp * flv)),
        Clamp01(static_cast<float>(gun.Ammo + lv * gun.AmmoUp) / 150.0f),
        // Four seconds or more is an empty bar, one second or less a full one.
        Clamp01((4.0f - reloadSeconds) / 3.0f),
        Clamp01(static_cast<float>(gun.Range + lv * gun.RangeUp) / 1050.0f),
    };
    // The small addition makes up for float rounding: 100 × 0.29f comes out just under 29 and
    // would be floored to 28.
    for (int i = 0; i < WeaponAttributes::kCount; ++i)
        out.value[i] = static_cast<int>(std::floor(100.0f * out.fill[i] + 1e-4f));
    return out;
}

int UpgradeWeaponPrice(const Table::WeaponTable& gun, int level) {
    switch (level) {
    case 0: return gun.Up1Gold;
    case 1: return gun.Up2Gold;
    case 2: return gun.Up3Gold;
    case 3: return gun.Up4Gold;
    case 4: return gun.Up5Gold;
    default: return 0;
    }
}

int UpgradeRolePrice(int stars) {
    if (stars < 0 || stars >= Constants::MaxRoleStar) return 0;
    // With 3 stars the next one costs 100 × 3 + 100 = 400.
    return kRolePricePerStar * stars + kRolePricePerStar;
}

int RoleHp(const Table::RoleTable& role, int stars) { return role.Hp + Constants::PerStarHp * stars; }

WeaponOffer WeaponOfferFor(const Table::WeaponTable& gun, bool owned, bool equipped, int level) {
    if (gun.UnlockType != Table::UnlockType::Diamond) return WeaponOffer::None;
    if (!owned) return WeaponOffer::Unlock;
    if (!equipped) return WeaponOffer::Equip;
    return level >= Constants::MaxWeaponLevel ? WeaponOffer::Max : WeaponOffer::Upgrade;
}

RoleOffer RoleOfferFor(const Table::RoleTable& role, bool owned, bool equipped, int stars, bool canUnlockHidden) {
    if (owned) {
        // Equip is tested before the stars, so a fighter at the top star that is not carried still
        // offers it.
        if (!equipped) return RoleOffer::Equip;
        return stars >= Constants::MaxRoleStar ? RoleOffer::Max : RoleOffer::Upgrade;
    }
    switch (role.Unlock) {
    case Table::UnlockType::Hide: return canUnlockHidden ? RoleOffer::HiddenUnlock : RoleOffer::Clues;
    case Table::UnlockType::Diamond: return RoleOffer::Unlock;
    default: return RoleOffer::None;
    }
}

std::string ClueText(int roleID, const std::function<bool(int)>& hasGem) {
    switch (roleID) {
    case 18: return "藏在幸运轮盘旁边.";
    case 19: {
        static const char* const kGemClues[] = {
            "把角色挪开看看.",
            "就在沙滩上.",
            "认真观察钻石宝箱.",
            "认真观察金币宝箱.",
            "本界面血量被宝石盖住了,唯一红色的地方.",
            "挑战活动的末日使者会告诉你答案.",
        };
        // The gem id is the index into the clues, so their order matters. With gems 0 and 1 held
        // and 2 missing, the third clue is given; without a lookup function, the first.
        for (int gem = 0; gem < static_cast<int>(std::size(kGemClues)); ++gem)
            if (!hasGem || !hasGem(gem)) return kGemClues[gem];
        return "";
    }
    case 20: return "狂点角色10下.";
    case 21: return "等螃蟹不移动时,用螃蟹夹出露出来的小尾巴.";
    default: return "";
    }
}

} // namespace Scrapfur::ShopRules
