/*
 * Places colliders at known coordinates and checks what rays, overlaps, shape casts and
 * closest-point calls return for them. Expected values follow from the geometry, so a change to a
 * position or size in a scene changes the numbers below it. Queries that return many results write
 * into an array the test supplies and give back the count, and entries past that count mean
 * nothing. The later tests change the scene between queries, by layer, activity, size or position,
 * to show that no outdated collider is found.
 */
#include "engine/core/log.h"
#include "physics_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

using namespace Engine;
using namespace PhysicsScene;

namespace {

class PhysicsQueryTest : public ::testing::Test {
protected:
    Testing::TestWorld w;
    int ground = LayerMask::GetMask({"Ground"});
};

} // namespace

TEST_F(PhysicsQueryTest, GroundRaysHitALedgeUpToItsEdgeAndMissJustBeyond) {
    StaticBox("Ledge", {0, -0.5f}, {4, 1}); // top at y = 0, right edge at x = 2
    struct Case {
        Vector2 origin;
        bool hits;
    };
    const Case cases[] = {
        {{1.99f, 0.05f}, true}, // the inner ray of a fighter standing on the edge
        {{2.01f, 0.05f}, false},
        {{0.0f, 0.11f}, false}, // 0.1 long: the floor is just out of reach
    };
    // The first ray starts 0.05 above the ledge and is 0.1 long, so it hits at distance 0.05,
    // which is the fraction 0.05 / 0.1 = 0.5.
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, Vector2::down(), 0.1f, ground);
        EXPECT_EQ(static_cast<bool>(hit), c.hits) << c.origin.x << ", " << c.origin.y;
        if (!hit) continue;
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
        EXPECT_NEAR(hit.distance, 0.05f, 1e-5f);
        EXPECT_NEAR(hit.fraction, 0.5f, 1e-4f);
        EXPECT_EQ(hit.collider->name(), "Ledge");
        EXPECT_EQ(hit.transform()->gameObject()->name(), "Ledge");
    }
}

TEST_F(PhysicsQueryTest, LayerMasksAndTheTriggerSettingChooseWhatIsSeen) {
    StaticBox("Wall", {3, 0}, {1, 4}, "Ground");
    Rigidbody2D* fighter = BodyBox("Fighter", {1.5f, 0}, {0.5f, 1}, "Role");
    fighter->SetGravityScale(0);
    // Along the ray the near faces come at x = 0.7 (Area), 1.25 (Fighter) and 2.5 (Wall). Each
    // case expects the nearest one that its mask and trigger setting let through.
    TriggerBox("Area", {0.8f, 0}, {0.2f, 4});
    w.Step();
    struct Case {
        int mask;
        bool triggers;
        const char* first;
    };
    const Case cases[] = {
        {LayerMask::kAll, true, "Area"},
        {LayerMask::kAll, false, "Fighter"},
        {LayerMask::GetMask({"Ground"}), true, "Wall"},
        {LayerMask::GetMask({"Role", "Ground"}), true, "Fighter"},
        {LayerMask::GetMask({"Item"}), true, nullptr},
    };
    for (const Case& c : cases) {
        Physics2D::SetQueriesHitTriggers(c.triggers);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, Vector2::right(), 10, c.mask);
        EXPECT_EQ(hit ? hit.collider->name() : "", c.first ? c.first : "") << c.mask << " " << c.triggers;
    }
    // The setting outlasts the call that made it, so it is put back for what follows.
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2.4f, 0}, ground)); // stops short of the wall
    EXPECT_TRUE(Physics2D::Linecast({0, 0}, {2.6f, 0}, ground));
}

