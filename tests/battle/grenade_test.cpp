/*
 * Follows a grenade from the throw order through the hand, the release and the fuse to the blast
 * and the pool. Order gives the grenade in the hand; from there a test releases it with
 * ActivateGrenade, drops it with DirectActivation or lets the throw animation run. Exploded looks
 * for an active pooled explosion, and the fuse is measured by stepping to just before and just
 * after its end.
 */
#include "weapon_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace WeaponScene;
using Scrapfur::GameModelType;
using Scrapfur::Grenade;

/// The grenade the fighter holds after a throw order.
Grenade* Order(Arena& arena, Role* thrower) {
    thrower->ThrowGrenade();
    // The grenade is read one frame after the order. The pointer can be null, so callers assert it
    // first.
    arena.Step();
    return thrower->currentGrenade.get();
}

bool Exploded(Arena& arena) { return !Pooled::Active(arena.pooled.explosions).empty(); }

TEST(GrenadeTest, RestsInTheHandAndLeavesItOnTheDefaultLayer) {
    Arena arena(GameModelType::Team);
    Role* thrower = arena.Fighter({.name = "Thrower", .team = TeamType::Blue, .isPlayer = true});
    arena.Step();
    Grenade* grenade = Order(arena, thrower);
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(grenade->owner(), thrower);
    EXPECT_EQ(grenade->gameObject()->layer(), Layer("NoCollision"));
    EXPECT_FLOAT_EQ(grenade->transform()->localScale().x, 0.5f);
    EXPECT_FALSE(grenade->isFuseRunning()) << "outside zombie survival the fuse starts at the throw";

    thrower->ActivateGrenade();
    EXPECT_NEAR(grenade->rigid->velocity().magnitude(), 12, 1e-3f);
    EXPECT_GT(grenade->rigid->velocity().x, 0);
    EXPECT_TRUE(grenade->isFuseRunning());
    // The two steps bracket the change of layer: still NoCollision at 0.08 s after the throw,
    // Default by 0.12 s.
    arena.StepSeconds(0.08);
    EXPECT_EQ(grenade->gameObject()->layer(), Layer("NoCollision"));
    arena.StepSeconds(0.04);
    EXPECT_EQ(grenade->gameObject()->layer(), Layer("Default"));
}

TEST(GrenadeTest, HurtsEnemiesAroundButNeverTheThrowerOrHisAllies) {
    Arena arena(GameModelType::Team);
    Role* thrower = arena.Fighter({.name = "Thrower", .team = TeamType::Blue});
    Role* ally = arena.Fighter({.name = "Ally", .position = {1, 0}, .team = TeamType::Blue});
    Role* enemy = arena.Fighter({.name = "Enemy", .position = {1.5f, 0}, .team = TeamType::Red});
    Role* farEnemy = arena.Fighter({.name = "FarEnemy", .position = {6, 0}, .team = TeamType::Red});
    // A known health that one blast can use up, so that the kill can be scored.
    enemy->hp = 100;
    arena.Step();
    Grenade* grenade = Order(arena, thrower);
    ASSERT_NE(grenade, nullptr);
    // Dropped from the hand: it lands next to the thrower.
    grenade->transform()->SetParent(nullptr);
    // The thrower lets go of the grenade, so the blast comes where it falls and not where a throw
    // would carry it.
    thrower->currentGrenade.Reset();
    grenade->DirectActivation();
    const float throwerHp = thrower->hp;

    // The fuse ends between 2.4 s and 2.6 s after the activation.
    arena.StepSeconds(2.4);
    EXPECT_FALSE(Exploded(arena));
    arena.StepSeconds(0.2);
    EXPECT_TRUE(Exploded(arena));
    EXPECT_EQ(thrower->hp, throwerHp);
    // The ally at x = 1 stands closer than the enemy at 1.5, who dies, so it is the team and not
    // the distance that spares him. The far enemy at 6 is spared by distance.
    EXPECT_EQ(ally->hp, ally->maxHp);
    EXPECT_EQ(farEnemy->hp, farEnemy->maxHp);
    EXPECT_TRUE(enemy->IsDeath());
    const Scrapfur::Score* score = arena.gm->FindScore(thrower);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->kill, 1) << "the kill is the thrower's";
    EXPECT_FALSE(grenade->gameObject()->activeSelf()) << "back in the pool";
}

TEST(GrenadeTest, FuseStartsAtTheThrowOrderInZombieSurvivalElseAtTheRelease) {
    for (auto mode : {GameModelType::Biochemical, GameModelType::Team}) {
        const bool zombies = mode == GameModelType::Biochemical;
        SCOPED_TRACE(zombies ? "zombie survival" : "team");
        Arena arena(mode);
        Role* thrower = arena.Fighter({.name = "Thrower", .team = TeamType::Blue});
        arena.Step();
        Grenade* grenade = Order(arena, thrower);
        ASSERT_NE(grenade, nullptr);
        EXPECT_EQ(grenade->isFuseRunning(), zombies);
        // The throw animation releases the grenade 0.2 s after the order.
        arena.StepSeconds(0.3);
        EXPECT_EQ(thrower->currentGrenade.get(), nullptr);
        EXPECT_TRUE(grenade->isFuseRunning());
        // This makes 2.6 s since the order. In zombie survival the fuse has run all that time and
        // is over; in team mode it began at the release, 0.2 s later, and has run only 2.4 s. The
        // next 0.2 s ends it there too.
        arena.StepSeconds(2.3);
        EXPECT_EQ(Exploded(arena), zombies);
        arena.StepSeconds(0.2);
        EXPECT_TRUE(Exploded(arena));
    }
}

TEST(GrenadeTest, DisablingCancelsTheFuse) {
    Arena arena(GameModelType::Team);
    Role* thrower = arena.Fighter({.name = "Thrower", .team = TeamType::Blue});
    arena.Step();
    Grenade* grenade = Order(arena, thrower);
    ASSERT_NE(grenade, nullptr);
    thrower->ActivateGrenade();
    arena.StepSeconds(1);
    VantaFramework::Korvo::Pool()->Recycle(PoolEnum::Grenade, grenade->gameObject(), 0);
    // With the 1 s before recycling this makes 3 s since the throw, well past the end of a running
    // fuse.
    arena.StepSeconds(2);
    EXPECT_FALSE(Exploded(arena));
}

} // namespace
