/*
 * Checks what follows from a hit: lost shield and health, floating numbers, the kill feed and
 * voice lines, the end of timed effects, and the fate of a grenade in hand. Tests deal damage by
 * calling GetDamage, directly or through Kill, and read the results from the fighter and the
 * headless HUD. That HUD keeps what it is given, so looped cases clear its damage numbers before
 * each hit. Only the tests about timed effects and grenades step the scene.
 */
#include "battle/explosive/grenade.h"
#include "battle/hud/headless_hud.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Scrapfur;
using Engine::Vector3;

namespace {

class RoleCombatTest : public ::testing::Test {
protected:
    Testing::FighterScene scene;

    void SetUp() override { scene.AddGround({0, -0.5f}, {40, 1}); }

    Role* Add(bool isPlayer, TeamType team, float x = 0) {
        return scene.AddFighter(Testing::MakeRoleData(isPlayer, team), {x, 0});
    }
    // The damage far exceeds any health or shield used here but still passes GetDamage's checks,
    // so the victim must be an enemy of the killer and not invincible, or it survives.
    void Kill(Role* victim, Role* killer) { victim->GetDamage(100000, killer, victim->transform()->position()); }
};

} // namespace

TEST_F(RoleCombatTest, ThePlayerTakesNinetyPercentShownBeforeTheShieldAbsorbs) {
    struct Case {
        bool isPlayer;
        float shield;
        float damage;
        float shown;
        float shieldAfter;
        float hpLost;
    };
    // For the player case {true, 30, 50}, 90% of 50 is 45, which is the number shown; the shield
    // takes 30 and the health the other 15. For the bot case {false, 50, 30} the shield takes all
    // 30 and keeps 20.
    const Case cases[] = {
        {false, 0, 50, 50, 0, 50}, {false, 30, 50, 50, 0, 20}, {false, 50, 30, 30, 20, 0},
        {true, 0, 100, 90, 0, 90}, {true, 30, 50, 45, 0, 15},
    };
    Role* attacker = Add(false, TeamType::Blue);
    for (const Case& c : cases) {
        // A player without a team, so that the blue attacker is an enemy whose hits are shown.
        Role* victim = Add(c.isPlayer, c.isPlayer ? TeamType::None : TeamType::Red);
        victim->m_Shield = c.shield;
        const float hpBefore = victim->hp;
        scene.hud->damageNumbers.clear();
        victim->GetDamage(c.damage, attacker, {1, 2});
        ASSERT_EQ(scene.hud->damageNumbers.size(), 1u);
        EXPECT_FLOAT_EQ(scene.hud->damageNumbers[0].value, c.shown);
        EXPECT_FLOAT_EQ(victim->m_Shield, c.shieldAfter);
        EXPECT_FLOAT_EQ(hpBefore - victim->hp, c.hpLost);
        const auto* bar = scene.hud->FindHpBar(victim);
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->hp, victim->hp / victim->maxHp);
    }
}

TEST_F(RoleCombatTest, OnlyBlueAttackersAndThePlayerShowFloatingNumbers) {
    Role* redBot = Add(false, TeamType::Red);
    Role* victim = Add(false, TeamType::Blue);
    victim->GetDamage(10, redBot, {});
    EXPECT_TRUE(scene.hud->damageNumbers.empty());
    // The hit counts in full; only the number is left out.
    EXPECT_FLOAT_EQ(victim->hp, victim->maxHp - 10);

    Role* player = Add(true, TeamType::Red);
    victim->GetDamage(10, player, {});
    EXPECT_EQ(scene.hud->damageNumbers.size(), 1u);
}

TEST_F(RoleCombatTest, AlliesInvincibilityAndDeathChangeNothing) {
    struct Case {
        const char* name;
        TeamType attackerTeam;
        bool invincible;
        bool dead;
    };
    const Case cases[] = {
        {"ally", TeamType::Blue, false, false},
        {"invincible", TeamType::Red, true, false},
        {"dead", TeamType::Red, false, true},
    };
    for (const Case& c : cases) {
        Role* victim = Add(false, TeamType::Blue);
        // The attacker is the player, whose hits show numbers, so an empty list means that the hit
        // was refused.
        Role* attacker = Add(true, c.attackerTeam);
        victim->isInvincible = c.invincible;
        // Only the state is set and the health stays full, so the refusal comes from the state,
        // not from empty health.
        if (c.dead) victim->unitStateType = UnitStateType::Death;
        // Some shield is given so that a refused hit can be seen to spend none of it.
        victim->m_Shield = 10;
        scene.hud->damageNumbers.clear();
        victim->GetDamage(50, attacker, {});
        EXPECT_FLOAT_EQ(victim->hp, victim->maxHp) << c.name;
        EXPECT_FLOAT_EQ(victim->m_Shield, 10) << c.name;
        EXPECT_TRUE(scene.hud->damageNumbers.empty()) << c.name;
    }
    Role* neutral = Add(false, TeamType::None);
    neutral->GetDamage(50, Add(false, TeamType::None), {});
    EXPECT_FLOAT_EQ(neutral->hp, neutral->maxHp - 50); // no team is nobody's ally
}

