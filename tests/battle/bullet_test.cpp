/*
 * Flies pooled bullets through small scenes and checks where they stop and whom they hurt. Launch
 * takes a bullet from the pool and starts it; stepping the arena then moves it until it hits
 * something or outruns its range, and isReCycle tells that it has gone back. Health, active hit
 * effects and the owner's score show what happened on the way.
 */
#include "weapon_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace WeaponScene;
using Scrapfur::Bullet;
using Scrapfur::GameModelType;

constexpr float kDamage = 10;

/// A bullet from the blue pool, started at `from` flying right.
Bullet* Launch(Arena& arena, Vector2 from, float speed, float range, Role* owner) {
    // The bullet is placed and turned before ReSetBullet starts the flight, since a pooled object
    // may still stand where its last flight ended. The pointer is good for checks after the return
    // too, because a parked bullet is switched off, not destroyed.
    GameObject* go = arena.Take(PoolEnum::BulletBlue);
    go->transform()->SetPosition(from);
    go->transform()->SetRotation(Quaternion::identity());
    auto* bullet = go->GetComponent<Bullet>();
    bullet->ReSetBullet(speed, range, kDamage, owner);
    return bullet;
}

TEST(BulletTest, ExactlyItsRangeIsStillAliveAndFurtherIsReturned) {
    Arena arena(GameModelType::Team);
    Role* owner = arena.Fighter({.name = "Owner", .team = TeamType::Blue});
    // Speed 0 keeps the bullet where the test puts it, so the distance from its start is exact: 2
    // is still within the range of 2, and 2.01 is not.
    Bullet* bullet = Launch(arena, {0, 5}, 0, 2, owner);

    bullet->transform()->SetPosition({2, 5});
    arena.Step();
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_FALSE(bullet->isReCycle());

    bullet->transform()->SetPosition({2.01f, 5});
    arena.Step();
    EXPECT_TRUE(bullet->isReCycle());
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    const auto* parked = VantaFramework::Korvo::Pool()->Parked(PoolEnum::BulletBlue);
    // A second entry in the parked list would let the pool hand the same bullet to two shooters.
    EXPECT_EQ(std::count(parked->begin(), parked->end(), bullet->gameObject()), 1) << "returned once";
}

TEST(BulletTest, FliesAtItsSpeedAndGrowsItsTracer) {
    Arena arena(GameModelType::Team);
    Role* owner = arena.Fighter({.name = "Owner", .team = TeamType::Blue});
    Bullet* bullet = Launch(arena, {0, 5}, 25, 20, owner);
    EXPECT_FLOAT_EQ(bullet->m_BulletSkin->size().y, 0.5f);
    arena.Step(10);
    // Ten steps of 0.02 s at speed 25 make 5 m.
    EXPECT_NEAR(bullet->transform()->position().x, 5, 1e-3f);
    EXPECT_FLOAT_EQ(bullet->m_BulletSkin->size().y, 3) << "full length once the curve reaches 1";
    EXPECT_FLOAT_EQ(bullet->m_BulletSkin->size().x, 0.3f);
}

// Puts one thing at x 2 between the shooter and an enemy at x 4, then reads from the health of
// both whether the bullet stopped or went on.
TEST(BulletTest, PassesOwnerAlliesAndTheDeadAndStopsAtTheFirstTarget) {
    enum class Kind { Ally, Enemy, DeadEnemy, Crate, Wall, FlagMarker };
    struct Case {
        const char* name;
        Kind first;
        // Says whether the thing at x 2 loses health, and the next field whether the enemy behind
        // it does. Both are false for the wall, which stops the bullet and has no health to lose.
        bool firstHurt;
        bool enemyBehindHurt;
    };
    const Case cases[] = {
        {"ally", Kind::Ally, false, true},           {"dead enemy", Kind::DeadEnemy, false, true},
        {"enemy", Kind::Enemy, true, false},         {"crate", Kind::Crate, true, false},
        {"untagged wall", Kind::Wall, false, false}, {"other tags", Kind::FlagMarker, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena(GameModelType::Team);
        // The bullet starts behind its owner and flies through him first.
        Role* owner = arena.Fighter({.name = "Owner", .team = TeamType::Blue});
        Role* behind = arena.Fighter({.name = "Behind", .position = {4, 0}, .team = TeamType::Red});
        // Stays null unless the case puts a fighter in the way, as does the crate below, so the
        // later health checks ask first.
        Role* fighter = nullptr;
        Scrapfur::Box* crate = nullptr;
        switch (c.first) {
        case Kind::Ally: fighter = arena.Fighter({.name = "Ally", .position = {2, 0}, .team = TeamType::Blue}); break;
        case Kind::Enemy:
        case Kind::DeadEnemy:
            fighter = arena.Fighter({.name = "First", .position = {2, 0}, .team = TeamType::Red});
            break;
        case Kind::Crate: crate = arena.Crate({2, 0.4f}); break;
        case Kind::Wall: arena.Wall({2, 1}, {0.6f, 2}); break;
        case Kind::FlagMarker: arena.AddGround({2, 1}, {0.6f, 2}, "FlagPos"); break;
        }
        // The state is set directly, leaving the health untouched, so a wrong hit on the dead
        // fighter would show as lost health.
        if (c.first == Kind::DeadEnemy) fighter->unitStateType = Scrapfur::UnitStateType::Death;
        arena.Step();
        const float ownerHp = owner->hp;
        const float behindHp = behind->hp;
        const float firstHp = fighter ? fighter->hp : 0;

        Bullet* bullet = Launch(arena, {-1, 0.5f}, 25, 20, owner);
        // Fifty steps of 0.5 m make 25 m, more than the range of 20, so even a bullet that hits
        // nothing comes back within the loop. The hit effect counted below tells a real hit from a
        // bullet that ran out of range.
        for (int frame = 0; frame < 50 && !bullet->isReCycle(); ++frame) arena.Step();

        ASSERT_TRUE(bullet->isReCycle()) << "stopped somewhere";
        EXPECT_EQ(Pooled::Active(arena.pooled.hitEffects).size(), 1u) << "one hit effect";
        EXPECT_EQ(owner->hp, ownerHp);
        EXPECT_EQ(behind->hp, c.enemyBehindHurt ? behindHp - kDamage : behindHp);
        if (fighter) {
            EXPECT_EQ(fighter->hp, c.firstHurt ? firstHp - kDamage : firstHp);
        }
        if (crate) {
            // A crate starts with 100 health, so one hit leaves 90.
            EXPECT_FLOAT_EQ(crate->baseHp, 100 - kDamage);
        }
        arena.StepSeconds(0.2);
        EXPECT_TRUE(Pooled::Active(arena.pooled.hitEffects).empty()) << "the effect goes back after 100 ms";
    }
}

TEST(BulletTest, HitsCountForTheOwner) {
    Arena arena(GameModelType::Team);
    Role* owner = arena.Fighter({.name = "Owner", .team = TeamType::Blue});
    Role* enemy = arena.Fighter({.name = "Enemy", .position = {2, 0}, .team = TeamType::Red});
    // Leaves just enough health for one hit to kill.
    enemy->hp = kDamage;
    arena.Step();
    Launch(arena, {-1, 0.5f}, 25, 20, owner);
    // At 25 m/s the bullet could cover 7.5 m in this time, and the enemy is 3 m from where it
    // starts.
    arena.StepSeconds(0.3);
    EXPECT_TRUE(enemy->IsDeath());
    const Scrapfur::Score* score = arena.gm->FindScore(owner);
    // Stops the test here if the owner has no score entry, before the pointer is read.
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->kill, 1);
}

} // namespace
