/*
 * Steps an animator through a small arm controller and checks which state it is in and when its
 * events fire. The tests set parameters, advance the world in steps of 0.02 s, and read the state
 * name and the events a listener on the same object has collected. The last test needs no world:
 * it hands broken documents to the controller's parser and checks the error line.
 */
#include "engine/animation/animation_event.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// An arm: idle, a throw that releases the grenade at 0.3 s and returns by exit time, a loop of
// shooting while "Shooting" is held, and death from any state.
const char* kArm = R"({
  "name": "arm",
  "parameters": [{"name":"Shooting","type":"bool"}, {"name":"ThrowGrenade","type":"trigger"},
                 {"name":"Dead","type":"trigger"}, {"name":"Speed","type":"float"}],
  "defaultState": "Idle",
  "states": [
    {"name":"Idle","length":1,"loop":true,"transitions":[
      {"to":"Throw","conditions":[{"parameter":"ThrowGrenade"}]},
      {"to":"Shoot","conditions":[{"parameter":"Shooting","mode":"if"}]}]},
    {"name":"Throw","length":0.5,"events":[{"time":0.3,"name":"ThrowGrenade"}],"transitions":[
      {"to":"Idle","hasExitTime":true,"exitTime":1}]},
    {"name":"Shoot","length":0.2,"loop":true,"events":[{"time":0.1,"name":"Flash"}],"transitions":[
      {"to":"Idle","conditions":[{"parameter":"Shooting","mode":"ifnot"}]}]},
    {"name":"Dead","length":1}
  ],
  "anyState": [{"to":"Dead","conditions":[{"parameter":"Dead"}]}]
})";

// Sits beside the animator on the same object and keeps the event names in order of arrival.
class Listener : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = GameObject::Create("arm");
        animator = go->AddComponent<Animator>();
        listener = go->AddComponent<Listener>();
        animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(kArm), "arm"));
        // One step passes with no parameter set, so the tests start from a controller that is
        // already running.
        w.Step();
    }
    // Built before `SetUp` runs, so the objects created there have a world to live in.
    Testing::TestWorld w;
    Animator* animator;
    Listener* listener;
};

} // namespace

TEST_F(AnimatorTest, TriggerStartsTheThrowWhoseEventFiresAtItsTimeThenExitsToIdle) {
    animator->SetTrigger("ThrowGrenade");
    // The step that takes the transition already counts toward the new state: 1+13 steps make 0.28
    // s, and the next one reaches the event at 0.30 s.
    w.Step();
    EXPECT_EQ(animator->currentStateName(), "Throw");
    w.Step(13); // 0.28 s into the throw
    EXPECT_TRUE(listener->events.empty());
    w.Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"ThrowGrenade"}));
    // 26 steps in all make 0.52 s, past the 0.5 s length that an exit time of 1 stands for.
    w.Step(11);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(listener->events.size(), 1u); // the trigger was consumed: no second throw
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventEveryPassAndBoolsHoldTheState) {
    animator->SetBool("Shooting", true);
    w.Step(1);
    EXPECT_EQ(animator->currentStateName(), "Shoot");
    w.Step(50); // one second: five passes of 0.2 s
    // The event lies 0.1 s into each pass, so it fires at 0.1, 0.3, 0.5, 0.7 and 0.9 s; the next
    // would come at 1.1 s.
    EXPECT_EQ(listener->events.size(), 5u);
    animator->SetBool("Shooting", false);
    // The way back has a condition but no exit time, so one step is enough and the pass is not
    // played out.
    w.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionWinsAndDoesNotReenterItself) {
    animator->SetBool("Shooting", true);
    w.Step();
    // Shoot has no transition to Dead of its own, so the move has to come from the any-state list.
    animator->SetTrigger("Dead");
    w.Step();
    EXPECT_EQ(animator->currentStateName(), "Dead");
    animator->SetTrigger("Dead");
    w.Step(5);
    EXPECT_EQ(animator->currentStateName(), "Dead");
    // A state entered again on every step would stay near 0.02 s.
    EXPECT_GT(animator->stateTime(), 0.05f); // not restarted
}

TEST_F(AnimatorTest, ReenablingStartsOverAndUnknownParametersWarn) {
    animator->SetBool("Shooting", true);
    w.Step();
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    // No step lies between switching on and this check, so the state and the parameters are reset
    // by the switch itself.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Shooting"));
    LogCapture log;
    animator->SetBool("Nope", true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator parameter 'Nope' does not exist"), 1);
}

TEST(AnimatorController, InvalidDocumentsNameTheSourceAndTheFault) {
    struct Case {
        const char* document;
        const char* fault;
    };
    // Each document is valid JSON with a single fault. 1e38 would even fit in a float, so only the
    // explicit range refuses it.
    const Case cases[] = {
        {R"({"states":[{"name":"A","transitions":[{"to":"B"}]}]})", "transition to unknown state \"B\""},
        // A loop this short once hung the frame: its event walk added 1.0 to a float too large to change.
        {R"({"states":[{"name":"A","length":1e-9,"loop":true,"events":[{"time":5e-10,"name":"E"}]}]})",
         "state \"A\" lasts less than a millisecond"},
        {R"({"states":[{"name":"A","length":1e300}]})", "\"length\" must be a number from 0 to 100000"},
        {R"({"states":[{"name":"A","speed":1e38}]})", "\"speed\" must be a number from -100 to 100"},
        {R"({"states":[{"name":"A","events":[{"name":"E"}]}]})", "an event of state \"A\" has no time"},
        {R"({"parameters":[{"name":"P","type":"float","default":"x"}],"states":[{"name":"A"}]})",
         "\"default\" must be a number from -100000 to 100000"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(c.document), "Anim/broken.json"), nullptr)
            << c.fault;
        // `Count` is given the full line, so the source name and the fault are checked together.
        EXPECT_EQ(
            log.Count(LogLevel::Error, std::string("Animator controller Anim/broken.json is invalid: ") + c.fault), 1)
            << c.fault << "\n got: " << (log.Entries().empty() ? "" : log.Entries().back().text);
    }
}