TEST_F(PhysicsQueryTest, AllHitsComeNearestFirstOncePerColliderAndCapped) {
    // Created from far to near, Post0 at x = 4 down to Post3 at x = 1, so that an answer in
    // creation order would fail.
    for (int i = 0; i < 4; ++i) StaticBox("Post" + std::to_string(i), {4.0f - i, 0}, {0.2f, 2});
    GameObject* fighter = Place("Fighter", {6, 0}, "Role");
    fighter->AddComponent<CapsuleCollider2D>()->SetSize({0.5f, 3}); // a capsule is three pieces
    std::array<RaycastHit2D, 8> hits;
    int n = Physics2D::RaycastAll({0, 0}, Vector2::right(), 10, LayerMask::kAll, hits);
    ASSERT_EQ(n, 5);
    const char* expected[] = {"Post3", "Post2", "Post1", "Post0", "Fighter"};
    for (int i = 0; i < n; ++i) EXPECT_EQ(hits[i].collider->name(), expected[i]);
    EXPECT_NEAR(hits[4].point.x, 5.75f, 1e-4f);

    // The size of the array is the limit. With room for two, the two nearest are kept and not the
    // first two created.
    std::array<RaycastHit2D, 2> two;
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, Vector2::right(), 10, LayerMask::kAll, two), 2);
    EXPECT_EQ(two[1].collider->name(), "Post2");
}

TEST_F(PhysicsQueryTest, ARayThatStartsInsideAColliderReportsItAtDistanceZero) {
    StaticBox("Crate", {0, 0}, {2, 2});
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0}, Vector2::right(), 5);
    ASSERT_TRUE(hit);
    // The ray has not travelled, so the point is its origin and the normal is its direction
    // reversed, not that of a face.
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, (Vector2{0.5f, 0}));
    EXPECT_EQ(hit.normal, (Vector2{-1, 0}));
    // With this off the collider around the origin is skipped, even where the ray leaves it.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 0}, Vector2::right(), 5));
}

TEST_F(PhysicsQueryTest, OverlapsFindCollidersInCreationOrder) {
    StaticBox("A", {0, 0}, {1, 1});
    StaticBox("B", {2, 0}, {1, 1}, "Role");
    StaticBox("C", {10, 0}, {1, 1});
    std::array<Collider2D*, 4> found{};
    // The circle reaches from x = 0.4 to 1.6 and so cuts into A, which ends at 0.5, and B, which
    // begins at 1.5. With radius 0.4 it reaches only from 0.6 to 1.4 and touches neither.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1, 0}, 0.6f, LayerMask::kAll, found), 2);
    EXPECT_EQ(found[0]->name(), "A");
    EXPECT_EQ(found[1]->name(), "B");
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.6f, LayerMask::GetMask({"Role"}))->name(), "B");
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.4f), nullptr);
    // A and B both overlap this box; the single form gives the one created first.
    EXPECT_EQ(Physics2D::OverlapBox({1, 0}, {1.2f, 0.2f}, 0)->name(), "A");
    EXPECT_EQ(Physics2D::OverlapBox({1, 0}, {1.2f, 0.2f}, 90), nullptr); // turned upright it fits between
    // Spans x = -1 to 11, which takes in all three.
    EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {12, 1}, 0, LayerMask::kAll, found), 3);
}

TEST_F(PhysicsQueryTest, ShapeCastsReportWhereTheShapeFirstTouches) {
    StaticBox("Wall", {5, 0}, {1, 4}); // face at x = 4.5
    RaycastHit2D circle = Physics2D::CircleCast({0, 0}, 0.5f, Vector2::right(), 10);
    ASSERT_TRUE(circle);
    // The distance is how far the shape's centre travels: 4.5 - 0.5 for the circle, 4.5 - 1 for
    // the box, and 4.5 - 0.5 once the box is turned and only half as wide along the ray.
    EXPECT_NEAR(circle.distance, 4.0f, 0.02f);
    EXPECT_NEAR(circle.point.x, 4.5f, 0.02f);
    EXPECT_NEAR(circle.normal.x, -1.0f, 1e-4f);
    RaycastHit2D box = Physics2D::BoxCast({0, 0}, {2, 1}, 0, Vector2::right(), 10);
    EXPECT_NEAR(box.distance, 3.5f, 0.02f);
    RaycastHit2D turned = Physics2D::BoxCast({0, 0}, {2, 1}, 90, Vector2::right(), 10);
    EXPECT_NEAR(turned.distance, 4.0f, 0.02f);
    // This circle spans y = 2.5 to 3.5 and passes over the wall, whose top is at 2.
    EXPECT_FALSE(Physics2D::CircleCast({0, 3}, 0.5f, Vector2::right(), 10));
}

