/*
 * Drives a C4Bomb through planting, ticking, defusing, failing and dropping in a simulated arena,
 * and checks its status, bar, tips and the match result. A test takes a bomb from the pool, starts
 * a timed action and then steps the arena; nothing moves on between steps, so it can look just
 * before or just after a deadline. Defusing needs a bomb that has finished planting, so those
 * tests begin with a planted one.
 */
#include "weapon_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace WeaponScene;
using Scrapfur::C4Bomb;
using Scrapfur::GameModelType;
using Scrapfur::GameStatue;
using Status = C4Bomb::BombStatus;

// Seconds, given as the length of both planting and defusing. Half of it is 4 s, where the bar
// should read 0.5; the 0.02 tolerance allows for 0.16 s of stepping error.
constexpr float kTime = 8;

struct BombArena : Arena {
    BombArena() : Arena(GameModelType::Blast) {}

    /// A bomb standing on the floor at x = 2, as the pool hands it out.
    C4Bomb* NewBomb() {
        GameObject* go = Take(PoolEnum::C4Bomb);
        go->transform()->SetPosition({2, 0.3f});
        return go->GetComponent<C4Bomb>();
    }

    /// A planted, ticking bomb.
    C4Bomb* PlantedBomb() {
        C4Bomb* bomb = NewBomb();
        bomb->StartInstallBomb(kTime, nullptr);
        // The extra 0.1 s carries the clock past the deadline, so the bomb is already ticking on
        // return. Planting has to complete here without a callback.
        StepSeconds(kTime + 0.1);
        return bomb;
    }

    float Fill(const C4Bomb* bomb) const { return bomb->imgFill->localScale().x; }
};

TEST(C4BombTest, PlantingFillsTheBarThenTicks) {
    BombArena arena;
    C4Bomb* bomb = arena.NewBomb();
    EXPECT_EQ(bomb->bombStatus, Status::Drop) << "the pool's fresh state";
    int planted = 0;
    bomb->StartInstallBomb(kTime, [&] { ++planted; });
    EXPECT_EQ(bomb->bombStatus, Status::Idle);
    EXPECT_FALSE(bomb->GetComponent<CapsuleCollider2D>()->isTrigger());
    EXPECT_EQ(bomb->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);

    arena.StepSeconds(kTime / 2);
    EXPECT_NEAR(arena.Fill(bomb), 0.5f, 0.02f);
    EXPECT_EQ(planted, 0);
    arena.StepSeconds(kTime / 2 + 0.1);
    EXPECT_EQ(planted, 1);
    EXPECT_EQ(bomb->bombStatus, Status::Start);
    EXPECT_FLOAT_EQ(arena.Fill(bomb), 1);
    EXPECT_EQ(arena.hud->tips, std::vector<std::string>{"炸弹已安放"});
    EXPECT_TRUE(arena.gm->m_BlastTimer.IsRunning()) << "the fuse clock runs";
}

TEST(C4BombTest, DefusingEmptiesTheBarRemovesTheBombAndWinsForTheDismantlers) {
    BombArena arena;
    C4Bomb* bomb = arena.PlantedBomb();
    // The finished defuse destroys the object, so the raw pointer must not be used after that; the
    // Ref turns false instead of dangling.
    Ref<GameObject> object = bomb->gameObject();
    int defused = 0;
    bomb->StartUnInstallBomb(kTime, [&] { ++defused; });
    EXPECT_TRUE(bomb->onUnInstall);
    arena.StepSeconds(kTime / 2);
    EXPECT_NEAR(arena.Fill(bomb), 0.5f, 0.02f);
    arena.StepSeconds(kTime / 2 + 0.1);
    EXPECT_EQ(defused, 1);
    EXPECT_FALSE(object) << "removed";
    EXPECT_EQ(arena.hud->tips.back(), "炸弹已拆除");
    EXPECT_EQ(arena.gm->gameStatue, GameStatue::End);
    EXPECT_EQ(arena.gm->result.endReason, Scrapfur::GameManager::EndDefused);
}

