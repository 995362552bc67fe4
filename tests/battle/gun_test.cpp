/*
 * Checks a fighter's gun from its computed figures to the shots it lets fly, with reloads, recoil,
 * rockets, pictures and the barrel ray in between. Tests that fire arm a fighter in an Arena, let
 * simulated time pass until the cadence allows a shot, hold the trigger, and then read the gun's
 * state or the pools of active bullets, rockets and shells. Bullets are told apart only by where
 * they are, so single shots have to be spaced in time.
 */
#include "weapon_scene.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace WeaponScene;
using Scrapfur::GameModelType;
using Scrapfur::Gun;
using Scrapfur::GunStatus;
using VantaFramework::MessageName;

/// Holds the trigger for one frame, once the cadence allows a shot.
void FireOnce(Arena& arena, Gun* gun) {
    // Releasing after a single step limits this to one trigger frame. The caller has to let the
    // cadence pass first, as the tests do with StepSeconds, or the frame goes by without a shot.
    gun->SetShootStatus(true);
    arena.Step();
    gun->SetShootStatus(false);
}

/// The bullet of the latest shot: the flying one nearest the muzzle.
Scrapfur::Bullet* NewestBullet(Arena& arena, const Gun* gun) {
    Vector3 muzzle = gun->firePoint->position();
    Scrapfur::Bullet* newest = nullptr;
    float best = 1e9f;
    // Earlier bullets have flown further off, so the smallest squared distance marks the latest
    // one. That holds only if time passes between shots; with no active bullet the result is null.
    for (Scrapfur::Bullet* b : Pooled::Active(arena.pooled.bullets)) {
        float d = (b->transform()->position() - muzzle).sqrMagnitude();
        if (d < best) {
            best = d;
            newest = b;
        }
    }
    return newest;
}

TEST(GunTest, WorkingFiguresFollowTheLevelAndTheBonuses) {
    Arena arena(GameModelType::Team);
    Role* role = arena.Fighter({.name = "Gunner", .team = TeamType::Blue, .weaponId = 1, .gunLv = 3});
    Gun* gun = role->gun.get();
    EXPECT_FLOAT_EQ(gun->Range(), 6.1f);
    EXPECT_EQ(gun->Ammo(), 18);
    EXPECT_NEAR(gun->Accurate(), 2.4f, 1e-5f);
    // Seconds between shots, so smaller is faster: 0.19 at level 3, against 0.22 for the same
    // weapon at the default level in the rocket test.
    EXPECT_NEAR(gun->Firerate(), 0.19f, 1e-5f);
    EXPECT_NEAR(gun->Reload(), 1.35f, 1e-5f);
    EXPECT_FLOAT_EQ(gun->BulletRate(), 18);

    // The rows change one factor at a time from the base of 39: a bonus of 0.1 gives 39 x 1.1 =
    // 42.9, the increased-damage flag 39 x 1.3 = 50.7, and a critical hit 39 x 2 = 78.
    struct Case {
        float damageBonus, criticalRate;
        bool increased;
        float expected;
    };
    // (30 + 3 x 3) = 39 at level 3; the critical rate is the chance of doubling, in percent.
    for (const Case& c :
         {Case{0, 0, false, 39}, Case{0.1f, 0, false, 42.9f}, Case{0, 0, true, 50.7f}, Case{0, 1, false, 78}}) {
        Role* fresh = arena.Fighter({.name = "Fresh", .team = TeamType::Blue, .weaponId = 1, .gunLv = 3});
        fresh->m_DamageBonus = c.damageBonus;
        fresh->m_CriticalHitRate = c.criticalRate;
        fresh->gun->isIncreasedDamage = c.increased;
        // Twenty calls, because a critical hit is drawn by chance: at rate 0 none may double, at
        // rate 1 each one must.
        for (int i = 0; i < 20; ++i) EXPECT_NEAR(fresh->gun->Hurt(), c.expected, 1e-3f);
    }
}

TEST(GunTest, PictureKeysNameTheGunAndItsTopLevel) {
    Arena arena(GameModelType::Team);
    Gun* starter = arena.Fighter({.name = "Starter", .weaponId = 1})->gun.get();
    Gun* top = arena.Fighter({.name = "Top", .weaponId = 12, .gunLv = 5})->gun.get();
    EXPECT_EQ(starter->WeaponSkinKey(1), "GunIcon/gun01");
    EXPECT_EQ(top->WeaponSkinKey(12), "GunIcon/gun12_1");
    top->GetRPG();
    EXPECT_EQ(top->WeaponSkinKey(0), "GunIcon/gun00");
}

