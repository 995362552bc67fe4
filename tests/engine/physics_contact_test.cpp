/*
 * Builds small scenes in a test world, steps them and checks which contact callbacks reach which
 * object, in what order and with what data. The scene helpers create the colliders and bodies, a
 * ContactLog goes on the objects of interest, `w` is stepped, and the logs are compared as whole
 * lists, so a repeated callback fails just as a missing one does. A log has to be attached before
 * the contact it should record. Where a callback must change the scene, OnFirstContact runs the
 * test's action from inside it.
 */
#include "engine/physics/surface_effector2d.h"
#include "physics_scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;
using namespace PhysicsScene;

namespace {

class PhysicsContactTest : public ::testing::Test {
protected:
    Testing::TestWorld w;
};

/// Runs an action on the first callback of a kind.
struct OnFirstContact : Component {
    std::function<void(Collider2D* other)> action;
    bool done = false;
    void Run(Collider2D* other) {
        if (done) return;
        // Set before the action runs, so a callback that arrives while the action is still at work
        // cannot start it again.
        done = true;
        action(other);
    }
    void OnTriggerEnter2D(Collider2D* other) override { Run(other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Run(c.collider); }
};

} // namespace

TEST_F(PhysicsContactTest, ABodyFallingThroughATriggerEntersStaysAndLeaves) {
    // The area spans y = 4.5 to 5.5 and the body's lower edge starts at 7.75. With no floor in the
    // scene the body falls right through, so an enter and an exit are both due within the 2 s.
    auto* area = TriggerBox("JumpArea", {0, 5}, {4, 1})->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* body = BodyBox("Fighter", {0, 8}, {0.5f, 0.5f}, "Role");
    auto* fighter = body->gameObject()->AddComponent<ContactLog>();
    w.StepSeconds(2.0);
    EXPECT_EQ(area->calls, (std::vector<std::string>{"TriggerEnter:Fighter", "TriggerExit:Fighter"}));
    EXPECT_EQ(fighter->calls, (std::vector<std::string>{"TriggerEnter:JumpArea", "TriggerExit:JumpArea"}));
    EXPECT_GT(area->stays, 2);
    EXPECT_EQ(area->stays, fighter->stays);
}

TEST_F(PhysicsContactTest, KinematicAndStaticBodiesMeetInTriggers) {
    // A kinematic bullet flying into a static wall, and a fighter made kinematic inside an area.
    auto* wall = StaticBox("Wall", {3, 0}, {1, 4})->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* bullet = BodyBox("Bullet", {0, 0}, {0.2f, 0.1f}, "Bullet", RigidbodyType2D::Kinematic);
    // BodyBox makes a solid collider. With the bullet's turned into a trigger the pair overlaps
    // instead of colliding, and the solid wall still gets trigger callbacks.
    bullet->GetComponent<BoxCollider2D>()->SetTrigger(true);
    bullet->SetVelocity({20, 0});
    auto* site = TriggerBox("BombPos", {-5, 0}, {3, 3})->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* planter = BodyBox("Planter", {-5, 0}, {0.5f, 1}, "Role");
    planter->SetGravityScale(0);
    w.Step();
    // The first step has already reported the overlap. The single enter expected below means that
    // the switch neither ends the overlap nor reports it a second time.
    planter->SetBodyType(RigidbodyType2D::Kinematic);
    w.StepSeconds(0.5);
    EXPECT_EQ(wall->calls, (std::vector<std::string>{"TriggerEnter:Bullet", "TriggerExit:Bullet"})); // flew through
    EXPECT_EQ(site->calls, (std::vector<std::string>{"TriggerEnter:Planter"}));
}

TEST_F(PhysicsContactTest, LandingReportsTheContactFromBothSides) {
    auto* floor = Floor()->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* box = BodyBox("Box", {0, 2}, {1, 1});
    auto* log = box->gameObject()->AddComponent<ContactLog>();
    w.StepSeconds(1.0);
    ASSERT_EQ(log->calls, (std::vector<std::string>{"CollisionEnter:Floor"}));
    ASSERT_EQ(floor->calls, (std::vector<std::string>{"CollisionEnter:Box"}));
    const Collision2D& onBox = log->collisions[0];
    EXPECT_EQ(onBox.collider->name(), "Floor");
    EXPECT_EQ(onBox.thisRigidbody, box);
    EXPECT_EQ(onBox.rigidbody, nullptr);
    // A box landing flat touches with its two lower corners. The normal points towards the object
    // that gets the callback: up for the box, down for the floor.
    ASSERT_EQ(onBox.contactCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(onBox.contacts[i].normal.y, 1.0f, 1e-5f);
        EXPECT_NEAR(onBox.contacts[i].point.y, 0.0f, 0.02f);
    }
    EXPECT_GT(onBox.relativeVelocity.y, 4.0f); // fell about 1.5 m
    const Collision2D& onFloor = floor->collisions[0];
    EXPECT_NEAR(onFloor.contacts[0].normal.y, -1.0f, 1e-5f);
    EXPECT_EQ(onFloor.rigidbody, box);
    // Relative velocity is the other side's minus the receiver's own: 0 - (-v) = +v for the
    // falling box, and -v for the floor.
    EXPECT_NEAR(onFloor.relativeVelocity.y, -onBox.relativeVelocity.y, 1e-5f);
}

TEST_F(PhysicsContactTest, EventsReachTheColliderAndTheBodyObjectOnceEach) {
    Floor();
    Rigidbody2D* root = BodyBox("Fighter", {0, 2}, {0.2f, 0.2f}, "Role");
    auto* rootLog = root->gameObject()->AddComponent<ContactLog>();
    GameObject* feet = GameObject::Create("Feet", root->transform());
    feet->SetLayer(LayerMask::NameToLayer("Role"));
    // The capsule is 1 high and centred 0.5 below the root, so it reaches 1 below it, while the
    // root's own box ends 0.1 below. The feet therefore land first.
    feet->transform()->SetLocalPosition({0, -0.5f, 0});
    feet->AddComponent<CapsuleCollider2D>()->SetSize({0.5f, 1}); // three pieces, one collider
    auto* feetLog = feet->AddComponent<ContactLog>();
    w.StepSeconds(1.5);
    // One enter each: a contact is reported per collider and not per piece, and the body's object
    // hears of it through its child's collider.
    EXPECT_EQ(feetLog->calls, (std::vector<std::string>{"CollisionEnter:Floor"}));
    EXPECT_EQ(rootLog->calls, (std::vector<std::string>{"CollisionEnter:Floor"}));
    EXPECT_EQ(rootLog->collisions[0].thisCollider->name(), "Feet");
}

TEST_F(PhysicsContactTest, IgnoredLayerPairsFallThroughAndALayerChangeTakesEffect) {
    Floor();
    Rigidbody2D* zombie = BodyBox("Zombie", {0, 2}, {1, 1}, "Zombie");
    Rigidbody2D* fighter = BodyBox("Fighter", {0, 4}, {1, 1}, "Role"); // creatures pass through
    Rigidbody2D* grenade = BodyBox("Grenade", {5, 2}, {0.3f, 0.3f}, "NoCollision");
    w.StepSeconds(1.5);
    EXPECT_NEAR(zombie->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(fighter->position().y, 0.5f, 0.02f);
    EXPECT_LT(grenade->position().y, -1.0f);

    grenade->transform()->SetPosition({5, 2, 0});
    grenade->SetVelocity({0, 0});
    grenade->gameObject()->SetLayer(LayerMask::NameToLayer("Default"));
    Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Role"), LayerMask::NameToLayer("Zombie"), false);
    // The fighter's lower edge is now at y = 1.5, above the zombie's top at 1.0. It lands there
    // and rests at 1.0 + 0.5 = 1.5.
    fighter->transform()->SetPosition({0, 2, 0});
    w.StepSeconds(1.5);
    EXPECT_NEAR(grenade->position().y, 0.15f, 0.02f);
    EXPECT_NEAR(fighter->position().y, 1.5f, 0.05f); // now stands on the zombie
}

TEST_F(PhysicsContactTest, AColliderIgnoringALayerNeitherTouchesNorMeetsItUntilItStops) {
    // A creature's capsule and the ground: the capsule's own body stands on something else.
    auto* floorLog = Floor()->gameObject()->AddComponent<ContactLog>();
    auto* area = TriggerBox("Area", {0, 1}, {4, 2}, "Trigger");
    // Here the trigger ignores the fighter's layer, while below the fighter ignores the floor's. A
    // setting on one of the two colliders is enough to keep the pair apart.
    area->SetIgnoredLayers(LayerMask::GetMask({"Role"}));
    auto* areaLog = area->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* fighter = BodyBox("Fighter", {0, 3}, {0.5f, 1}, "Role");
    fighter->GetComponent<BoxCollider2D>()->SetIgnoredLayers(LayerMask::GetMask({"Ground"}));
    w.StepSeconds(1.0);
    EXPECT_LT(fighter->position().y, -1.0f) << "fell through the floor";
    EXPECT_TRUE(floorLog->calls.empty());
    EXPECT_TRUE(areaLog->calls.empty());

    fighter->transform()->SetPosition({0, 3, 0});
    fighter->SetVelocity({0, 0});
    fighter->GetComponent<BoxCollider2D>()->SetIgnoredLayers(0);
    area->SetIgnoredLayers(0);
    w.StepSeconds(1.0);
    EXPECT_NEAR(fighter->position().y, 0.5f, 0.02f);
    EXPECT_EQ(floorLog->calls, (std::vector<std::string>{"CollisionEnter:Fighter"}));
    EXPECT_EQ(areaLog->calls, (std::vector<std::string>{"TriggerEnter:Fighter"}));
}

TEST_F(PhysicsContactTest, ALayerThatPassesThroughStillTouches) {
    // A bomb on the floor lets fighters through but still hears them, and stops a shell.
    Floor();
    BoxCollider2D* bomb = StaticBox("Bomb", {0, 0.15f}, {0.5f, 0.3f}, "Default");
    bomb->SetPassThroughLayers(LayerMask::GetMask({"Role"}));
    auto* bombLog = bomb->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* fighter = BodyBox("Fighter", {-2, 0.6f}, {0.5f, 1}, "Role");
    fighter->SetGravityScale(0);
    // From x = -2 the fighter's front edge needs 1.5 m, about 0.375 s, to reach the bomb. The
    // shell has only 0.2 m to fall and lands first, which fixes the order in the log.
    fighter->SetVelocity({4, 0});
    Rigidbody2D* shell = BodyBox("Shell", {0, 0.6f}, {0.2f, 0.2f}, "Debris");
    w.StepSeconds(1.0);
    EXPECT_GT(fighter->position().x, 1.0f);
    EXPECT_NEAR(shell->position().y, 0.4f, 0.02f);
    EXPECT_EQ(bombLog->calls,
              (std::vector<std::string>{"CollisionEnter:Shell", "CollisionEnter:Fighter", "CollisionExit:Fighter"}));
}

TEST_F(PhysicsContactTest, CallbacksMayDestroyTheOtherObjectAndTheirOwn) {
    // These live in the test because Item and Shot are destroyed during it, and a list kept inside
    // their logs would go with them.
    std::vector<std::string> itemCalls, shotCalls;
    TriggerBox("Item", {0, 1}, {1, 1}, "Item")->gameObject()->AddComponent<ContactLog>(itemCalls);
    Rigidbody2D* picker = BodyBox("Picker", {0, 3}, {0.5f, 0.5f}, "Role");
    auto* pickerLog = picker->gameObject()->AddComponent<ContactLog>();
    // Runs once, for the item. Without that limit the picker's landing would destroy the floor
    // too.
    picker->gameObject()->AddComponent<OnFirstContact>()->action = [](Collider2D* other) {
        GameObject::Destroy(other->gameObject());
    };
    Rigidbody2D* shot = BodyBox("Shot", {5, 3}, {0.2f, 0.2f});
    shot->gameObject()->AddComponent<ContactLog>(shotCalls);
    Floor();
    shot->gameObject()->AddComponent<OnFirstContact>()->action = [shot](Collider2D*) {
        GameObject::Destroy(shot->gameObject());
    };
    auto* floorLog = GameObject::Find("Floor")->AddComponent<ContactLog>();
    w.StepSeconds(1.5);
    // The item heard of the picker first, then was destroyed: it hears no more, the picker hears
    // the exit. The shot destroyed itself in its own callback, after the floor had heard of it.
    EXPECT_EQ(itemCalls, (std::vector<std::string>{"TriggerEnter:Picker"}));
    EXPECT_EQ(pickerLog->calls,
              (std::vector<std::string>{"TriggerEnter:Item", "TriggerExit:Item", "CollisionEnter:Floor"}));
    EXPECT_EQ(shotCalls, (std::vector<std::string>{"CollisionEnter:Floor"}));
    // The picker's lower edge starts at y = 2.75 and the shot's at 2.9, so the picker lands first.
    // Destroying the shot still gives the floor its exit.
    EXPECT_EQ(floorLog->calls,
              (std::vector<std::string>{"CollisionEnter:Picker", "CollisionEnter:Shot", "CollisionExit:Shot"}));
    EXPECT_EQ(GameObject::Find("Shot"), nullptr);
}

TEST_F(PhysicsContactTest, CallbacksMayCreateBodiesAndDeactivateObjects) {
    Floor();
    Rigidbody2D* box = BodyBox("Box", {0, 1}, {0.5f, 0.5f});
    auto* spawner = box->gameObject()->AddComponent<OnFirstContact>();
    // Filled in by the callback. It stays null if no contact comes, which the ASSERT below catches
    // before it is used.
    Rigidbody2D* spawned = nullptr;
    spawner->action = [&](Collider2D*) {
        spawned = BodyBox("Spawned", {3, 1}, {0.5f, 0.5f});
        box->gameObject()->SetActive(false); // back to a pool
    };
    auto* floorLog = GameObject::Find("Floor")->AddComponent<ContactLog>();
    w.StepSeconds(1.0);
    ASSERT_NE(spawned, nullptr);
    EXPECT_NEAR(spawned->position().y, 0.25f, 0.02f);
    EXPECT_EQ(floorLog->calls,
              (std::vector<std::string>{"CollisionEnter:Box", "CollisionExit:Box", "CollisionEnter:Spawned"}));

    // Deactivating outside any callback ends the contacts at once.
    spawned->gameObject()->SetActive(false);
    // No step has run since the deactivation, so the exit must have been sent from within
    // SetActive.
    EXPECT_EQ(floorLog->calls.back(), "CollisionExit:Spawned");
    // Half the box's height, so it touches the floor as soon as it is active. Its OnFirstContact
    // has already run and will not put it away again.
    box->transform()->SetPosition({0, 0.25f, 0});
    box->gameObject()->SetActive(true);
    w.Step(2);
    EXPECT_EQ(floorLog->calls.back(), "CollisionEnter:Box");
}

TEST_F(PhysicsContactTest, DisablingATriggerEndsItsOverlapsForBothSides) {
    auto* area = TriggerBox("Area", {0, 0}, {4, 4});
    auto* areaLog = area->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* zombie = BodyBox("Zombie", {0, 0}, {1, 1}, "Zombie");
    zombie->SetGravityScale(0);
    auto* zombieLog = zombie->gameObject()->AddComponent<ContactLog>();
    w.Step(2);
    zombie->GetComponent<BoxCollider2D>()->SetEnabled(false); // rising out of the ground
    // Read without a step in between: both exits are sent by SetEnabled itself.
    EXPECT_EQ(areaLog->calls, (std::vector<std::string>{"TriggerEnter:Zombie", "TriggerExit:Zombie"}));
    EXPECT_EQ(zombieLog->calls, (std::vector<std::string>{"TriggerEnter:Area", "TriggerExit:Area"}));
    zombie->GetComponent<BoxCollider2D>()->SetEnabled(true);
    w.Step();
    EXPECT_EQ(zombieLog->calls.back(), "TriggerEnter:Area");
}

TEST_F(PhysicsContactTest, AConveyorCarriesWhatRestsOnIt) {
    BoxCollider2D* belt = StaticBox("Belt", {0, -0.5f}, {20, 1});
    auto* effector = belt->gameObject()->AddComponent<SurfaceEffector2D>();
    Rigidbody2D* box = BodyBox("Box", {0, 0.5f}, {1, 1});
    // The belt drags at the box's lower face; with its rotation locked the box cannot tip over.
    box->SetFreezeRotation(true);
    w.StepSeconds(0.5);
    EXPECT_NEAR(box->position().x, 0.0f, 1e-3f);
    effector->SetSpeed(2);
    w.StepSeconds(0.5);
    EXPECT_NEAR(box->velocity().x, 2.0f, 0.05f);
    effector->SetEnabled(false);
    w.StepSeconds(1.0);
    EXPECT_NEAR(box->velocity().x, 0.0f, 0.05f);
}
