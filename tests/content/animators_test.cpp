/*
 * Drives the shipped animator state machines by their parameters alone, without the fighters or
 * zombies that normally set them, and checks the state reached and the events sent. A small
 * harness puts an animator and an event recorder on one object in its own world. Parameters are
 * set first and take effect as time is stepped, so the waits between them are part of what is
 * tested.
 */
#include "content/animator_library.h"
#include "engine/animation/animation_event.h"
#include "engine/animation/animator.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Records the animation events of its object.
class EventLog : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    // Stores a copy as a string, because the view may not outlive the call.
    void OnAnimationEvent(std::string_view eventName) override { events.emplace_back(eventName); }
    std::vector<std::string> events;
};

/// An animator running one of the shipped state machines.
struct Machine {
    explicit Machine(const char* name) {
        // The library goes away when this constructor ends, so the controller has to stay valid
        // without it.
        Scrapfur::Content::AnimatorLibrary library(Engine::AssetCatalog::Of(world.world()));
        Engine::GameObject* go = Engine::GameObject::Create(name);
        animator = go->AddComponent<Engine::Animator>();
        animator->SetController(library.Get(name));
        log = go->AddComponent<EventLog>();
    }
    void Seconds(double s) { world.StepSeconds(s); }
    const std::string& state() const { return animator->currentStateName(); }

    Testing::TestWorld world;
    Engine::Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST(AnimatorsTest, EveryStateMachineReadsWithoutComplaint) {
    // Capturing starts before the library is made, so complaints from its construction are caught
    // as well.
    Engine::LogCapture log;
    Testing::TestWorld world;
    Scrapfur::Content::AnimatorLibrary library(Engine::AssetCatalog::Of(world.world()));
    for (const char* name : {"RoleLeg", "RoleArm", "Zombie", "Spring", "GunFire"}) {
        EXPECT_NE(library.Get(name), nullptr) << name;
    }
    EXPECT_EQ(library.Get("RoleArm"), library.Get("RoleArm")) << "read once, shared";
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AnimatorsTest, EveryThrowReleasesItsGrenadeOnceWhateverTheGunDoes) {
    Machine arm("RoleArm");
    // Stays true for the whole test, so the throw has to hold its state even while the gun wants
    // to fire.
    arm.animator->SetBool("Shooting", true);
    arm.animator->SetTrigger("Shoot");
    arm.Seconds(0.1);
    arm.animator->SetTrigger("ThrowGrenade");
    arm.Seconds(0.1);
    // Shots and a reload during the throw wait until the hand is free.
    arm.animator->SetTrigger("Shoot");
    arm.animator->SetTrigger("ReLoad");
    arm.animator->SetBool("InstallBomb", true);
    arm.Seconds(0.2);
    // 0.3 s after the throw was ordered: one release so far, and the arm is still in the throw
    // despite three other orders.
    EXPECT_EQ(arm.log->events, std::vector<std::string>{"ThrowGrenade"});
    EXPECT_EQ(arm.state(), "ThrowGrenade");
    // A second order during the throw gets its own release after the first.
    arm.animator->SetTrigger("ThrowGrenade");
    // Time enough for the second throw to finish. InstallBomb is a lasting flag, so it still holds
    // and decides where the arm goes next.
    arm.Seconds(1.0);
    EXPECT_EQ(arm.log->events, (std::vector<std::string>{"ThrowGrenade", "ThrowGrenade"}));
    EXPECT_EQ(arm.state(), "InstallBomb");
    arm.animator->SetBool("InstallBomb", false);
    arm.Seconds(0.1);
    // Only leaving is checked, as the state that follows is not what matters here.
    EXPECT_NE(arm.state(), "InstallBomb");
}

TEST(AnimatorsTest, DeathEndsEveryStateAndRebirthReturnsToIdle) {
    for (const char* name : {"RoleArm", "RoleLeg"}) {
        Machine m(name);
        m.animator->SetBool("IsDead", true);
        m.animator->SetTrigger("Dead");
        m.Seconds(0.1);
        EXPECT_EQ(m.state(), "Dead") << name;
        // The flag keeps the machine in Dead long after the trigger; clearing it is what lets the
        // machine return to Idle.
        m.Seconds(2);
        EXPECT_EQ(m.state(), "Dead") << name;
        m.animator->SetBool("IsDead", false);
        m.Seconds(0.1);
        EXPECT_EQ(m.state(), "Idle") << name;
    }
}

TEST(AnimatorsTest, LegsRunJumpFallAndLand) {
    Machine legs("RoleLeg");
    legs.animator->SetBool("IsRun", true);
    legs.Seconds(0.1);
    EXPECT_EQ(legs.state(), "Run");
    legs.animator->SetTrigger("Jump");
    legs.Seconds(0.04);
    EXPECT_EQ(legs.state(), "Jump");
    // The flag changes only once the jump has begun. IsRun stays true throughout, which is why
    // landing leads to Run and not to Idle.
    legs.animator->SetBool("IsGround", false);
    legs.Seconds(0.5);
    EXPECT_EQ(legs.state(), "Fall");
    legs.animator->SetBool("IsGround", true);
    legs.Seconds(0.04);
    EXPECT_EQ(legs.state(), "Run");
}

TEST(AnimatorsTest, AZombieBitesOncePerAttackUnlessItDies) {
    Machine zombie("Zombie");
    zombie.animator->SetTrigger("Attack");
    zombie.Seconds(1.2);
    EXPECT_EQ(zombie.log->events, std::vector<std::string>{"TriggerAttackDamage"});
    zombie.animator->SetTrigger("Attack");
    // Death comes 0.2 s into the second attack, before its damage event, so the count stays at the
    // one from the first attack.
    zombie.Seconds(0.2);
    zombie.animator->SetTrigger("Dead");
    zombie.Seconds(1.0);
    EXPECT_EQ(zombie.log->events.size(), 1u) << "a dying zombie does not bite";
    EXPECT_EQ(zombie.state(), "Dead");
}

TEST(AnimatorsTest, TheMuzzleFlashTakesTheShootersColourAndTheSpringBouncesEveryTime) {
    Machine flash("GunFire");
    // Blue comes twice, with red between, to show that the colour follows the flag at each shot
    // and does not stick. The flag is set before the trigger so that both are seen in the same
    // step.
    for (bool blue : {true, false, true}) {
        flash.animator->SetBool("IsBlue", blue);
        flash.animator->SetTrigger("Fire");
        flash.Seconds(0.02);
        EXPECT_EQ(flash.state(), blue ? "FireBlue" : "FireRed");
    }
    flash.Seconds(0.2);
    EXPECT_EQ(flash.state(), "Idle");

    Machine spring("Spring");
    spring.animator->SetTrigger("Spring");
    spring.Seconds(0.2);
    EXPECT_EQ(spring.state(), "Bounce");
    spring.animator->SetTrigger("Spring");
    // 0.4 s after the first trigger. The last check finds a bounce over 0.4 s after its own
    // trigger, so without a restart it would be over by now.
    spring.Seconds(0.2);
    EXPECT_EQ(spring.state(), "Bounce") << "a second landing restarts the bounce";
    spring.Seconds(0.2);
    EXPECT_EQ(spring.state(), "Idle");
}

} // namespace
