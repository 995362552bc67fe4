/*
 * Checks how rigid bodies, their colliders and their transforms stay in step with one another.
 * Tests build bodies with the scene helpers, change them through the body, the transform or the
 * object's state, and then step the world, since many such changes only reach the physics at the
 * next step. Results are read from the body, from its transform and from overlap queries, which
 * show where the colliders really are. A step lasts 0.02 s, so a speed of 1 moves a body 0.02
 * units per step.
 */
#include "engine/core/log.h"
#include "physics_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Engine;
using namespace PhysicsScene;

namespace {

// The test framework builds a new fixture for each test, so bodies and gravity settings start from
// a new world.
class PhysicsBodyTest : public ::testing::Test {
protected:
    Testing::TestWorld w;
};

/// Walks its object by translation every physics step, as fighters do.
struct Walker : Component {
    Vector2 velocity;
    // The 0.02 is the step length written out: at 3.5 units a second this moves 0.07 units per
    // step. The move goes through the transform, so the body has to pick it up from there before
    // it is stepped.
    void FixedUpdate() override { transform()->Translate(Vector3(velocity * 0.02f)); }
};

/// Moves its kinematic body along x at a steady speed with MovePosition.
struct Mover : Component {
    float speed = 1;
    void FixedUpdate() override {
        // Needs a Rigidbody2D on the same object; the result is used without a check.
        auto* rb = GetComponent<Rigidbody2D>();
        // The target is counted from the body's present position, so the steps add up to the
        // speed: 50 steps of 0.02 make 1 unit.
        rb->MovePosition(rb->position() + Vector2{speed * 0.02f, 0});
    }
};

} // namespace

TEST_F(PhysicsBodyTest, GravityIsScaledPerBodyAndByTheWorld) {
    struct Case {
        float gravityScale;
        Vector2 worldGravity;
        float velocityAfterOneSecond;
    };
    const Case cases[] = {
        {1.0f, {0, -9.81f}, -9.81f},
        {0.0f, {0, -9.81f}, 0.0f},
        {0.6f, {0, -9.81f}, -5.886f}, // the low-gravity mode
        {2.0f, {0, -1.62f}, -3.24f},  // a world of little gravity
    };
    for (const Case& c : cases) {
        // The helpers and Physics2D name no world, and the fixture's w still exists. They have to
        // act on this inner world, which is the one stepped below.
        Testing::TestWorld world;
        Physics2D::SetGravity(c.worldGravity);
        Rigidbody2D* rb = BodyBox("Falling", {0, 100}, {1, 1});
        rb->SetGravityScale(c.gravityScale);
        world.StepSeconds(1.0);
        // After one second the speed is gravity times scale: 0.6 × -9.81 = -5.886. Starting at a
        // height of 100 leaves the body plenty of room to fall.
        EXPECT_NEAR(rb->velocity().y, c.velocityAfterOneSecond, 1e-3f) << "scale " << c.gravityScale;
        EXPECT_FLOAT_EQ(rb->transform()->position().y, rb->position().y);
        if (c.gravityScale == 0) {
            EXPECT_FLOAT_EQ(rb->position().y, 100.0f);
        }
    }
}

