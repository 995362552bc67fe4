/*
 * Checks when coroutine routines owned by a component start, wait, resume and stop. Sequencer's
 * routines push a number into steps as they pass each point, and the tests step the world by 0.02
 * s a frame and compare that list. RoutineHandle tells whether a routine is still running.
 */
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

class Sequencer : public Component {
public:
    std::vector<int> steps;
    bool flag = false;

    Routine Timed() {
        steps.push_back(1);
        co_await WaitForSeconds{0.1f};
        steps.push_back(2);
        co_await NextFrame{};
        steps.push_back(3);
        // The lambda reads the member through this, so the test can release the wait by setting
        // flag between steps.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back(4);
    }
    Routine Child() {
        co_await WaitForSeconds{0.05f};
        steps.push_back(10);
    }
    Routine Parent() {
        co_await Child();
        steps.push_back(11);
    }
    Routine Real() {
        co_await WaitForSecondsRealtime{0.1f};
        steps.push_back(20);
    }
    Routine Owning(std::shared_ptr<bool> go) {
        WaitUntil ready{[go] { return *go; }}; // a named local, never a temporary: see WaitUntil
        co_await std::move(ready);
        steps.push_back(40);
    }
    /// The frame of each step, started from Update.
    Routine EachFrame() {
        for (int i = 0; i < 3; ++i) {
            steps.push_back(static_cast<int>(Time::frameCount()));
            co_await NextFrame{};
        }
    }
    void Update() override {
        if (!startInUpdate) return;
        // Cleared before starting, so that later updates do not start the routine again.
        startInUpdate = false;
        StartRoutine(EachFrame());
    }
    bool startInUpdate = false;

    Routine StopsItself() {
        steps.push_back(30);
        // Control comes back into this same coroutine, so its state has to survive until the
        // co_await below, where it stops for good.
        StopAllRoutines();
        co_await NextFrame{};
        steps.push_back(31);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Testing::TestWorld w;
    // Members are initialised in order of declaration, so the world exists before the object is
    // created.
    Sequencer* s = GameObject::Create("s")->AddComponent<Sequencer>();
};

} // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenFollowsItsWaits) {
    RoutineHandle h = s->StartRoutine(s->Timed());
    EXPECT_EQ(s->steps, (std::vector<int>{1}));
    w.Step(4); // 0.08 s
    EXPECT_EQ(s->steps.size(), 1u);
    w.Step(); // 0.10 s
    EXPECT_EQ(s->steps, (std::vector<int>{1, 2}));
    w.Step();
    EXPECT_EQ(s->steps.back(), 3);
    w.Step(3);
    EXPECT_EQ(s->steps.back(), 3);
    EXPECT_TRUE(h.IsRunning());
    s->flag = true;
    w.Step();
    EXPECT_EQ(s->steps.back(), 4);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ANextFrameWaitBegunDuringAFrameEndsInTheNextOne) {
    s->startInUpdate = true;
    w.Step(4);
    ASSERT_EQ(s->steps.size(), 3u);
    // A wait that ended in the frame it began in would record the same frame number twice.
    EXPECT_EQ(s->steps[1], s->steps[0] + 1);
    EXPECT_EQ(s->steps[2], s->steps[0] + 2);
}

TEST_F(RoutineTest, GameTimeWaitsHoldAtZeroTimeScaleButRealTimeWaitsDoNot) {
    s->StartRoutine(s->Timed());
    s->StartRoutine(s->Real());
    w.world().clock().timeScale = 0;
    // Ten steps are 0.2 s of real time, enough for the 0.1 s wait in Real, while Timed stays at
    // its first wait.
    w.Step(10);
    EXPECT_EQ(s->steps, (std::vector<int>{1, 20}));
}

TEST_F(RoutineTest, AwaitingARoutineResumesAfterTheChildEnds) {
    s->StartRoutine(s->Parent());
    w.Step(2);
    EXPECT_TRUE(s->steps.empty());
    // After two steps 0.04 s have passed; the child's 0.05 s run out in the third, and the parent
    // goes on from there.
    w.Step(2);
    EXPECT_EQ(s->steps, (std::vector<int>{10, 11}));
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwner) {
    RoutineHandle h = s->StartRoutine(s->Timed());
    GameObject::Destroy(s->gameObject());
    w.Step(10);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(w.world().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheOwnerIsDisabledAndByHandle) {
    RoutineHandle a = s->StartRoutine(s->Timed());
    s->SetEnabled(false);
    EXPECT_FALSE(a.IsRunning());
    s->SetEnabled(true);
    RoutineHandle b = s->StartRoutine(s->Timed());
    s->StopRoutine(b);
    w.Step(10);
    // One entry from each start. A third number would mean that enabling the component had resumed
    // the first routine or that the handle had not stopped the second.
    EXPECT_EQ(s->steps, (std::vector<int>{1, 1}));
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->StartRoutine(s->Timed())); // refused on an inactive object
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
    RoutineHandle h = s->StartRoutine(s->StopsItself());
    w.Step(3);
    EXPECT_EQ(s->steps, (std::vector<int>{30}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, AWaitOwningItsConditionReleasesItOnce) {
    auto go = std::make_shared<bool>(false);
    s->StartRoutine(s->Owning(go));
    // With the condition still false this step must not get past the wait.
    w.Step();
    *go = true;
    w.Step();
    EXPECT_EQ(s->steps, (std::vector<int>{40}));
    // The coroutine's parameter and the lambda's copy are both gone. A leaked copy would leave the
    // count above 1.
    EXPECT_EQ(go.use_count(), 1);
}