TEST(GunTest, ShotgunFiresAFixedFan) {
    Arena arena(GameModelType::Team);
    Role* role = arena.Fighter({.name = "Shotgun", .team = TeamType::Blue, .weaponId = 4});
    arena.StepSeconds(1);
    FireOnce(arena, role->gun.get());

    std::vector<float> angles;
    for (Scrapfur::Bullet* b : Pooled::Active(arena.pooled.bullets)) angles.push_back(ZAngle(b->transform()));
    // Sorted so that the comparison does not depend on the order in which the pool lists the
    // bullets.
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), 5u);
    const float expected[] = {-12, -4, 0, 8, 16};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], expected[i], 1e-3f);
}

TEST(GunTest, SingleShotsSpreadWithinAccurate) {
    struct Case {
        bool straight;
        int gunLv;
        float accurate;
    };
    for (const Case& c : {Case{false, 0, 3}, Case{true, 4, 0}}) {
        Arena arena(GameModelType::Team);
        Role* role = arena.Fighter({.name = "Rifle", .team = TeamType::Blue, .gunLv = c.gunLv});
        if (c.straight) Rearm(role, StraightGun());
        Gun* gun = role->gun.get();
        ASSERT_FLOAT_EQ(gun->Accurate(), c.accurate);
        arena.StepSeconds(1);
        std::set<float> angles;
        for (int shot = 0; shot < 10; ++shot) {
            FireOnce(arena, gun);
            Scrapfur::Bullet* bullet = NewestBullet(arena, gun);
            ASSERT_NE(bullet, nullptr);
            float angle = ZAngle(bullet->transform());
            EXPECT_LE(std::fabs(angle), c.accurate + 1e-4f);
            angles.insert(angle);
            // Covers the cadence before the next shot and lets this bullet fly on, which
            // NewestBullet needs to tell the next one apart.
            arena.StepSeconds(0.3);
        }
        if (c.accurate > 0) {
            EXPECT_GT(angles.size(), 1u) << "a spread gun fires at random angles";
        } else {
            // The set is ordered, so its first and last entries are the extremes; both near zero
            // means that all ten shots were straight.
            EXPECT_NEAR(*angles.begin(), 0, 1e-4f);
            EXPECT_NEAR(*angles.rbegin(), 0, 1e-4f);
        }
    }
}

TEST(GunTest, LastShotStartsTheReloadAndOnlyThePlayerResumes) {
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "bot");
        Arena arena(GameModelType::Team);
        MessageLog ammo(MessageName::UpdateAmmoCount);
        MessageLog reloaded(MessageName::ReloadDone);
        Role* role = arena.Fighter({.name = "Gunner", .team = TeamType::Blue, .isPlayer = isPlayer});
        Rearm(role, ShortMagazine());
        Gun* gun = role->gun.get();
        // Drops whatever arming the fighter has logged, since the list is later compared as a
        // whole with the single value 3.
        reloaded.values.clear();
        arena.StepSeconds(1);

        // The player's fire control is held through the role and stays pressed across the reload,
        // which is what resumes the shooting; the bot only pulls the gun's own trigger.
        if (isPlayer) {
            role->Shoot(true);
        } else {
            gun->SetShootStatus(true);
        }
        int frames = 0;
        while (gun->gunStatus != GunStatus::Reload && frames++ < 100) arena.Step();
        EXPECT_EQ(gun->curAmmoCount(), 0);
        // Counts the shots by the bullets still in the air, so all three must be active when the
        // magazine runs dry.
        size_t shots = Pooled::Active(arena.pooled.bullets).size();
        EXPECT_EQ(shots, 3u);
        const auto* bar = arena.hud->FindHpBar(role);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->reloading);

        // The trigger does nothing while reloading.
        gun->SetShootStatus(false);
        EXPECT_EQ(gun->gunStatus, GunStatus::Reload);
        gun->SetShootStatus(true);
        // The reload takes 0.5 s: 0.4 s is still inside it, and the further 0.2 s below reaches
        // 0.6 s, just past its end.
        arena.StepSeconds(0.4);
        EXPECT_EQ(gun->gunStatus, GunStatus::Reload);
        EXPECT_EQ(gun->curAmmoCount(), 0);

        arena.StepSeconds(0.2);
        EXPECT_FALSE(arena.hud->FindHpBar(role)->reloading);
        if (isPlayer) {
            ASSERT_GE(ammo.values.size(), 4u) << "the held control keeps firing";
            // 2, 1, 0 are the three shots, and the next 2 is the first shot after the refill. The
            // refill itself sends no ammo count; it arrives as ReloadDone with 3.
            EXPECT_EQ(std::vector<int>(ammo.values.begin(), ammo.values.begin() + 4), (std::vector<int>{2, 1, 0, 2}));
            EXPECT_EQ(reloaded.values, std::vector<int>{3});
            EXPECT_EQ(arena.hud->reloadAnimations, std::vector<float>{0.5f});
        } else {
            EXPECT_TRUE(ammo.values.empty());
            EXPECT_EQ(gun->gunStatus, GunStatus::StandBy) << "a bot fires again by its next decision";
            EXPECT_EQ(gun->curAmmoCount(), 3);
        }
    }
}