TEST_F(PhysicsQueryTest, ACastOfDistanceZeroIsABlastRadiusWithPoints) {
    // A blast at the origin with radius 3: two fighters in reach, one out, the blast's own crate
    // under it reported with its centre.
    std::array<Vector2, 3> fighters = {Vector2{2, 0}, Vector2{-1, 2}, Vector2{5, 0}};
    for (size_t i = 0; i < fighters.size(); ++i) {
        GameObject* go = Place("Fighter" + std::to_string(i), fighters[i], "Role");
        go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    }
    StaticBox("Crate", {0, 0}, {0.5f, 0.5f});
    std::array<RaycastHit2D, 15> hits;
    // Without travel the cast tests what the circle covers where it stands. The fighters' nearest
    // points are 1.5, about 1.74 and 4.5 from the centre, so a radius of 3 takes the first two.
    int n = Physics2D::CircleCastAll({0, 0}, 3, Vector2::zero(), 0, LayerMask::GetMask({"Role"}), hits);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider->name(), "Fighter0");
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-3f);
    // The normal points from the fighter back towards the blast.
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hits[1].point.magnitude(), std::sqrt(5.0f) - 0.5f, 1e-3f);
    EXPECT_EQ(hits[0].distance, 0.0f);
    RaycastHit2D under = Physics2D::CircleCast({0, 0}, 3, Vector2::zero(), 0, LayerMask::GetMask({"Default"}));
    EXPECT_EQ(under.point, Vector2::zero());
    // A bite box without travel.
    EXPECT_EQ(Physics2D::BoxCastAll({2, 0}, {1, 1}, 0, Vector2::right(), 0, LayerMask::GetMask({"Role"}), hits), 1);
}

TEST_F(PhysicsQueryTest, MasksSeeLayerChangesAndNewCollidersAtOnce) {
    BoxCollider2D* crate = StaticBox("Crate", {3, 0}, {1, 1}, "Ground");
    const int role = LayerMask::GetMask({"Role"});
    auto first = [](int mask) {
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, Vector2::right(), 10, mask);
        return hit ? hit.collider->name() : std::string();
    };
    EXPECT_EQ(first(ground), "Crate");
    crate->gameObject()->SetLayer(LayerMask::NameToLayer("Role")); // no step in between
    EXPECT_EQ(first(ground), "");
    EXPECT_EQ(first(role), "Crate");
    // Stands in front of the crate, so the ray must meet it first although no step has run since
    // it was made.
    StaticBox("Post", {2, 0}, {0.2f, 1}, "Role");
    EXPECT_EQ(first(role), "Post");
    crate->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.2f, role), nullptr);
    GameObject::Destroy(w.world().FindByName("Post"));
    EXPECT_EQ(first(LayerMask::kAll), "");
}

TEST_F(PhysicsQueryTest, ABlastReportsACapsuleOnceThoughSeveralPiecesAreInReach) {
    GameObject* fighter = Place("Fighter", {0, 0}, "Role");
    fighter->AddComponent<CapsuleCollider2D>()->SetSize({0.6f, 2}); // three pieces, all within 3 m
    // Its nearest face is at x = -1.75, more than 3.7 from the blast, so the capsule is the only
    // hit.
    StaticBox("Crate", {-2, 0}, {0.5f, 0.5f}, "Role");
    std::array<RaycastHit2D, 4> hits;
    int n = Physics2D::CircleCastAll({2, 0.2f}, 3, Vector2::zero(), 0, LayerMask::GetMask({"Role"}), hits);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider->name(), "Fighter");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[0].point.x, 0.3f, 0.03f); // on the side facing the blast
    EXPECT_LT(std::fabs(hits[0].point.y), 1.0f);
}

