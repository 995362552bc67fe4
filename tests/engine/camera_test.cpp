/*
 * Checks the camera components together: one follows a target, one keeps the view inside an
 * outline, and one adds shakes from impulse sources. A test places the target or fires an impulse,
 * steps the world, and then reads the camera's position, since the camera moves during the step.
 * The world has to be created before the rig, whose members create game objects as they are
 * initialised.
 */
#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_follow.h"
#include "engine/camera/camera_impulse.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Rig {
    GameObject* camera = GameObject::Create("Camera");
    CameraFollow* follow = camera->AddComponent<CameraFollow>();
    CameraConfiner* confiner = camera->AddComponent<CameraConfiner>();
    CameraImpulseListener* listener = camera->AddComponent<CameraImpulseListener>();
    Transform* target = GameObject::Create("Target")->transform();

    Rig() {
        follow->orthographicSize = 3.5f;
        follow->SetFollow(target);
    }
    Vector3 At() const { return camera->transform()->position(); }
};

PolygonCollider2D* Outline(std::vector<Vector2> points) {
    auto* shape = GameObject::Create("Outline")->AddComponent<PolygonCollider2D>();
    shape->SetPoints(std::move(points));
    return shape;
}

} // namespace

TEST(CameraFollow, FollowsItsTargetAndKeepsItsDepth) {
    Testing::TestWorld w;
    Rig rig;
    // The target is at depth 0, so a z of -10 after the step shows that x and y alone are
    // followed.
    rig.camera->transform()->SetPosition({0, 0, -10});
    rig.target->SetPosition({4, 2, 0});
    w.Step();
    EXPECT_FLOAT_EQ(rig.At().x, 4);
    EXPECT_FLOAT_EQ(rig.At().y, 2);
    EXPECT_FLOAT_EQ(rig.At().z, -10);
    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition({-3, 1, 0});
    rig.follow->SetFollow(other);
    // One step is enough to arrive at the new target; there is no gradual catching up.
    w.Step();
    EXPECT_FLOAT_EQ(rig.At().x, -3);
}

TEST(CameraFollow, TheConfinerKeepsTheWholeViewInsideTheOutline) {
    Testing::TestWorld w;
    Rig rig;
    rig.confiner->SetBoundingShape(Outline({{-19, -2}, {19, -2}, {19, 14}, {-19, 14}}));
    // Taken from the camera, so the expected positions hold whatever the shape of the view.
    Vector2 half = rig.follow->halfExtents();
    struct Case {
        Vector2 target, expected;
    };
    // The first target leaves the view well inside and is followed exactly. The second is inside
    // the outline but too near its lower left corner, and the third lies outside it, so the
    // camera's centre stops half a view short of the edges.
    for (Case c : {Case{{0, 3}, {0, 3}}, Case{{-18, 0}, {-19 + half.x, -2 + half.y}},
                   Case{{30, 20}, {19 - half.x, 14 - half.y}}}) {
        rig.target->SetPosition({c.target.x, c.target.y, 0});
        w.Step();
        EXPECT_NEAR(rig.At().x, c.expected.x, 1e-4) << c.target.x;
        EXPECT_NEAR(rig.At().y, c.expected.y, 1e-4) << c.target.y;
        Rect view = rig.follow->viewRect();
        EXPECT_GE(view.xMin(), -19 - 1e-4);
        EXPECT_LE(view.xMax(), 19 + 1e-4);
    }
}

TEST(CameraFollow, AnOutlineNarrowerThanTheViewCentresIt) {
    Testing::TestWorld w;
    Rig rig;
    rig.confiner->SetBoundingShape(Outline({{-2, 0}, {4, 0}, {4, 30}, {-2, 30}}));
    rig.target->SetPosition({3, 10, 0});
    w.Step();
    // The outline runs from x = -2 to 4, so its middle is 1, not the target's 3. Height is handled
    // separately: there is room, and y follows the target to 10.
    EXPECT_NEAR(rig.At().x, 1, 1e-4);
    EXPECT_NEAR(rig.At().y, 10, 1e-4);
}

TEST(CameraFollow, SeesAConfinerAddedOrDestroyedAfterItStarted) {
    Testing::TestWorld w;
    GameObject* camera = GameObject::Create("Camera");
    auto* follow = camera->AddComponent<CameraFollow>();
    // A small view, so that it fits in the 10-unit outline below; a wider one would be centred
    // instead of stopped at the edge.
    follow->orthographicSize = 1;
    follow->SetFollow(GameObject::Create("Target")->transform());
    follow->follow()->SetPosition({10, 0, 0});
    w.Step();
    EXPECT_NEAR(camera->transform()->position().x, 10, 1e-4); // nothing holds it yet
    auto* confiner = camera->AddComponent<CameraConfiner>();
    confiner->SetBoundingShape(Outline({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}));
    w.Step();
    EXPECT_NEAR(camera->transform()->position().x, 5 - follow->halfExtents().x, 1e-4);
    GameObject::Destroy(confiner);
    // The confiner is gone by the next step, and the camera is free to return to the target at x =
    // 10.
    w.Step();
    EXPECT_NEAR(camera->transform()->position().x, 10, 1e-4);
}

TEST(CameraImpulse, AShakeReachesEveryListenerAndDiesAway) {
    Testing::TestWorld w;
    Rig rig;
    auto* source = GameObject::Create("Gun")->AddComponent<CameraImpulseSource>();
    source->duration = 0.2f;
    source->GenerateImpulse();
    // The impulse reaches the listener at once, before the world steps.
    EXPECT_EQ(rig.listener->activeCount(), 1u);
    bool moved = false;
    for (int i = 0; i < 8; ++i) {
        w.Step(1, 0.02);
        // Looks after each step, as a shake can pass through zero at a single moment. Eight steps
        // make 0.16 s, still within the 0.2 s duration.
        moved = moved || std::abs(rig.At().y) > 1e-4f;
    }
    EXPECT_TRUE(moved);
    // Brings the total to 0.36 s, past the end of the impulse, so the camera must be back at
    // exactly zero.
    w.Step(10, 0.02);
    EXPECT_EQ(rig.listener->activeCount(), 0u);
    EXPECT_FLOAT_EQ(rig.At().y, 0);

    rig.listener->SetEnabled(false);
    source->GenerateImpulse();
    EXPECT_EQ(rig.listener->activeCount(), 0u);
}
