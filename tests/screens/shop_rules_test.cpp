/*
 * Checks the shop's arithmetic and decisions without opening a screen: what an upgrade costs, how
 * a weapon's figures become attribute bars, which offer a detail page makes and which clue a
 * hidden fighter gives. The tests call the ShopRules functions with plain table rows and flags, so
 * no save, panel or frame stepping takes part. Gun() supplies a weapon row that the tests use as
 * it is or spoil field by field to reach an edge case. Cases stand in tables, and the failure text
 * tells which one broke.
 */
#include "data/tables/constants.h"
#include "screens/progression/shop/shop_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Scrapfur;
using Scrapfur::ShopRules::RoleOffer;
using Scrapfur::ShopRules::WeaponOffer;

namespace {

// A row whose figures stay inside the bars' limits from level 0 to 5, so an upgrade can be seen to
// move them. The Up fields are steps per level: accuracy goes from 3.0 to 3.0 - 5 * 0.2 = 2.0,
// ammo from 15 to 20.
Table::WeaponTable Gun() {
    Table::WeaponTable gun;
    gun.ID = 3;
    gun.Hurt = 30, gun.HurtUp = 3;
    gun.Firerate = 0.22f, gun.FirerateUp = 0.01f;
    gun.Accurate = 3.0f, gun.AccurateUp = 0.2f;
    gun.Ammo = 15, gun.AmmoUp = 1;
    gun.Reload = 1.5f, gun.ReloadUp = 0.05f;
    gun.Range = 550, gun.RangeUp = 20;
    gun.UnlockType = Table::UnlockType::Diamond;
    gun.Unlock = 250;
    gun.Up1Gold = 100, gun.Up2Gold = 200, gun.Up3Gold = 300, gun.Up4Gold = 400, gun.Up5Gold = 500;
    return gun;
}

} // namespace

TEST(ShopRules, PricesRunOutAtTheTopLevelAndOutsideTheLevels) {
    const Table::WeaponTable gun = Gun();
    struct Case {
        int level;
        int gunPrice;
        int rolePrice;
    };
    // The price at a level is that of the next step, so level 0 reads Up1Gold (100) and level 4
    // reads Up5Gold (500). At 5 and above, or below 0, there is no step to sell and the price is
    // 0. Fighters take no row: theirs follows 100 * (stars + 1).
    for (const Case c : {Case{-1, 0, 0}, Case{0, 100, 100}, Case{1, 200, 200}, Case{3, 400, 400}, Case{4, 500, 500},
                         Case{5, 0, 0}, Case{6, 0, 0}}) {
        EXPECT_EQ(ShopRules::UpgradeWeaponPrice(gun, c.level), c.gunPrice) << "level " << c.level;
        EXPECT_EQ(ShopRules::UpgradeRolePrice(c.level), c.rolePrice) << "stars " << c.level;
    }
    Table::RoleTable role;
    role.Hp = 400;
    EXPECT_EQ(ShopRules::RoleHp(role, 0), 400);
    EXPECT_EQ(ShopRules::RoleHp(role, 5), 400 + 5 * Constants::PerStarHp);
}

TEST(ShopRules, TheBarsShowTheBattlesFiguresAndTheirNumbersAgree) {
    const Table::WeaponTable gun = Gun();
    const ShopRules::WeaponAttributes base = ShopRules::WeaponAttributesAt(gun, 0);
    // damage 30/100, 1/0.22 shots a second of 20, 1/3 accuracy, 15/150 rounds, reload 1.5 s, range.
    const int expected[] = {30, 22, 33, 10, 83, 52};
    for (int i = 0; i < ShopRules::WeaponAttributes::kCount; ++i) {
        EXPECT_EQ(base.value[i], expected[i]) << "bar " << i;
        // The small allowance keeps a product that lands just under a whole number from being cut
        // to one less than the bar shows.
        EXPECT_EQ(base.value[i], static_cast<int>(base.fill[i] * 100 + 1e-4f)) << "bar " << i;
    }
    // Every upgrade makes every figure better, the reload too (the battle shortens it per level).
    ShopRules::WeaponAttributes previous = base;
    for (int level = 1; level <= Constants::MaxWeaponLevel; ++level) {
        const ShopRules::WeaponAttributes now = ShopRules::WeaponAttributesAt(gun, level);
        // Compares the fill and not the shown number, because truncation can hide a step: 15 of
        // 150 rounds and 16 of 150 both read 10.
        for (int i = 0; i < ShopRules::WeaponAttributes::kCount; ++i)
            EXPECT_GT(now.fill[i], previous.fill[i]) << "bar " << i << " at level " << level;
        previous = now;
    }
    EXPECT_EQ(ShopRules::WeaponAttributesAt(gun, 9).value, previous.value); // a level past the top reads as 5
}