TEST_F(PhysicsQueryTest, ClosestPointOfAColliderAndOfABody) {
    Rigidbody2D* crate = BodyBox("Crate", {0, 0}, {2, 2});
    GameObject* lid = GameObject::Create("Lid", crate->transform());
    lid->transform()->SetLocalPosition({0, 1.5f, 0});
    lid->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->ClosestPoint({5, 0}), (Vector2{1, 0}));
    // A point inside the collider is its own closest point.
    EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->ClosestPoint({0.5f, 0.5f}), (Vector2{0.5f, 0.5f}));
    // The body's answer is the best over its colliders, the child's included.
    Vector2 top = crate->ClosestPoint({0, 5});
    EXPECT_NEAR(top.y, 2.0f, 1e-3f); // the lid's top, nearer than the box's
    // From here the box is 4 away and the lid about 4.7, so the answer comes from the box.
    EXPECT_NEAR(crate->ClosestPoint({5, 0}).x, 1.0f, 1e-3f);
}

TEST_F(PhysicsQueryTest, BadQueriesFindNothingAndSaySo) {
    StaticBox("Crate", {0, 0}, {2, 2});
    LogCapture log;
    EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, Vector2::right(), 5));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, Vector2::right(), -1));
    EXPECT_FALSE(Physics2D::Linecast({-5, 0}, {-5, 0})); // no length, starts outside
    EXPECT_TRUE(Physics2D::Linecast({0, 0}, {0, 0}));    // no length, starts inside
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0, Vector2::right(), 5));
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {0, 1}, 0), nullptr);
    // The NaN origin, the negative distance, the zero radius and the zero width make the four
    // errors. The linecasts without length are valid queries and log none.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Physics2D"), 4);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Physics2D::CircleCast: the shape has no size or is not finite"));
}

TEST_F(PhysicsQueryTest, QueriesSeePiecesRemadeMovedOrPutAwayAtOnce) {
    // Along one ray: a post, a crate on a body, a gate, an area, a pill whose pieces get remade.
    StaticBox("Post", {2, 0}, {0.2f, 2});
    Rigidbody2D* crate = BodyBox("Crate", {4, 0}, {1, 1}, "Role");
    crate->SetGravityScale(0);
    BoxCollider2D* gate = StaticBox("Gate", {6, 0}, {0.2f, 2});
    TriggerBox("Area", {8, 0}, {0.5f, 2});
    auto* pill = Place("Pill", {10, 0}, "Role")->AddComponent<CapsuleCollider2D>();
    pill->SetSize({1, 1}); // one circle
    auto* crateBox = crate->GetComponent<BoxCollider2D>();
    w.Step();
    // The changes add up: each case starts from the scene that the one before it left, so rows
    // cannot be reordered or removed on their own.
    struct Case {
        const char* change;
        std::function<void()> apply;
        // Names joined by spaces: the ray's hits with triggers and without, and the solids an
        // overlap over the whole line finds (in creation order).
        const char* withTriggers;
        const char* solidsOnly;
        const char* overlap;
    };
    const Case cases[] = {
        {"as built", [] {}, "Post Crate Gate Area Pill", "Post Crate Gate Pill", "Post Crate Gate Pill"},
        {"gate turned trigger", [&] { gate->SetTrigger(true); }, "Post Crate Gate Area Pill", "Post Crate Pill",
         "Post Crate Pill"},
        {"gate solid again", [&] { gate->SetTrigger(false); }, "Post Crate Gate Area Pill", "Post Crate Gate Pill",
         "Post Crate Gate Pill"},
        // Three pieces now, made anew: the old ones must not be looked at.
        {"pill stretched",
         [&] {
             pill->SetSize({0.5f, 3});
         },
         "Post Crate Gate Area Pill", "Post Crate Gate Pill", "Post Crate Gate Pill"},
        {"pill moved before the area",
         [&] {
             pill->transform()->SetPosition({7, 0});
             w.Step();
         },
         "Post Crate Gate Pill Area", "Post Crate Gate Pill", "Post Crate Gate Pill"},
        {"crate carried away",
         [&] {
             // At x = 12 the crate lies beyond the area and becomes the ray's last hit, but the
             // overlap goes by creation order and still lists it second.
             crate->transform()->SetPosition({12, 0});
             w.Step();
         },
         "Post Gate Pill Area Crate", "Post Gate Pill Crate", "Post Crate Gate Pill"},
        {"crate's body put away", [&] { crate->SetEnabled(false); }, "Post Gate Pill Area", "Post Gate Pill",
         "Post Gate Pill"},
        // Turned trigger while resting: nothing is rebuilt until its body is back.
        {"resting crate turned trigger", [&] { crateBox->SetTrigger(true); }, "Post Gate Pill Area", "Post Gate Pill",
         "Post Gate Pill"},
        {"crate's body back", [&] { crate->SetEnabled(true); }, "Post Gate Pill Area Crate", "Post Gate Pill",
         "Post Gate Pill"},
        {"post destroyed", [&] { GameObject::Destroy(w.world().FindByName("Post")); }, "Gate Pill Area Crate",
         "Gate Pill", "Gate Pill"},
    };
    // Takes the count separately because only the first n entries belong to the latest query;
    // those behind them may be left from an earlier one.
    auto join = [](auto&& items, int n) {
        std::string joined;
        for (int i = 0; i < n; ++i) joined += (i ? " " : "") + items[i]->name();
        return joined;
    };
    std::array<RaycastHit2D, 8> hits;
    std::array<Collider2D*, 8> found{};
    std::array<Collider2D*, 8> hitColliders{};
    auto ray = [&] {
        int n = Physics2D::RaycastAll({0, 0}, Vector2::right(), 20, LayerMask::kAll, hits);
        // Copied out so that join can treat ray hits and overlap results alike.
        for (int i = 0; i < n; ++i) hitColliders[i] = hits[i].collider;
        return join(hitColliders, n);
    };
    for (const Case& c : cases) {
        c.apply();
        Physics2D::SetQueriesHitTriggers(true);
        EXPECT_EQ(ray(), c.withTriggers) << c.change;
        Physics2D::SetQueriesHitTriggers(false);
        EXPECT_EQ(ray(), c.solidsOnly) << c.change;
        // Spans x = 0 to 20, the whole length of the ray. It runs with triggers still switched
        // off, hence solids only.
        int n = Physics2D::OverlapBoxAll({10, 0}, {20, 0.1f}, 0, LayerMask::kAll, found);
        EXPECT_EQ(join(found, n), c.overlap) << c.change;
    }
    Physics2D::SetQueriesHitTriggers(true);
}

