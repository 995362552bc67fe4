/*
 * Fires or ejects shell cases and follows them from the throw to their return to the pool. Cases
 * appear only in a world marked as drawn, so the tests that need them call NoteDrawn before
 * stepping. The tests also guard the match itself: a case may neither use up its random numbers
 * nor push its objects.
 */
#include "weapon_scene.h"

#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace WeaponScene;
using Scrapfur::BulletShell;
using Scrapfur::GameModelType;

float ZAngle(const Transform* t) { return Mathf::WrapAngle(t->eulerAngles().z); }

TEST(BulletShellTest, CasesFlyOnlyWhereTheWorldIsDrawnAndTheMatchDrawsTheSameNumbersEitherWay) {
    std::vector<float> next;
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "headless");
        Arena arena(GameModelType::Team);
        if (drawn) Engine::RenderRegistry::Of(arena.world()).NoteDrawn();
        Role* role = arena.Fighter({.name = "Gunner", .team = TeamType::Blue, .weaponId = 1});
        arena.StepSeconds(1);
        // Seeded after the warm-up second, so both passes fire from the same random state whatever
        // was drawn before.
        Engine::Random::InitState(7);
        role->gun->SetShootStatus(true);
        arena.Step();
        role->gun->SetShootStatus(false);
        EXPECT_EQ(Pooled::Active(arena.pooled.shells).size(), drawn ? 1u : 0u);
        // One more draw shows where the generator stands. If ejecting a case took numbers from it,
        // the drawn pass would get a different value here than the headless one.
        next.push_back(Engine::Random::Range(0.0f, 1.0f));
    }
    EXPECT_EQ(next[0], next[1]);
}

TEST(BulletShellTest, ACaseArcsThroughWhatIsNotGroundLandsOnceLiesFlatAndGoesBackAfterTwoSeconds) {
    Arena arena(GameModelType::Team);
    Engine::RenderRegistry::Of(arena.world()).NoteDrawn();
    // A grenade lying where the case comes down: nothing pushes it.
    GameObject* grenade = GameObject::Create("Grenade");
    // The centre is one radius, 0.12, above the floor, so the grenade starts at rest. The half
    // second below lets physics settle before its place is noted.
    grenade->transform()->SetPosition({-0.3f, 0.12f});
    grenade->AddComponent<CircleCollider2D>()->SetRadius(0.12f);
    auto* grenadeBody = grenade->AddComponent<Rigidbody2D>();
    arena.StepSeconds(0.5);
    const Vector2 grenadeAt = grenadeBody->position();

    BulletShell* shell = arena.Take(PoolEnum::BulletShell)->GetComponent<BulletShell>();
    shell->Eject({0, 1, 0}, Vector3::right(), 1, 0.2f, 0.5f);
    float highest = 1;
    float lowest = 1;
    double landedAt = -1;
    // Ends at the landing, or after 200 steps of 0.02 s, which is 4 s.
    for (int frame = 0; frame < 200 && landedAt < 0; ++frame) {
        arena.Step();
        highest = std::max(highest, shell->transform()->position().y);
        lowest = std::min(lowest, shell->transform()->position().y);
        if (shell->isGround) landedAt = Engine::Time::time();
    }
    ASSERT_GT(landedAt, 0) << "it lands";
    EXPECT_GT(highest, 1.05f) << "thrown up first";
    EXPECT_LT(shell->transform()->position().x, 0) << "backwards from the gun's right";
    EXPECT_GE(lowest, 0.0f) << "never through the floor";
    // The floor is at 0, so the case's centre rests 0.025 above it.
    EXPECT_NEAR(shell->transform()->position().y, 0.025f, 1e-4f) << "on its side on the floor";
    EXPECT_NEAR(std::fabs(ZAngle(shell->transform())), 0, 1e-3f);

    const Vector3 lying = shell->transform()->position();
    arena.StepSeconds(0.3);
    EXPECT_EQ(shell->transform()->position(), lying);
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    EXPECT_NEAR((grenadeBody->position() - grenadeAt).magnitude(), 0, 1e-3f);
    // Comes to 1.25 s, with 0.5 taken as the time in flight. Together with the 0.3 s already
    // waited that is 1.55 s after landing, so the case is past its 2 s if it flew for at least
    // 0.45 s.
    arena.StepSeconds(2.0 - 0.3 - 0.5 + 0.05);
    EXPECT_FALSE(shell->gameObject()->activeSelf()) << "back in the pool 2 s after the shot";
}

TEST(BulletShellTest, ALyingCaseFallsAgainWhenItsGroundGoesAway) {
    Arena arena(GameModelType::Team);
    Engine::RenderRegistry::Of(arena.world()).NoteDrawn();
    GameObject* shelf = arena.Wall({0, 2}, {1, 0.2f});
    BulletShell* shell = arena.Take(PoolEnum::BulletShell)->GetComponent<BulletShell>();
    shell->Eject({0, 2.5f, 0}, Vector3::up(), 1, 0.1f, 0.1f);
    arena.StepSeconds(0.5);
    ASSERT_TRUE(shell->isGround);
    // The shelf is 0.2 thick around y 2, so its top is at 2.1, and the resting height of 0.025
    // comes on top.
    EXPECT_NEAR(shell->transform()->position().y, 2.125f, 1e-4f);
    shelf->SetActive(false);
    // With the 0.5 s before, this makes 1.3 s since the throw, so the case is still out of the
    // pool when its new height is read.
    arena.StepSeconds(0.8);
    EXPECT_NEAR(shell->transform()->position().y, 0.025f, 1e-4f);
}

} // namespace