TEST(ShopRules, FiguresWornToNothingFillTheBarInsteadOfDividingByZero) {
    Table::WeaponTable gun = Gun();
    gun.Accurate = 1.0f, gun.AccurateUp = 0.2f;   // 0 at level 5
    gun.Firerate = 0.05f, gun.FirerateUp = 0.02f; // below 0 at level 5
    // ReloadUp is still 0.05, so level 5 gives 0.2 - 5 * 0.05 = -0.05.
    gun.Reload = 0.2f;
    gun.Hurt = 500, gun.Ammo = 0, gun.Range = -50, gun.RangeUp = 0;
    const ShopRules::WeaponAttributes top = ShopRules::WeaponAttributesAt(gun, 5);
    EXPECT_EQ(top.value[0], 100);
    EXPECT_EQ(top.value[1], 100);
    EXPECT_EQ(top.value[2], 100);
    EXPECT_EQ(top.value[3], 3); // 5 rounds of 150
    EXPECT_EQ(top.value[4], 100);
    EXPECT_EQ(top.value[5], 0);
    // Hurt runs past its 100 and range lies below 0, so both ends of the clamp are exercised.
    for (float fill : top.fill) EXPECT_TRUE(fill >= 0 && fill <= 1) << fill;
}

TEST(ShopRules, TheDetailOffersWhatTheItemsStateAllows) {
    Table::WeaponTable diamondGun = Gun();
    Table::WeaponTable videoGun = Gun();
    videoGun.UnlockType = Table::UnlockType::AD;
    struct GunCase {
        const Table::WeaponTable* gun;
        bool owned, equipped;
        int level;
        WeaponOffer offer;
    };
    // Unlock type decides first, then ownership, then whether the gun is carried, and the level
    // last. That is why a gun at level 5 that is not carried offers Equip and not Max.
    const GunCase guns[] = {
        {&videoGun, false, false, 0, WeaponOffer::None}, // only guns sold for diamonds offer anything
        {&videoGun, true, true, 2, WeaponOffer::None},      {&diamondGun, false, false, 0, WeaponOffer::Unlock},
        {&diamondGun, true, false, 5, WeaponOffer::Equip}, // another owned gun is equipped first
        {&diamondGun, true, true, 4, WeaponOffer::Upgrade}, {&diamondGun, true, true, 5, WeaponOffer::Max},
    };
    for (const GunCase& c : guns)
        EXPECT_EQ(ShopRules::WeaponOfferFor(*c.gun, c.owned, c.equipped, c.level), c.offer)
            << c.owned << c.equipped << " level " << c.level;

    Table::RoleTable diamond, hidden, coin;
    diamond.Unlock = Table::UnlockType::Diamond;
    hidden.Unlock = Table::UnlockType::Hide;
    coin.Unlock = Table::UnlockType::Coin;
    struct RoleCase {
        const Table::RoleTable* role;
        bool owned, equipped;
        int stars;
        bool canUnlockHidden;
        RoleOffer offer;
    };
    // The last flag turns Clues into HiddenUnlock while a hidden fighter is not owned; after that
    // the fighter's stars decide.
    const RoleCase roles[] = {
        {&diamond, false, false, 0, false, RoleOffer::Unlock},
        {&diamond, true, false, 0, false, RoleOffer::Equip},
        {&diamond, true, true, 4, false, RoleOffer::Upgrade},
        {&diamond, true, true, 5, false, RoleOffer::Max},
        {&hidden, false, false, 0, false, RoleOffer::Clues},
        {&hidden, false, false, 0, true, RoleOffer::HiddenUnlock},
        {&hidden, true, true, 0, true, RoleOffer::Upgrade}, // once found, a fighter like any other
        {&coin, false, false, 0, false, RoleOffer::None},
    };
    for (const RoleCase& c : roles)
        EXPECT_EQ(ShopRules::RoleOfferFor(*c.role, c.owned, c.equipped, c.stars, c.canUnlockHidden), c.offer)
            << static_cast<int>(c.role->Unlock) << c.owned << c.equipped << " stars " << c.stars;
}

TEST(ShopRules, FighterNineteensClueFollowsTheFirstGemNotHeld) {
    struct Case {
        std::set<int> held;
        const char* clue;
    };
    // Gems are tried from 0 upwards and the first one missing picks the clue: {0, 1, 2, 4} lacks 3
    // and gets the clue for 3, although 4 is held.
    const Case cases[] = {
        {{}, "把角色挪开看看."},
        {{0}, "就在沙滩上."},
        {{1, 2}, "把角色挪开看看."}, // gem order, not the count
        {{0, 1, 2, 3}, "本界面血量被宝石盖住了,唯一红色的地方."},
        {{0, 1, 2, 4}, "认真观察金币宝箱."},
        {{0, 1, 2, 3, 4}, "挑战活动的末日使者会告诉你答案."},
        {{0, 1, 2, 3, 4, 5}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopRules::ClueText(19, [&c](int gem) { return c.held.count(gem) > 0; }), c.clue) << c.held.size();
    // For 18, 20 and 21 the clue goes by the fighter's id, even with no gem held.
    const auto none = [](int) { return false; };
    EXPECT_EQ(ShopRules::ClueText(18, none), "藏在幸运轮盘旁边.");
    EXPECT_EQ(ShopRules::ClueText(20, none), "狂点角色10下.");
    EXPECT_EQ(ShopRules::ClueText(21, none), "等螃蟹不移动时,用螃蟹夹出露出来的小尾巴.");
    EXPECT_EQ(ShopRules::ClueText(5, none), "");
}