TEST(GunTest, ReloadRunsToItsEndThroughTheFightersDeath) {
    Arena arena(GameModelType::Team);
    Role* role = arena.Fighter({.name = "Gunner", .team = TeamType::Blue});
    Rearm(role, ShortMagazine());
    Gun* gun = role->gun.get();
    arena.StepSeconds(1);
    gun->SetShootStatus(true);
    // Long enough for the three shots that empty the magazine, but over before the 0.5 s reload
    // that follows them is done. The 0.6 s after the death then covers the rest.
    arena.StepSeconds(0.5);
    ASSERT_EQ(gun->gunStatus, GunStatus::Reload);
    role->Dead(nullptr, role->transform()->position());
    arena.StepSeconds(0.6);
    EXPECT_EQ(gun->gunStatus, GunStatus::StandBy);
    EXPECT_EQ(gun->curAmmoCount(), 3);
}

TEST(GunTest, UnlimitedAmmunitionKeepsTheMagazineAndShowsMinusOne) {
    Arena arena(GameModelType::Team);
    MessageLog ammo(MessageName::UpdateAmmoCount);
    Role* player = arena.Fighter({.name = "Player", .team = TeamType::Blue, .isPlayer = true, .weaponId = 1});
    Gun* gun = player->gun.get();
    arena.StepSeconds(1);
    gun->isUnlimitedAmmo = true;
    player->Shoot(true);
    arena.StepSeconds(1);
    player->Shoot(false);
    EXPECT_EQ(gun->curAmmoCount(), 15);
    EXPECT_GE(ammo.values.size(), 4u);
    // all_of is true for an empty list, so the size check above is what proves that shots were
    // reported. At 0.22 s apart, 1 s has room for at least four.
    EXPECT_TRUE(std::all_of(ammo.values.begin(), ammo.values.end(), [](int v) { return v == -1; }));
}

TEST(GunTest, RecoilOnlyOnTheGround) {
    for (bool grounded : {true, false}) {
        SCOPED_TRACE(grounded ? "on the ground" : "in the air");
        Arena arena(GameModelType::Team);
        Role* role = arena.Fighter({.name = "Gunner", .position = {0, grounded ? 0.0f : 10.0f}, .weaponId = 1});
        // Without gravity the fighter hangs at height 10 through the wait, so isGround is still
        // false when the shot is fired.
        if (!grounded) role->rigid->SetGravityScale(0);
        arena.StepSeconds(1);
        ASSERT_EQ(role->isGround, grounded);
        FireOnce(arena, role->gun.get());
        if (grounded) {
            EXPECT_NEAR(role->rigid->velocity().x, -role->gun->recoilForce, 1e-4f) << "kicked back, against the facing";
        } else {
            EXPECT_EQ(role->rigid->velocity().x, 0);
        }
    }
}

TEST(GunTest, ThreeRocketsOncePerSecondThenTheGunAgain) {
    Arena arena(GameModelType::Team);
    Role* role = arena.Fighter({.name = "Gunner", .team = TeamType::Blue, .weaponId = 1});
    Gun* gun = role->gun.get();
    arena.StepSeconds(1.5);
    gun->GetRPG();
    gun->SetShootStatus(true);

    std::vector<double> rocketTimes;
    size_t firstBullets = 0;
    for (int frame = 0; frame < 200 && firstBullets == 0; ++frame) {
        arena.Step();
        size_t rockets = Pooled::Active(arena.pooled.rockets).size();
        // A rise in the number of active rockets marks a launch. This needs the earlier rockets to
        // be still in flight, as one already back in the pool would hide the next.
        if (rockets > rocketTimes.size()) rocketTimes.push_back(arena.world().clock().time);
        firstBullets = Pooled::Active(arena.pooled.bullets).size();
        if (firstBullets == 0) {
            EXPECT_EQ(gun->curAmmoCount(), 15) << "rockets use no magazine";
            EXPECT_TRUE(Pooled::Active(arena.pooled.shells).empty()) << "rockets eject no shells";
        }
    }
    ASSERT_EQ(rocketTimes.size(), 3u);
    EXPECT_GE(rocketTimes[1] - rocketTimes[0], 1 - 1e-4);
    EXPECT_GE(rocketTimes[2] - rocketTimes[1], 1 - 1e-4);
    EXPECT_FALSE(gun->isRPG());
    EXPECT_EQ(gun->remainRPGAmmo(), 0);

    // Back to the gun's own cadence: one shot per 0.22 s.
    arena.StepSeconds(0.5);
    // The loop ended on the first bullet; two more fit into the 0.5 s, at 0.22 and 0.44, which
    // makes three from a magazine of 15.
    EXPECT_EQ(gun->curAmmoCount(), 15 - 3);
}