TEST_F(PhysicsBodyTest, ForcesImpulsesAndMassDoNotDependOnColliderSize) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* small = BodyBox("Small", {0, 0}, {0.5f, 0.5f});
    Rigidbody2D* big = BodyBox("Big", {10, 0}, {4, 4});
    // Both bodies get the same mass although one box is 0.5 units wide and the other 4. An impulse
    // of 4 then gives each 4 / 2 = 2 units a second; a mass taken from the area would set them
    // apart.
    small->SetMass(2);
    big->SetMass(2);
    small->AddForce({4, 0}, ForceMode2D::Impulse);
    big->AddForce({4, 0}, ForceMode2D::Impulse);
    w.Step();
    EXPECT_NEAR(small->velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(big->velocity().x, 2.0f, 1e-5f);

    big->AddForce({0, 100}); // a force acts for one step: 100 N / 2 kg * 0.02 s
    // Three steps, to show that the force is used up in the first. If it went on acting, the speed
    // would be 3 instead of 1.
    w.Step(3);
    EXPECT_NEAR(big->velocity().y, 1.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, AngularVelocityTurnsTheTransformUnlessRotationIsFrozen) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* spinning = BodyBox("Spinning", {0, 0}, {1, 1});
    Rigidbody2D* frozen = BodyBox("Frozen", {5, 0}, {1, 1});
    frozen->SetFreezeRotation(true);
    // The same spin is given to both. Half a second at 90 degrees a second turns the free body by
    // 45, while the frozen one must ignore it.
    spinning->SetAngularVelocity(90);
    frozen->SetAngularVelocity(90);
    w.StepSeconds(0.5);
    EXPECT_NEAR(spinning->angularVelocity(), 90.0f, 1e-3f);
    EXPECT_NEAR(spinning->transform()->eulerAngles().z, 45.0f, 0.05f);
    EXPECT_NEAR(frozen->transform()->eulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(PhysicsBodyTest, AHandMovedTransformMovesItsBodyBeforeTheNextStep) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* rb = BodyBox("Body", {0, 0}, {1, 1});
    rb->SetVelocity({1, 0});
    w.Step();
    // The body stood at x = 0.02 after the first step. The next one first takes it to x = 5 and
    // then moves it on by its kept velocity, which gives 5.02.
    rb->transform()->SetPosition({5, 3, 0});
    EXPECT_TRUE(Physics2D::OverlapCircle({0.02f, 0}, 0.1f)); // not yet: the body moves at the step
    w.Step();
    EXPECT_NEAR(rb->position().x, 5.02f, 1e-4f); // teleported, velocity kept
    EXPECT_NEAR(rb->position().y, 3.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::OverlapCircle({0.02f, 0}, 0.1f));
}

TEST_F(PhysicsBodyTest, AColliderRebuiltAfterAHandMoveArrivesWithItsBody) {
    // A pooled bomb: taken from the pool at the origin, placed by hand, then made solid.
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* rb = BodyBox("Bomb", {0, 0}, {0.5f, 0.3f}, "Default", RigidbodyType2D::Kinematic);
    auto* box = rb->GetComponent<BoxCollider2D>();
    box->SetTrigger(true);
    w.Step();
    rb->transform()->SetPosition({3, 0, 0});
    // Changed after the move but before a step, while the body itself is still at the origin. The
    // collider has to be rebuilt relative to where its object now stands.
    box->SetTrigger(false);
    w.Step();
    EXPECT_TRUE(Physics2D::OverlapCircle({3, 0}, 0.1f));
    // A collider placed at 3 and then carried another 3 by its body would end up here.
    EXPECT_FALSE(Physics2D::OverlapCircle({6, 0}, 0.1f));
}

TEST_F(PhysicsBodyTest, AFighterWalkingByTranslationStopsAtAWall) {
    Floor();
    StaticBox("Wall", {3, 2}, {1, 4});
    Rigidbody2D* fighter = BodyBox("Fighter", {0, 0.5f}, {0.5f, 1}, "Role");
    // Without this, pushing against the wall could tip the box over and change how wide it is
    // along x.
    fighter->SetFreezeRotation(true);
    fighter->gameObject()->AddComponent<Walker>()->velocity = {3.5f, 0};
    // Long enough to cover 7 units if nothing were in the way. Each step pushes the fighter up to
    // 0.07 units into the wall and the physics pushes it back out, hence the wide tolerance below.
    w.StepSeconds(2.0);
    // The wall's face is at x = 2.5 and the fighter is 0.5 wide.
    EXPECT_NEAR(fighter->position().x, 2.25f, 0.1f);
    EXPECT_NEAR(fighter->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsBodyTest, AKinematicPlatformMovedByMovePositionCarriesABox) {
    Physics2D::SetGravity({0, -9.81f});
    Rigidbody2D* platform = BodyBox("Platform", {0, 0}, {6, 0.5f}, "Ground", RigidbodyType2D::Kinematic);
    platform->gameObject()->AddComponent<Mover>()->speed = 1;
    // The platform's top is at 0.25 and the box is 1 high, so 0.75 is its resting height. It
    // starts there and should stay there while being carried.
    Rigidbody2D* box = BodyBox("Box", {0, 0.75f}, {1, 1});
    w.StepSeconds(0.5); // settle and get going
    // Measured from here on, so any slipping while the box gets up to speed does not count against
    // it.
    float platformStart = platform->position().x, boxStart = box->position().x;
    w.StepSeconds(1.0);
    EXPECT_NEAR(platform->position().x - platformStart, 1.0f, 1e-3f);
    EXPECT_NEAR(box->position().x - boxStart, 1.0f, 0.05f);
    EXPECT_NEAR(box->position().y, 0.75f, 0.05f);
    EXPECT_NEAR(platform->velocity().x, 0.0f, 1e-6f); // MovePosition leaves the velocity as it was
}

TEST_F(PhysicsBodyTest, ABodyFollowsItsObjectsActiveStateAndDiesWithIt) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* rb = BodyBox("Body", {0, 0}, {1, 1});
    rb->SetVelocity({1, 0});
    w.Step();
    rb->gameObject()->SetActive(false);
    // Ten steps at this velocity would have covered 0.2 units, so an unchanged 0.02 shows that the
    // body really rested.
    w.Step(10);
    EXPECT_FALSE(Physics2D::OverlapCircle({0.02f, 0}, 0.1f));
    EXPECT_NEAR(rb->transform()->position().x, 0.02f, 1e-5f);

    rb->gameObject()->SetActive(true);
    w.Step();
    EXPECT_NEAR(rb->position().x, 0.04f, 1e-5f); // back where it was, with its velocity
    EXPECT_TRUE(Physics2D::OverlapCircle({0.04f, 0}, 0.1f));

    // One more step would have taken a living body to x = 0.06, so that is where the last query
    // looks.
    GameObject::Destroy(rb->gameObject());
    w.Step();
    EXPECT_FALSE(Physics2D::OverlapCircle({0.06f, 0}, 0.1f));
}

TEST_F(PhysicsBodyTest, ABodyTurnedStaticHangsAndFallsAgainWhenDynamic) {
    Rigidbody2D* rb = BodyBox("Stunned", {0, 10}, {1, 1});
    w.StepSeconds(0.2);
    rb->SetBodyType(RigidbodyType2D::Static);
    // Read after the switch to static. The later comparison is exact because a static body must
    // not move at all.
    float y = rb->position().y;
    w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(rb->position().y, y);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    w.StepSeconds(0.2);
    EXPECT_LT(rb->position().y, y);
}

TEST_F(PhysicsBodyTest, TheSameSceneStepsToTheSameBits) {
    // Builds, runs and drops a whole world per call, so nothing may leak from one run into the
    // next. The bodies die with that world, which is why their state is copied out as plain
    // numbers.
    auto run = [] {
        Testing::TestWorld world;
        Floor();
        StaticBox("Ledge", {4, 2}, {3, 0.5f});
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < 8; ++i) {
            Rigidbody2D* rb = BodyBox("Box" + std::to_string(i), {i * 0.7f, 3.0f + i}, {0.6f, 0.6f});
            // Each box starts one unit higher than the last and, after the first, spins faster, so
            // they land and collide at different times. That gives the solver's order of work a
            // chance to show in the result.
            rb->SetAngularVelocity(30.0f * i);
            bodies.push_back(rb);
        }
        world.StepSeconds(3.0);
        std::vector<float> state;
        for (Rigidbody2D* rb : bodies) {
            state.push_back(rb->position().x);
            state.push_back(rb->position().y);
            state.push_back(rb->rotation());
        }
        return state;
    };
    // Compared bit for bit without tolerance: 8 bodies with 3 numbers each.
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsBodyTest, InputsThatAreNotFiniteAreRefusedWithALogLine) {
    // Must exist before the refused calls so that it catches their messages.
    LogCapture log;
    Rigidbody2D* rb = BodyBox("Body", {0, 0}, {1, 1});
    rb->SetVelocity({NAN, 0});
    rb->AddForce({INFINITY, 0});
    // A value let through would reach the position in this step, as anything added to NaN is NaN.
    w.Step();
    EXPECT_TRUE(std::isfinite(rb->position().x));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Rigidbody2D on 'Body': ignored a velocity that is not finite"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Rigidbody2D on 'Body': ignored a force that is not finite"));
}

