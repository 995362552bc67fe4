/*
 * Checks that the simulated shape of a collider matches its settings and its transform: through
 * parents that turn or scale, for concave and open outlines, and for sizes too small to use. Most
 * tests build a shape, step the world where a transform has changed, and then probe chosen points
 * with small overlaps or rays. The probe points lie just inside or outside the expected outline,
 * so they have to move along with any change to a size or offset.
 */
#include "engine/core/log.h"
#include "physics_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace PhysicsScene;

namespace {

class PhysicsShapeTest : public ::testing::Test {
protected:
    Testing::TestWorld w;

    // Gives the name of a collider within 0.05 of the point, or an empty string, so a miss can be
    // compared like a hit.
    static const char* At(Vector2 point) {
        Collider2D* c = Physics2D::OverlapCircle(point, 0.05f);
        return c ? c->name().c_str() : "";
    }
};

// A half turn about y takes x to -x and leaves y alone, which in the 2D plane is a mirror image.
const Quaternion kFacingLeft = Quaternion::Euler(0, 180, 0);

} // namespace

TEST_F(PhysicsShapeTest, CollidersOnAChildOfABodyFollowTheSkinTurningLeft) {
    Rigidbody2D* fighter = BodyBox("Fighter", {0, 0}, {0.2f, 0.2f}, "Role");
    fighter->SetGravityScale(0);
    GameObject* skin = GameObject::Create("Skin", fighter->transform());
    GameObject* head = GameObject::Create("Head", skin->transform());
    head->transform()->SetLocalPosition({1, 1, 0});
    head->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* gun = skin->AddComponent<BoxCollider2D>();
    gun->SetSize({0.4f, 0.2f});
    // The gun covers x = 0.4 to 0.8 and, after the turn, -0.8 to -0.4; the probes at 0.7 and -0.7
    // tell the two apart.
    gun->SetOffset({0.6f, 0});
    w.Step();
    EXPECT_STREQ(At({1, 1}), "Head");
    EXPECT_STREQ(At({0.7f, 0}), "Skin");

    skin->transform()->SetLocalRotation(kFacingLeft);
    w.Step();
    EXPECT_STREQ(At({1, 1}), "");
    EXPECT_STREQ(At({-1, 1}), "Head");
    EXPECT_STREQ(At({-0.7f, 0}), "Skin");
    EXPECT_STREQ(At({0.7f, 0}), "");
    EXPECT_EQ(head->GetComponent<CircleCollider2D>()->attachedRigidbody(), fighter);
}

TEST_F(PhysicsShapeTest, ABodyUnderAParentFacingLeftHasMirroredOffsetsAndKeepsItsFacing) {
    Floor();
    GameObject* skin = Place("Skin", {5, 3});
    skin->transform()->SetRotation(kFacingLeft);
    GameObject* gun = GameObject::Create("Gun", skin->transform());
    gun->transform()->SetLocalPosition({1, 0, 0}); // in front of a fighter facing left: x = 4
    auto* capsule = gun->AddComponent<CapsuleCollider2D>();
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    capsule->SetSize({3, 0.8f});
    capsule->SetOffset({0.5f, 0});        // mirrored too: the capsule's centre is at x = 3.5
    gun->transform()->SetParent(nullptr); // dropped, turned as it was
    auto* rb = gun->AddComponent<Rigidbody2D>();
    rb->SetMass(10);
    w.Step();
    // Centred at x = 3.5 and 3 long, the capsule covers 2 to 5. Had the offset not been mirrored
    // it would cover 3 to 6 and miss this probe.
    EXPECT_STREQ(At({2.2f, 3}), "Gun");
    EXPECT_STREQ(At({4.8f, 3}), "Gun");
    EXPECT_STREQ(At({5.2f, 3}), "");
    w.StepSeconds(1.5);
    EXPECT_NEAR(gun->transform()->position().y, 0.4f, 0.02f); // lies on the floor
    EXPECT_NEAR(gun->transform()->position().x, 4.0f, 0.02f);
    EXPECT_NEAR((gun->transform()->rotation() * Vector3::right()).x, -1.0f, 1e-3f); // still facing left
}