TEST(GunTest, TheGunGivesBackThePictureItShowsWhenDisposedOrDestroyed) {
    Arena arena(GameModelType::Team);
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(arena.world());
    // Reads the catalogue's own count of holders, not the shared_ptr's: the copies kept in this
    // test do not raise it, as the expected 1 shows.
    const auto held = [&](const std::shared_ptr<Engine::Sprite>& sprite) {
        return catalog.ReferenceCount(sprite.get());
    };
    // Both rounds share one catalogue, so the second also finds out whether the first left a
    // reference behind.
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "disposed, then destroyed" : "destroyed with its fighter");
        Role* role = arena.Fighter({.name = "Gunner", .team = TeamType::Blue, .weaponId = 1});
        Gun* gun = role->gun.get();
        arena.Step(2);
        std::shared_ptr<Engine::Sprite> own = gun->skin->sprite();
        ASSERT_TRUE(own);
        EXPECT_EQ(held(own), 1);
        gun->GetRPG(); // shows the launcher instead: the gun's own picture goes back
        arena.Step(2);
        std::shared_ptr<Engine::Sprite> launcher = gun->skin->sprite();
        ASSERT_TRUE(launcher);
        EXPECT_EQ(held(own), 0);
        EXPECT_EQ(held(launcher), 1);
        if (dispose) {
            gun->Dispose();
            // A second Dispose must not give the picture back again, and neither may the later
            // Destroy, since the count has to be exactly 0 at the end.
            gun->Dispose();
            EXPECT_EQ(gun->skin->sprite(), nullptr);
        }
        GameObject::Destroy(role->gameObject()); // as the scene change does, without Dispose
        arena.Step();
        EXPECT_EQ(held(launcher), 0);
    }
}

TEST(GunTest, EnlargedFightersFireLargerBulletsAndShells) {
    for (float scale : {1.0f, 1.6f}) {
        Arena arena(GameModelType::Team);
        Engine::RenderRegistry::Of(arena.world()).NoteDrawn();
        Role* role = arena.Fighter({.name = "Gunner", .team = TeamType::Blue, .weaponId = 1});
        role->transform()->SetLocalScale({scale, scale, 1});
        arena.StepSeconds(1);
        FireOnce(arena, role->gun.get());
        Scrapfur::Bullet* bullet = NewestBullet(arena, role->gun.get());
        ASSERT_NE(bullet, nullptr);
        EXPECT_FLOAT_EQ(bullet->transform()->localScale().x, scale);
        auto shells = Pooled::Active(arena.pooled.shells);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_FLOAT_EQ(shells[0]->transform()->localScale().x, scale);
    }
}

TEST(GunTest, BarrelRaySeesTaggedUnitsWithinRange) {
    struct Case {
        const char* name;
        float enemyX;
        bool wall;
        bool seen;
    };
    for (const Case& c : {Case{"in range", 3, false, true}, Case{"behind a wall", 3, true, false},
                          Case{"out of range", 7, false, false}}) {
        SCOPED_TRACE(c.name);
        Arena arena(GameModelType::Team);
        Role* bot = arena.Fighter({.name = "Bot", .team = TeamType::Blue, .weaponId = 1});
        Role* enemy = arena.Fighter({.name = "Enemy", .position = {c.enemyX, 0}, .team = TeamType::Red});
        if (c.wall) arena.Wall({1.5f, 1}, {0.2f, 2});
        arena.Step();
        // A wall in between and an enemy beyond the range look the same to the caller: both give
        // null.
        EXPECT_EQ(bot->gun->RayDetection(), c.seen ? enemy : nullptr);
    }
}

} // namespace