TEST_F(PhysicsBodyTest, AKinematicBodyInAHandFollowsTheFallingFighter) {
    Rigidbody2D* fighter = BodyBox("Fighter", {0, 10}, {0.5f, 1}, "Role");
    GameObject* hand = GameObject::Create("Hand", fighter->transform());
    hand->transform()->SetLocalPosition({0.4f, 0.2f, 0});
    GameObject* grenade = GameObject::Create("Grenade", hand->transform());
    grenade->SetLayer(LayerMask::NameToLayer("NoCollision"));
    grenade->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    auto* held = grenade->AddComponent<Rigidbody2D>();
    held->SetBodyType(RigidbodyType2D::Kinematic);
    // The fighter falls about 4.9 units in this second, from 10 to roughly 5.1.
    w.StepSeconds(1.0);
    EXPECT_LT(fighter->position().y, 6.0f);
    Vector2 expected = fighter->position() + Vector2{0.4f, 0.2f};
    EXPECT_NEAR(grenade->transform()->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(grenade->transform()->position().y, expected.y, 1e-4f);
    // The transform hangs on the hand and matches exactly, but the body may trail it. At about
    // 9.81 units a second one step is 0.196 units, which the 0.25 allows for.
    EXPECT_NEAR(held->position().y, fighter->position().y + 0.2f, 0.25f); // a step behind at most
}

TEST_F(PhysicsBodyTest, CollidersOfARemovedBodyStayAsStaticOnesAndRestWithADisabledOne) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* gun = BodyBox("Gun", {0, 0}, {1, 1});
    gun->SetVelocity({1, 0});
    w.Step();
    gun->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle({0.02f, 0}, 0.1f), nullptr); // resting with its body
    gun->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapCircle({0.02f, 0}, 0.1f)->attachedRigidbody(), gun);
    gun->SetEnabled(false);
    // Destroys the component, not its object, so the box collider lives on without a body.
    GameObject::Destroy(gun); // a disabled body goes: its colliders do not stay out
    w.Step(3);
    Collider2D* left = Physics2D::OverlapCircle({0.02f, 0}, 0.1f);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->attachedRigidbody(), nullptr);
    // The velocity went with the body: three more steps at 1 unit a second would have brought the
    // collider to 0.08.
    EXPECT_NEAR(left->transform()->position().x, 0.02f, 1e-5f);
}