TEST_F(RoleCombatTest, KillStreaksCountThePlayersKillsAndRevengeClearsTheKiller) {
    Role* player = Add(true, TeamType::Blue);
    std::vector<Role*> bots;
    for (int i = 0; i < 8; ++i) bots.push_back(Add(false, TeamType::Red, 2.0f + i));
    for (int i = 0; i < 6; ++i) Kill(bots[i], player);
    Kill(Add(false, TeamType::Blue, -2), bots[6]); // bots' kills are not streaks
    // The player's death ends the streak and records the killer, so that the next kill of this bot
    // counts as revenge.
    Kill(player, bots[6]);
    EXPECT_EQ(player->continueKillCount, 0);
    EXPECT_EQ(player->murderer.get(), bots[6]);
    player->Rebirth();
    player->isInvincible = false;
    Kill(bots[6], player);
    EXPECT_EQ(player->murderer.get(), nullptr);
    Kill(bots[7], player);

    using V = VoiceBroadcastType;
    // Six kills climb from Kill to Legendary. The first kill after the rebirth says Revenge
    // instead of Kill but still counts, so the next one is DoubleKill.
    const std::vector<V> expected{V::Kill,      V::DoubleKill, V::TripleKill, V::QuadraKill,
                                  V::PentaKill, V::Legendary,  V::Revenge,    V::DoubleKill};
    EXPECT_EQ(scene.hud->voiceBroadcasts, expected);
    // Six kills by the player, two by the bot and two after the rebirth make ten; the feed lists
    // bots' kills too.
    EXPECT_EQ(scene.hud->killFeed.size(), 10u);
}

TEST_F(RoleCombatTest, DyingEndsEveryTimedEffectAtOnce) {
    Role* player = Add(true, TeamType::Blue);
    const float baseMaxHp = player->maxHp;
    const float baseSpeed = player->moveSpeed;
    for (ItemType item : {ItemType::Enlarge, ItemType::Accelerate, ItemType::Hurt, ItemType::UnlimitedAmmo}) {
        player->GetItem(item);
    }
    player->HitBird();
    scene.StepSeconds(1);
    Kill(player, Add(false, TeamType::Red, 3));

    EXPECT_FLOAT_EQ(player->maxHp, baseMaxHp);
    EXPECT_FLOAT_EQ(player->moveSpeed, baseSpeed);
    EXPECT_FALSE(player->gun->isIncreasedDamage);
    EXPECT_FALSE(player->gun->isUnlimitedAmmo);
    EXPECT_FALSE(player->isOutControl);
    EXPECT_FALSE(player->OnEnlargeCB || player->OnAccelerateCB || player->OnHurtCB || player->OnUnlimitedAmmoCB ||
                 player->OnDizzinessCB);
    EXPECT_TRUE(player->objEye_Dead->activeSelf());
    // The size is checked only after another second, so it may shrink back gradually, while the
    // values above must be restored at once.
    scene.StepSeconds(1);
    EXPECT_NEAR(player->transform()->localScale().x, 1, 1e-4);

    // Effects taken in the next life work again, a bird strike included.
    player->Rebirth();
    player->HitBird();
    EXPECT_TRUE(player->isOutControl);
}

TEST_F(RoleCombatTest, AGrenadeIsReleasedByTheThrowAnimation) {
    scene.UsePools();
    Role* thrower = Add(false, TeamType::Blue);
    thrower->ThrowGrenade();
    Grenade* grenade = thrower->currentGrenade.get();
    ASSERT_NE(grenade, nullptr);
    // The grenade is spent when the throw starts, not when it leaves the hand.
    EXPECT_EQ(thrower->grenadeCount, 0);
    EXPECT_EQ(grenade->transform()->parent(), thrower->trsGrenadePoint.get());
    scene.StepSeconds(0.3);
    EXPECT_EQ(thrower->currentGrenade.get(), nullptr);
    EXPECT_EQ(grenade->transform()->parent(), nullptr);
    EXPECT_TRUE(grenade->isFuseRunning());
    EXPECT_GT(grenade->rigid->velocity().magnitude(), 5);
}

TEST_F(RoleCombatTest, AGrenadeInTheHandOfAThrowerWhoDiesDropsAndExplodes) {
    scene.UsePools();
    Role* thrower = Add(false, TeamType::Blue);
    Role* enemy = Add(false, TeamType::Red, 1);
    Role* killer = Add(false, TeamType::Red, -1);
    thrower->ThrowGrenade();
    Grenade* grenade = thrower->currentGrenade.get();
    ASSERT_NE(grenade, nullptr);
    scene.Step();
    Kill(thrower, killer);
    EXPECT_EQ(thrower->currentGrenade.get(), nullptr);
    EXPECT_EQ(grenade->transform()->parent(), nullptr);
    EXPECT_TRUE(grenade->isFuseRunning());
    // Read after the thrower's death and before the blast, so the difference is the blast's damage
    // alone.
    const float before = enemy->hp;
    scene.StepSeconds(2.6);
    EXPECT_LE(before - enemy->hp, 300);
    EXPECT_GE(before - enemy->hp, 180);
}
