/*
 * Follows a zombie through a simulated match: rising out of the floor, walking, biting, dying and
 * going back to the pool. Each test builds its own ZombieArena, gets a zombie from Rising or
 * Risen, then alternates stepping time with checks on the zombie, the HUD and the match. The steps
 * add up, so a check belongs to the total time since the activation. The template values in base
 * are zero until Rising has run, which Risen does as well.
 */
#include "weapon_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace WeaponScene;
using Scrapfur::GameModelType;
using Scrapfur::GameStatue;
using Scrapfur::Zombie;

// The player's weapon is a parameter because a zombie's health is scaled by it. The player starts
// eight units left of the origin, where the tests raise their zombies.
struct ZombieArena : Arena {
    explicit ZombieArena(int playerWeapon = 1) : Arena(GameModelType::Biochemical) {
        player = Fighter({.name = "Player",
                          .position = {-8, 0},
                          .team = TeamType::Blue,
                          .isPlayer = true,
                          .weaponId = playerWeapon});
    }

    /// A zombie activated under the floor at x, as the controller places it. The template's
    /// values before the first activation are kept in `base`.
    Zombie* Rising(float x) {
        GameObject* go = Take(PoolEnum::SmallZombie);
        go->transform()->SetPosition({x, -3});
        auto* zombie = go->GetComponent<Zombie>();
        // Read before Init, because the first activation changes these fields. Read afterwards,
        // the scaling test would compare the changed values with themselves.
        base = {zombie->maxHp, zombie->moveSpeed, zombie->jumpForce};
        zombie->Init();
        return zombie;
    }

    /// A zombie that has finished rising at x.
    Zombie* Risen(float x) {
        Zombie* zombie = Rising(x);
        // The rise takes two seconds; the extra tenth carries the zombie past its end.
        StepSeconds(2.1);
        return zombie;
    }

    const char* SortingLayer(const Zombie* zombie) const {
        return zombie->m_SpineSkin->gameObject()->GetComponent<Renderer>()->sortingLayerName().c_str();
    }

    Role* player = nullptr;
    struct {
        float maxHp, moveSpeed, jumpForce;
    } base{};
};

TEST(ZombieTest, RisesForTwoSecondsInvincibleAndInert) {
    ZombieArena arena;
    Zombie* zombie = arena.Rising(0);
    EXPECT_STREQ(arena.SortingLayer(zombie), "BG");
    arena.StepSeconds(1);
    EXPECT_TRUE(zombie->isInvincible);
    EXPECT_FALSE(zombie->m_Collider->enabled());
    // Halfway through: from -3 to 0 in two seconds is 1.5 units a second, so one second leaves
    // -1.5.
    EXPECT_NEAR(zombie->transform()->position().y, -1.5f, 0.1f);
    zombie->GetDamage(50, arena.player, zombie->transform()->position());
    EXPECT_EQ(zombie->hp, arena.base.maxHp);
    EXPECT_TRUE(arena.hud->damageNumbers.empty()) << "not even a floating number";
    // 1.9 seconds in all, just short of the end of the rise; the next step reaches 2.1.
    arena.StepSeconds(0.9);
    EXPECT_EQ(zombie->transform()->position().x, 0) << "does not walk while rising";
    EXPECT_FALSE(zombie->isAttacking);

    arena.StepSeconds(0.2);
    EXPECT_FALSE(zombie->isInvincible);
    EXPECT_TRUE(zombie->m_Collider->enabled());
    EXPECT_EQ(zombie->rigid->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_STREQ(arena.SortingLayer(zombie), "Player");
    EXPECT_NEAR(zombie->transform()->position().y, 0, 0.05f) << "out of the ground onto the floor";
    const auto* bar = arena.hud->FindHpBar(zombie);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible);
}

TEST(ZombieTest, HealthIsScaledByThePlayersGunOnceAtTheFirstActivation) {
    struct Case {
        int weaponId;
        float strength;
    };
    for (const Case& c : {Case{4, 1}, Case{10, 2}, Case{16, 3}}) {
        SCOPED_TRACE(c.weaponId);
        ZombieArena arena(c.weaponId);
        Zombie* zombie = arena.Risen(0);
        const float scaled = arena.base.maxHp * c.strength;
        EXPECT_EQ(zombie->maxHp, scaled);
        EXPECT_EQ(zombie->hp, scaled);
        // Only a range can be expected here: up to 1 either way for speed and up to 1 more for
        // jump. The actual values are kept to compare with the second activation.
        const float speed = zombie->moveSpeed;
        const float jump = zombie->jumpForce;
        EXPECT_GE(speed, arena.base.moveSpeed - 1);
        EXPECT_LE(speed, arena.base.moveSpeed + 1);
        EXPECT_GE(jump, arena.base.jumpForce);
        EXPECT_LE(jump, arena.base.jumpForce + 1);

        zombie->GetDamage(scaled, arena.player, zombie->centerPoint->position());
        arena.StepSeconds(5.1);
        ASSERT_FALSE(zombie->gameObject()->activeSelf()) << "back in the pool";
        GameObject* again = zombie->gameObject();
        again->SetActive(true);
        arena.gm->ActivateZombie(again, {0, 5});
        // With weapon 10 a template health of 100 becomes 200; scaling again on reuse would give
        // 400.
        EXPECT_EQ(zombie->maxHp, scaled) << "scaled once";
        EXPECT_EQ(zombie->hp, scaled);
        EXPECT_EQ(zombie->moveSpeed, speed);
        EXPECT_EQ(zombie->jumpForce, jump);
    }
}