TEST_F(PhysicsBodyTest, AColliderReparentedUnderAnotherBodyMovesWithThatOne) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* left = BodyBox("Left", {-5, 0}, {1, 1}, "Default", RigidbodyType2D::Kinematic);
    Rigidbody2D* right = BodyBox("Right", {5, 0}, {1, 1}, "Default", RigidbodyType2D::Kinematic);
    GameObject* hat = GameObject::Create("Hat", left->transform());
    hat->transform()->SetLocalPosition({0, 2, 0});
    auto* hatCollider = hat->AddComponent<CircleCollider2D>();
    hatCollider->SetRadius(0.3f);
    w.Step();
    EXPECT_EQ(hatCollider->attachedRigidbody(), left);

    // Nothing but the parent changes: the collider must notice on its own.
    hat->transform()->SetParent(right->transform(), false);
    // Passing false kept the local offset of (0, 2), so the hat jumped from the left body to (5,
    // 2). Half a second at 2 units a second then takes it to (6, 2).
    right->SetVelocity({2, 0});
    w.StepSeconds(0.5);
    EXPECT_EQ(hatCollider->attachedRigidbody(), right);
    EXPECT_EQ(Physics2D::OverlapCircle({6, 2}, 0.1f), hatCollider);

    hat->transform()->SetParent(nullptr); // dropped where it is: static from now on
    w.StepSeconds(0.5);
    EXPECT_EQ(hatCollider->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({6, 2}, 0.1f), hatCollider);
    // The right body went on to 5 + 2 × 1 = 7 while the hat stayed at 6, so the two have really
    // come apart.
    EXPECT_NEAR(right->position().x, 7.0f, 1e-3f);
}
