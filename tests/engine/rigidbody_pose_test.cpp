#include "physics_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace PhysicsScene;

// A body moved by hand reports where it was put, not where the last step left it: code that moves
// a body from its own position in FixedUpdate (a bullet taken from a pool) would else jump back.
TEST(RigidbodyPose, ReadsTheTransformMovedByHandBeforeTheNextStep) {
    Testing::TestWorld w;
    Rigidbody2D* body = BodyBox("Bullet", {0, 5}, {0.1f, 0.1f}, "Default", RigidbodyType2D::Kinematic);
    w.Step();
    EXPECT_EQ(body->position(), Vector2(0, 5));

    body->transform()->SetPosition({3, 4});
    body->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(body->position(), Vector2(3, 4));
    EXPECT_NEAR(body->rotation(), 30, 1e-3f);

    w.Step();
    EXPECT_NEAR(body->position().x, 3, 1e-5f);
    EXPECT_NEAR(body->position().y, 4, 1e-5f);
    EXPECT_NEAR(body->rotation(), 30, 1e-3f);
}

} // namespace