TEST(ZombieTest, BiteHitsEveryFighterInTheBox) {
    ZombieArena arena;
    Role* near = arena.Fighter({.name = "Near", .position = {0.5f, 0}, .team = TeamType::Blue});
    Role* beside = arena.Fighter({.name = "Beside", .position = {0.9f, 0}, .team = TeamType::Blue});
    Role* away = arena.Fighter({.name = "Away", .position = {3, 0}, .team = TeamType::Blue});
    Zombie* zombie = arena.Risen(0);
    // The moment the bite starts is not fixed, so wait for it frame by frame, giving up after 100.
    for (int frame = 0; frame < 100 && !zombie->isAttacking; ++frame) arena.Step();
    ASSERT_TRUE(zombie->isAttacking);
    EXPECT_EQ(zombie->m_TargetUnit.get(), near);
    arena.StepSeconds(0.7); // the bite lands half a second into its animation
    EXPECT_EQ(near->hp, near->maxHp - zombie->attackDamage);
    EXPECT_EQ(beside->hp, beside->maxHp - zombie->attackDamage) << "not only the target";
    EXPECT_EQ(away->hp, away->maxHp);
}

TEST(ZombieTest, KillsCountForTheKillerAndNeverEndTheMatch) {
    ZombieArena arena;
    Zombie* zombie = arena.Risen(0);
    // The hit lands left of the centre, so the knock-back checked below has to point right.
    Vector3 hit = zombie->centerPoint->position() + Vector3{-0.2f, 0, 0};
    const float full = zombie->maxHp;
    zombie->GetDamage(40, arena.player, hit);
    EXPECT_EQ(zombie->hp, full - 40);
    ASSERT_EQ(arena.hud->damageNumbers.size(), 1u);
    EXPECT_EQ(arena.hud->damageNumbers[0].value, 40) << "unreduced";
    EXPECT_FLOAT_EQ(arena.hud->FindHpBar(zombie)->hp, (full - 40) / full);

    // More damage than is left: health stops at 0 and does not go below.
    zombie->GetDamage(full, arena.player, hit);
    EXPECT_TRUE(zombie->IsDeath());
    EXPECT_EQ(zombie->hp, 0);
    EXPECT_EQ(arena.gm->FindScore(arena.player)->kill, 1);
    EXPECT_EQ(Scrapfur::DataMgr::activity().GetActivityCompleteCount(3), 1);
    EXPECT_EQ(arena.gm->gameStatue, GameStatue::Running);
    EXPECT_FALSE(arena.hud->FindHpBar(zombie)->visible);
    EXPECT_GT(zombie->rigid->velocity().x, 0) << "knocked away from the hit";

    // 4.9 and then 0.2 seconds put the two checks on either side of the five seconds a body lies.
    arena.StepSeconds(4.9);
    EXPECT_TRUE(zombie->gameObject()->activeSelf()) << "the body lies there";
    arena.StepSeconds(0.2);
    EXPECT_FALSE(zombie->gameObject()->activeSelf());
}

TEST(ZombieTest, KeepsItsDirectionWithoutTargetsAndFreezesWhenTheMatchEnds) {
    ZombieArena arena;
    Zombie* zombie = arena.Risen(0);
    // With the player on the right the zombie turns right, so the direction it must keep later is
    // known.
    arena.player->transform()->SetPosition({8, 0});
    arena.StepSeconds(0.5);
    EXPECT_EQ(zombie->moveDir, Vector2::right());
    arena.player->Dead(nullptr, arena.player->transform()->position());
    float x = zombie->transform()->position().x;
    arena.StepSeconds(0.5);
    EXPECT_EQ(zombie->m_TargetUnit.get(), nullptr);
    EXPECT_EQ(zombie->moveDir, Vector2::right());
    EXPECT_GT(zombie->transform()->position().x, x + 0.4f);

    arena.gm->gameStatue = GameStatue::End;
    // Taken again, since the zombie kept walking after the last reading.
    x = zombie->transform()->position().x;
    arena.StepSeconds(0.5);
    EXPECT_NEAR(zombie->transform()->position().x, x, 0.01f);
}

} // namespace