TEST_F(PhysicsShapeTest, GrowingResizesTheColliderWithoutLosingTheFloor) {
    auto* floorLog = Floor()->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* fighter = BodyBox("Fighter", {0, 0.5f}, {1, 1}, "Role");
    fighter->SetFreezeRotation(true);
    w.StepSeconds(0.5);
    for (int i = 1; i <= 25; ++i) {
        // Grows in 25 even steps from just over 1 to 1.6, so the final half height is 0.8.
        float s = 1 + 0.6f * i / 25.0f;
        fighter->transform()->SetLocalScale({s, s, 1});
        w.Step();
    }
    w.StepSeconds(0.5);
    // One enter and no exit: the contact has to outlive every one of the resizes.
    EXPECT_EQ(floorLog->calls, (std::vector<std::string>{"CollisionEnter:Fighter"}));
    EXPECT_NEAR(fighter->position().y, 0.8f, 0.02f);
    EXPECT_STREQ(At({0.75f, 1.5f}), "Fighter");
}

TEST_F(PhysicsShapeTest, AConcavePolygonLeavesItsNotchOpen) {
    // A U: the notch between x = 1 and 2 goes down to y = 1.
    auto* u = Place("U", {0, 0}, "Ground")->AddComponent<PolygonCollider2D>();
    u->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    int ground = LayerMask::GetMask({"Ground"});
    EXPECT_NEAR(Physics2D::Raycast({1.5f, 5}, Vector2::down(), 10, ground).point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(Physics2D::Raycast({0.5f, 5}, Vector2::down(), 10, ground).point.y, 3.0f, 1e-4f);
    EXPECT_NEAR(Physics2D::Raycast({-1, 2}, Vector2::right(), 10, ground).point.x, 0.0f, 1e-4f);
    // Spans x = 1.2 to 1.8, inside the notch. A shape filled out to the convex hull would be hit
    // here.
    EXPECT_FALSE(Physics2D::OverlapCircle({1.5f, 2}, 0.3f));

    LogCapture log;
    u->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}}); // crosses itself
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "PolygonCollider2D on 'U': the outline crosses itself or is flat; part of it is left out"));
}

TEST_F(PhysicsShapeTest, EdgesAreSolidFromBothSidesAndCapsulesHaveRoundEnds) {
    auto* edge = Place("Edge", {0, 0}, "Ground")->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-5, 0}, {0, 1}, {5, 0}});
    EXPECT_NEAR(Physics2D::Raycast({0, 5}, Vector2::down(), 10).point.y, 1.0f, 1e-4f);
    // Looks up from below. The edge has no thickness, so its peak is met at the same y = 1.
    EXPECT_NEAR(Physics2D::Raycast({0, -5}, Vector2::down() * -1, 10).point.y, 1.0f, 1e-4f);
    Rigidbody2D* box = BodyBox("Box", {3, 3}, {0.5f, 0.5f});
    box->SetFreezeRotation(true);
    auto* capsule = Place("Capsule", {20, 0})->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, 3});
    w.StepSeconds(0.5);
    EXPECT_GT(box->position().y, 0.3f); // resting (or sliding) on the edge, not through it
    // The upper cap's centre is at y = 1.5 - 0.5 = 1. At 0.45 to the side the arc is still
    // sqrt(0.25 - 0.2025), about 0.218, above it.
    EXPECT_NEAR(Physics2D::Raycast({20.45f, 5}, Vector2::down(), 10).point.y, 1.0f + std::sqrt(0.25f - 0.2025f), 1e-3f);
    EXPECT_NEAR(Physics2D::Raycast({20, 5}, Vector2::down(), 10).point.y, 1.5f, 1e-4f);
}

TEST_F(PhysicsShapeTest, AShapeTooSmallToSimulateIsLeftOutWithAWarning) {
    // Has to be in place before StaticBox sets the flat size, so as not to miss the warning.
    LogCapture log;
    BoxCollider2D* flat = StaticBox("Flat", {0, 0}, {0, 1});
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Collider2D on 'Flat': 1 piece(s) too small or flat to simulate are left out"));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), nullptr);
    flat->SetSize({1, 1});
    // A usable size brings the same collider back without a step.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), flat);
}