TEST_F(PhysicsQueryTest, CollidersMovedByHandAreFoundWhereTheyWentAfterTheStep) {
    // A crate on its own body, and a post with no body (Box2D never moves its box itself).
    Rigidbody2D* crate = BodyBox("Crate", {0, 0}, {1, 1}, "Role");
    // Gravity would pull the crate away from the spot it was put on during the step.
    crate->SetGravityScale(0);
    Collider2D* post = StaticBox("Post", {0, 10}, {1, 1}, "Role");
    w.Step();
    const int role = LayerMask::GetMask({"Role"});
    struct Case {
        Collider2D* moved;
        Vector2 to;
        bool jump; // farther than a walk goes in a step
    };
    Collider2D* crateBox = crate->GetComponent<BoxCollider2D>();
    // Targets are absolute, and each move starts where the last one left that collider: the
    // crate's jump goes from (0.3, 0.2) to (6, 4).
    const Case cases[] = {
        {crateBox, {0.1f, 0}, false},  {crateBox, {0.3f, 0.2f}, false}, {crateBox, {6, 4}, true},
        {crateBox, {6.05f, 4}, false}, {post, {0.1f, 10}, false},       {post, {-6, 12}, true},
    };
    for (const Case& c : cases) {
        Vector3 from = c.moved->transform()->position();
        c.moved->transform()->SetPosition(c.to);
        w.Step();
        EXPECT_EQ(Physics2D::OverlapCircle(c.to, 0.1f, role), c.moved) << c.moved->name() << " " << c.to.x;
        // After a short move the 1 x 1 box still covers its old centre, so only a jump has to
        // leave that place empty.
        if (c.jump) {
            EXPECT_EQ(Physics2D::OverlapCircle({from.x, from.y}, 0.1f, role), nullptr) << c.moved->name();
        }
    }
}