TEST(C4BombTest, CompletionAfterTheEndOfTheMatchDoesNothing) {
    for (bool defusing : {false, true}) {
        SCOPED_TRACE(defusing ? "defuse" : "plant");
        BombArena arena;
        C4Bomb* bomb = defusing ? arena.PlantedBomb() : arena.NewBomb();
        Ref<GameObject> object = bomb->gameObject();
        // A planted bomb has already shown its tip, so the count is compared with this starting
        // value, not with zero.
        size_t tips = arena.hud->tips.size();
        int done = 0;
        if (defusing) {
            bomb->StartUnInstallBomb(kTime, [&] { ++done; });
        } else {
            bomb->StartInstallBomb(kTime, [&] { ++done; });
        }
        arena.StepSeconds(1);
        arena.gm->gameStatue = GameStatue::End;
        // 1 s + 8 s is past the 8 s deadline, so the completion falls due after the match has
        // ended and has to be ignored.
        arena.StepSeconds(kTime);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(object) << "still there";
        EXPECT_EQ(bomb->bombStatus, defusing ? Status::Start : Status::Idle);
        EXPECT_EQ(arena.hud->tips.size(), tips);
        EXPECT_TRUE(arena.gm->result.endReason.empty());
    }
}

TEST(C4BombTest, FailDependsOnTheState) {
    BombArena arena;
    // Planting: the half-planted bomb is removed.
    C4Bomb* planting = arena.NewBomb();
    Ref<GameObject> plantingObject = planting->gameObject();
    planting->StartInstallBomb(kTime, nullptr);
    arena.StepSeconds(2);
    planting->Fail();
    EXPECT_FALSE(plantingObject);

    // Loose: nothing happens.
    C4Bomb* loose = arena.NewBomb();
    loose->Drop();
    loose->Fail();
    EXPECT_TRUE(loose->IsAlive());
    EXPECT_EQ(loose->bombStatus, Status::Drop);
}

TEST(C4BombTest, ASecondDefuseStartsFromAFullBarAndTakesTheWholeTime) {
    BombArena arena;
    C4Bomb* bomb = arena.PlantedBomb();
    int defused = 0;
    bomb->StartUnInstallBomb(kTime, [&] { ++defused; });
    // 7 of 8 s are done, leaving about 1/8 of the bar. The 2 s after Fail reach 9 s, past the
    // first deadline, so a success left pending would show up in the count.
    arena.StepSeconds(kTime - 1);
    bomb->Fail(); // the defuser died
    EXPECT_FALSE(bomb->onUnInstall);
    EXPECT_FLOAT_EQ(arena.Fill(bomb), 1);
    arena.StepSeconds(2);
    EXPECT_EQ(defused, 0) << "the first attempt's success was cancelled";
    EXPECT_EQ(bomb->bombStatus, Status::Start) << "still ticking";

    bomb->StartUnInstallBomb(kTime, [&] { ++defused; });
    // 7.5 s into the new attempt the bar is down to about 0.06, and the next 0.6 s crosses 8 s.
    // Time kept from the first attempt would finish this one too early.
    arena.StepSeconds(kTime - 0.5);
    EXPECT_EQ(defused, 0);
    EXPECT_GT(arena.Fill(bomb), 0);
    arena.StepSeconds(0.6);
    EXPECT_EQ(defused, 1);
}

TEST(C4BombTest, ADroppedBombHidesItsBarAndFalls) {
    BombArena arena;
    GameObject* go = arena.Take(PoolEnum::C4Bomb);
    go->transform()->SetPosition({2, 3});
    auto* bomb = go->GetComponent<C4Bomb>();
    bomb->Drop();
    EXPECT_FALSE(bomb->imgFillBg->activeSelf());
    EXPECT_FALSE(bomb->GetComponent<CapsuleCollider2D>()->isTrigger());
    EXPECT_EQ(bomb->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    arena.StepSeconds(2);
    // The two bounds together show a landing: below 0.5 the bomb has fallen, above 0 it has not
    // sunk through the floor.
    EXPECT_LT(go->transform()->position().y, 0.5f) << "on the floor";
    EXPECT_GT(go->transform()->position().y, 0);
}

} // namespace
