/*
 * Runs tweens and sequences against a stepped test world and checks values, callback order and
 * lifetimes. A tween is made through a Tween factory, configured by chained calls on its handle,
 * then advanced by the world's frames, which write to the target and fire the callbacks. One
 * Step() is 0.02 s, so a 0.1 s tween takes five; most expected numbers follow from that. Ends are
 * compared exactly, values on the way with a tolerance. The fixture's world and event list are
 * built afresh for each test.
 */
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/wait_for_tween.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;

namespace {

/// Stands in for sprite renderers, images, texts and canvas groups.
class Tinted : public Component, public AlphaTarget, public ColorTarget {
public:
    float alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = alpha; }
    Color color() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }

private:
    // Backs both interfaces: SetAlpha leaves red, green and blue alone, while SetColor replaces
    // alpha too, so a fade and a tint on one object write to the same value.
    Color m_Color = Color::white();
};

// Records the frame in which the awaited tween lets the routine go on; resumedFrame stays -1 while
// it is still waiting.
class Waiter : public Component {
public:
    int64_t resumedFrame = -1;
    Routine Await(TweenHandle tween) {
        co_await WaitForTween{tween};
        resumedFrame = world().clock().frameCount;
    }
};

/// Starts a 0.1 s move from its first Update.
class Spawner : public Component {
public:
    int64_t startedFrame = -1, completedFrame = -1;
    void Update() override {
        // Update runs again in later frames, so without this guard each of them would start
        // another move and overwrite the recorded frames.
        if (m_Made) return;
        m_Made = true;
        Tween::Move(transform(), {1, 0, 0}, 0.1f)
            .OnStart([this] { startedFrame = world().clock().frameCount; })
            .OnComplete([this] { completedFrame = world().clock().frameCount; });
    }

private:
    bool m_Made = false;
};

class TweenTest : public ::testing::Test {
protected:
    Transform* NewTransform(const char* name = "t") { return GameObject::Create(name)->transform(); }
    /// Time in the world's clock, to the millisecond, for timelines.
    int Ms() const { return static_cast<int>(w.clock().time * 1000.0 + 0.5); }
    // Reaching 0 shows that ended tweens have left the system's list, not merely stopped moving.
    size_t Running() { return TweenSystem::Of(w.world()).activeCount(); }

    Testing::TestWorld w;
    std::vector<std::string> events;
};

} // namespace

TEST_F(TweenTest, MoveReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    Transform* t = NewTransform();
    t->SetPosition({1, 2, 0});
    int completed = 0;
    TweenHandle move = Tween::Move(t, {3.3f, -0.7f, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(t->position(), (Vector3{1, 2, 0}));
    w.Step(2);
    // Two steps are 0.04 s of 0.1 s, so x is 1 + 2.3 * 0.4 = 1.92.
    EXPECT_NEAR(t->position().x, 1.92f, 1e-4f);
    w.Step(2);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(move.IsActive());
    w.Step();
    // Compared without a tolerance: the last update must land on the requested end itself, with no
    // rounding left over from interpolation.
    EXPECT_EQ(t->position(), (Vector3{3.3f, -0.7f, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.1f);
    // Further frames would expose a second completion or a tween that was never removed.
    w.Step(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, EachKindDrivesItsProperty) {
    Transform* mover = NewTransform();
    mover->SetParent(NewTransform("parent"));
    // The offset parent tells world space from local space: a world move to x = 12 has to end at
    // local x = 2.
    mover->parent()->SetPosition({10, 0, 0});
    Transform* local = NewTransform();
    auto* rect = GameObject::CreateUI("panel")->rectTransform();
    Transform* scaled = NewTransform();
    Transform* turned = NewTransform();
    Transform* localTurned = NewTransform();
    auto* tinted = GameObject::Create("sprite")->AddComponent<Tinted>();
    float value = 0;
    Vector2 value2;

    Tween::Move(mover, {12, 1, 0}, 0.2f);
    Tween::LocalMove(local, {0, 5, 0}, 0.2f);
    Tween::AnchorMove(rect, {40, -20}, 0.2f);
    Tween::Scale(scaled, 2.0f, 0.2f);
    Tween::RotateZ(turned, 90, 0.2f);
    Tween::LocalRotate(localTurned, {0, 0, 45}, 0.2f);
    Tween::Fade(tinted, 0.25f, 0.2f).SetEase(Ease::Linear);
    Tween::Value(2.0f, 4.0f, 0.2f, [&](float v) { value = v; });
    Tween::Value(Vector2{0, 0}, Vector2{1, 2}, 0.2f, [&](Vector2 v) { value2 = v; });
    // Five steps are 0.1 s of 0.2 s, so the fade from 1 to 0.25 stands at 1 - 0.75 * 0.5 = 0.625.
    // The linear ease is set on the fade alone, as it is the one checked halfway.
    w.Step(5);
    EXPECT_NEAR(tinted->alpha(), 0.625f, 1e-5f); // halfway, linear
    w.Step(5);

    EXPECT_EQ(mover->position(), (Vector3{12, 1, 0}));
    EXPECT_EQ(mover->localPosition(), (Vector3{2, 1, 0}));
    EXPECT_EQ(local->localPosition(), (Vector3{0, 5, 0}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{40, -20}));
    EXPECT_EQ(scaled->localScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(turned->eulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(localTurned->localEulerAngles().z, 45, 1e-3f);
    EXPECT_EQ(tinted->alpha(), 0.25f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(value2, (Vector2{1, 2}));

    // Started after the fade has finished, since both write to the same colour. The tint also
    // brings alpha back from 0.25.
    Tween::Tint(tinted, Color::red(), 0.1f);
    w.Step(5);
    EXPECT_EQ(tinted->color(), Color::red());
}

TEST_F(TweenTest, OutBackOvershootsTheEndBeforeSettlingOnIt) {
    Transform* t = NewTransform();
    t->SetLocalScale(Vector3::zero());
    float highest = 0;
    // The overshoot lies between start and end and is gone once the tween settles, so the scale is
    // sampled after each write. The peak has to pass the target by more than 9 percent.
    Tween::Scale(t, 1.0f, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] {
        highest = std::max(highest, t->localScale().x);
    });
    w.StepSeconds(1.0);
    EXPECT_GT(highest, 1.09f);
    EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndPlaysBackToTheCurrentOne) {
    Transform* t = NewTransform();
    t->SetLocalScale({2, 2, 2});
    Tween::Scale(t, 0.0f, 0.1f).From();
    // Checked before any Step: From() writes the given value at once, so the old scale is not seen
    // for a frame, and keeps the 2 it found as the end.
    EXPECT_EQ(t->localScale(), Vector3::zero());
    w.Step(5);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartReadAfterTheDelay) {
    Transform* t = NewTransform();
    Tween::Move(t, {1, 0, 0}, 0.1f).SetRelative().SetDelay(0.04f);
    w.Step();
    t->SetPosition({5, 5, 0}); // still in the delay: the start is read when it ends
    // Seven steps in all are 0.14 s, the 0.04 s delay plus the 0.1 s move. The offset is added to
    // the position set during the delay, (5, 5) + (1, 0) = (6, 5); a start read at creation would
    // have ended at (1, 0).
    w.Step(6);
    EXPECT_EQ(t->position(), (Vector3{6, 5, 0}));
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartCallback) {
    Transform* t = NewTransform();
    Tween::LocalMove(t, {1, 0, 0}, 0.1f)
        .SetDelay(0.1f)
        .SetEase(Ease::Linear)
        .OnStart([&] { events.push_back("start@" + std::to_string(Ms())); })
        .OnComplete([&] { events.push_back("complete@" + std::to_string(Ms())); });
    // At 80 ms the delay of 100 ms still holds. Three more steps reach 140 ms, which is 0.04 s
    // into the move and gives x = 0.4.
    w.Step(4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(t->localPosition().x, 0.0f);
    w.Step(3);
    EXPECT_NEAR(t->localPosition().x, 0.4f, 1e-4f);
    w.Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start@100", "complete@200"}));
    EXPECT_EQ(t->localPosition().x, 1.0f);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    const Case cases[] = {
        {2, LoopType::Restart, 10},
        {2, LoopType::Yoyo, 0},
        {3, LoopType::Yoyo, 10},
        {3, LoopType::Incremental, 30},
    };
    for (const Case& c : cases) {
        // Packs type and loop count into one number, so a failure names its case.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = -1;
        int steps = 0, completes = 0;
        Tween::Value(0.0f, 10.0f, 0.1f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        // Seven steps are 0.14 s, or 1.4 loops: the second loop is 0.4 through.
        w.Step(7);
        float atOneAndAHalf = value;
        // Runs the rest of the case, for example 3 * 0.1 - 0.14 = 0.16 s. The callbacks hold
        // references to this iteration's locals, so the tween has to be finished before the
        // iteration ends.
        w.StepSeconds(c.loops * 0.1 - 0.14);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        // At 0.4 of the second loop, Restart is at 4 again, Yoyo is on its way back at 10 - 4 = 6,
        // and Incremental has added a whole loop, 10 + 4 = 14.
        float expectedMid = c.type == LoopType::Restart ? 4 : c.type == LoopType::Yoyo ? 6 : 14;
        EXPECT_NEAR(atOneAndAHalf, expectedMid, 1e-3f);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilToldAndThenFinishTheirLoop) {
    float value = 0;
    int steps = 0, completes = 0;
    TweenHandle spin = Tween::Value(0.0f, 1.0f, 0.1f, [&](float v) { value = v; })
                           .SetLoops(-1, LoopType::Yoyo)
                           .OnStepComplete([&] { ++steps; })
                           .OnComplete([&] { ++completes; });
    // Stops in the middle of a loop: twenty are done and the next, index 20 counting from 0, is
    // even and so runs forward. Complete() therefore ends at 1; an odd loop would run back towards
    // 0.
    w.StepSeconds(2.05);
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_EQ(spin.Duration(), std::numeric_limits<float>::infinity());
    spin.Complete(); // in loop 20, a forward leg
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, ATweenMadeDuringUpdateStartsThatFrameAndRunsItsFullDuration) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    w.Step(10);
    EXPECT_EQ(spawner->startedFrame, 2); // the frame of its first Update
    // Five frames after the start, the full 0.1 s. If the frame that made the tween also counted
    // as elapsed time, it would finish in frame 6.
    EXPECT_EQ(spawner->completedFrame, 7);
}

// With no time to interpolate over, a single step still has to write the end value and fire
// OnComplete once.
TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    Transform* t = NewTransform();
    int completes = 0;
    Tween::Move(t, {4, 0, 0}, 0).OnComplete([&] { ++completes; });
    w.Step();
    EXPECT_EQ(t->position().x, 4.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, PauseHoldsPlayResumesRestartReplaysFromTheStart) {
    Transform* t = NewTransform();
    int starts = 0;
    TweenHandle move = Tween::LocalMove(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    w.Step(2);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    w.Step(5);
    EXPECT_NEAR(t->localPosition().x, 0.4f, 1e-4f);
    move.Play();
    w.Step();
    // Only one step is added to the earlier two, 0.06 s of 0.1 s: the five paused frames are not
    // caught up on.
    EXPECT_NEAR(t->localPosition().x, 0.6f, 1e-4f);
    move.Restart();
    // Restart() puts the start value back at once, before the next frame, and the replay fires
    // OnStart a second time.
    EXPECT_EQ(t->localPosition().x, 0.0f);
    w.Step(5);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileNormalOnesHold) {
    Transform* popup = NewTransform();
    Transform* world = NewTransform();
    Tween::Scale(popup, 3.0f, 0.1f).SetUnscaledTime();
    Tween::Scale(world, 3.0f, 0.1f);
    w.world().clock().timeScale = 0;
    w.Step(5);
    EXPECT_EQ(popup->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(world->localScale(), Vector3::one());
    w.world().clock().timeScale = 1;
    // The scaled tween needs its full five steps from here, since the frames at time scale zero
    // gave it no progress.
    w.Step(5);
    EXPECT_EQ(world->localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    Transform* t = NewTransform();
    int completes = 0, kills = 0;
    // Losing the target counts as a kill: OnKill fires once, OnComplete does not.
    TweenHandle move = Tween::Move(t, {1, 0, 0}, 0.1f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    w.Step(2);
    GameObject::Destroy(t->gameObject());
    w.Step(10); // the object is freed at the end of the first of these frames
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move.IsComplete());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Running(), 0u);
    // Handles may outlive their tween, so calls on an ended one have no effect: it neither
    // completes late nor writes to the freed transform.
    move.Complete();
    move.Restart();
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, ALinkedTweenAndASequenceDieWithTheirObjects) {
    Transform* owner = NewTransform("owner");
    Transform* member = NewTransform("member");
    Transform* other = NewTransform("other");
    int completes = 0;
    // A value tween has no target object to watch; SetLink gives it one whose destruction ends it.
    TweenHandle linked = Tween::Value(0.0f, 1.0f, 0.2f, [](float) {}).SetLink(owner->gameObject());
    SequenceHandle sequence = Tween::Sequence()
                                  .Append(Tween::Move(other, {1, 0, 0}, 0.1f))
                                  .Append(Tween::Move(member, {1, 0, 0}, 0.1f))
                                  .OnComplete([&] { ++completes; });
    // At 0.04 s the sequence is still playing its first move. Destroying the target of the second,
    // which has not begun, is enough to end the whole sequence, so other stops short of 1.
    w.Step(2);
    GameObject::Destroy(owner->gameObject());
    GameObject::Destroy(member->gameObject());
    w.Step(10);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_LT(other->position().x, 1.0f); // the sequence stopped with it
}

TEST_F(TweenTest, ACallbackDestroyingTheTargetEndsTheTweenBeforeItWritesAgain) {
    Transform* t = NewTransform();
    // Turns false once the transform is gone, which lets OnUpdate detect a call that comes too
    // late without touching the raw pointer.
    Ref<Transform> target(t);
    int completes = 0, lateUpdates = 0;
    Tween::LocalMove(t, {1, 0, 0}, 0.1f)
        .SetLoops(2)
        .OnStepComplete([&] { GameObject::Destroy(t->gameObject()); })
        .OnUpdate([&] { lateUpdates += target ? 0 : 1; })
        .OnComplete([&] { ++completes; });
    w.Step(10);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(lateUpdates, 0);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, ATweenWhoseCallbackHoldsItsOwnHandleIsFreedOnceItEnds) {
    std::weak_ptr<TweenCore> weak;
    {
        TweenHandle move = Tween::Move(NewTransform(), {1, 0, 0}, 0.1f);
        // The callback's copy of the handle makes a cycle: the tween owns the callback, which owns
        // the tween. It is broken only if the tween drops its callbacks when it ends. The handle
        // still reports active inside OnComplete.
        move.OnComplete([move] { EXPECT_TRUE(move.IsActive()); });
        // A weak reference does not keep the tween alive, and the inner scope drops the local
        // handle, so whatever still holds the tween after its end shows up here.
        weak = move.core();
    }
    w.Step(6);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreateTweens) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Transform* c = NewTransform("c");
    int aCompletes = 0, bCompletes = 0, cCompletes = 0;
    TweenHandle tb = Tween::LocalMove(b, {1, 0, 0}, 1.0f).OnComplete([&] { ++bCompletes; });
    TweenHandle ta = Tween::LocalMove(a, {1, 0, 0}, 0.1f);
    ta.OnUpdate([&] {
        // The exact comparison works because the last update writes the end value itself. OnUpdate
        // runs before OnComplete, so a kill here suppresses the completion.
        if (a->localPosition().x == 1.0f) ta.Kill(); // in its last update, before completing
    });
    ta.OnComplete([&] { ++aCompletes; });
    // Changes the set of running tweens while the system is going through it: ends tb 0.9 s early,
    // adds a new tween on the same transform and kills by target. The new move then takes the next
    // five steps.
    TweenHandle tc = Tween::LocalMove(c, {1, 0, 0}, 0.1f).OnComplete([&] {
        ++cCompletes;
        tb.Complete();
        Tween::LocalMove(c, {2, 0, 0}, 0.1f).OnComplete([&] { events.push_back("chained"); });
        Tween::KillTweensOf(a);
    });
    w.Step(5);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(cCompletes, 1);
    EXPECT_EQ(bCompletes, 1);
    EXPECT_EQ(b->localPosition().x, 1.0f);
    w.Step(5);
    EXPECT_EQ(c->localPosition().x, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"chained"}));
}

TEST_F(TweenTest, KillTweensOfEndsTheTargetsTweensAndSequencesHoldingThem) {
    Transform* panel = NewTransform("panel");
    Transform* other = NewTransform("other");
    int completes = 0;
    TweenHandle own = Tween::Scale(panel, 2.0f, 1.0f);
    SequenceHandle sequence = Tween::Sequence().Append(Tween::LocalMove(panel, {5, 0, 0}, 1.0f));
    TweenHandle untouched = Tween::Scale(other, 2.0f, 1.0f);
    TweenHandle completed = Tween::LocalRotateZ(panel, 90, 1.0f).OnComplete([&] { ++completes; });
    w.Step();
    // Counts the scale, the rotation and the sequence, which qualifies because a tween inside it
    // drives panel.
    EXPECT_EQ(Tween::KillTweensOf(panel), 3);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(completed.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(completes, 0);

    Tween::LocalRotateZ(panel, 90, 1.0f).OnComplete([&] { ++completes; });
    // Passing true finishes the tween instead of dropping it: the end angle is written and
    // OnComplete fires, with no Step in between.
    EXPECT_EQ(Tween::KillTweensOf(panel, true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(panel->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(TweenTest, SequenceTimeline) {
    Transform* t = NewTransform();
    auto* tinted = GameObject::Create("sprite")->AddComponent<Tinted>();
    // The returned callback keeps its own copy of the label, because the parameter is gone by the
    // time the callback runs; events and the fixture are reached by reference.
    auto mark = [&](std::string what) { return [&, what] { events.push_back(what + "@" + std::to_string(Ms())); }; };
    int completes = 0;
    // Append starts at the current end, Join at the start of the last appended tween, and Insert
    // at a given time without moving that end. The pieces reach 0.1, 0.2 and 0.3 s.
    // PrependInterval comes last yet shifts everything before it by 0.02 s, so the value inserted
    // at 0.04 starts at 60 ms and the total is 0.32 s.
    SequenceHandle sequence =
        Tween::Sequence()
            .Append(Tween::LocalMove(t, {1, 0, 0}, 0.1f).OnComplete(mark("move1")))
            .Join(Tween::Fade(tinted, 0, 0.06f).OnComplete(mark("fade")))
            .AppendInterval(0.1f)
            .AppendCallback(mark("callback"))
            .Append(Tween::LocalMove(t, {1, 1, 0}, 0.1f).OnStart(mark("move2 start")).OnComplete(mark("move2")))
            .Insert(0.04f, Tween::Value(0.0f, 1.0f, 0.02f, [](float) {}).OnStart(mark("value start")))
            .InsertCallback(0.08f, mark("inserted"))
            .PrependInterval(0.02f)
            .OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.32f);
    w.StepSeconds(0.5);
    // The callback and the second move share 220 ms; such ties run in the order in which they were
    // added.
    EXPECT_EQ(events, (std::vector<std::string>{"value start@60", "fade@80", "inserted@100", "move1@120",
                                                "callback@220", "move2 start@220", "move2@320"}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, ANestedTweenIsDrivenByItsSequenceOnly) {
    Transform* t = NewTransform();
    LogCapture log;
    TweenHandle move = Tween::LocalMove(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear);
    SequenceHandle sequence = Tween::Sequence().AppendInterval(0.1f).Append(move);
    w.Step(4);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    sequence.Pause();
    // The sequence owns the timing of its members, so both direct calls are refused with one
    // warning each and leave the move active.
    move.Play();
    move.Kill();
    EXPECT_EQ(log.Count(LogLevel::Warning, "A tween inside a sequence is controlled through its sequence"), 2);
    EXPECT_TRUE(move.IsActive());
    w.Step(5);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    sequence.Play();
    // Eight running steps are 0.16 s, which is 0.06 s past the interval and gives 0.6. The five
    // paused steps do not count.
    w.Step(4);
    EXPECT_NEAR(t->localPosition().x, 0.6f, 1e-4f);
    w.Step(2);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, LoopingSequencesReplayTheirMembersAndCallbacks) {
    Transform* t = NewTransform();
    int calls = 0, steps = 0;
    Tween::Sequence()
        .AppendInterval(0.1f)
        .Append(Tween::LocalMove(t, {1, 0, 0}, 0.1f))
        .Append(Tween::LocalMove(t, {1, 1, 0}, 0.1f))
        .InsertCallback(0, [&] { ++calls; })
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    w.Step(17); // 0.34 s: the second loop, in its leading interval, shows the first start
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    // Now at 0.44 s, 0.14 s into the second loop of 0.3 s, so the first move is 0.4 through: 1 -
    // 0.6 * 0.6 = 0.64.
    w.Step(5);
    EXPECT_NEAR(t->localPosition().x, 0.64f, 1e-4f); // out-quad at 0.4
    EXPECT_EQ(t->localPosition().y, 0.0f);
    w.StepSeconds(0.5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));

    Transform* y = NewTransform("yoyo");
    TweenHandle yoyo = Tween::Sequence()
                           .Append(Tween::LocalMove(y, {1, 0, 0}, 0.1f))
                           .Append(Tween::LocalMove(y, {1, 1, 0}, 0.1f))
                           .SetLoops(2, LoopType::Yoyo);
    // Thirteen steps are 0.26 s, and the timeline is 0.2 s long, so it has run back 0.06 s to
    // 0.14. There the second move is 0.4 through and the first still shows its end.
    w.Step(13); // on the way back, 0.14 s into the timeline
    EXPECT_EQ(y->localPosition().x, 1.0f);
    EXPECT_NEAR(y->localPosition().y, 0.64f, 1e-4f);
    w.Step(7);
    EXPECT_EQ(y->localPosition(), Vector3::zero());
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, ARoutineAwaitingATweenResumesInTheFrameItCompletes) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    int64_t completedFrame = -1;
    TweenHandle move =
        Tween::Move(waiter->transform(), {1, 0, 0}, 0.1f).OnComplete([&] { completedFrame = w.clock().frameCount; });
    waiter->StartRoutine(waiter->Await(move));
    w.Step(10);
    EXPECT_NE(completedFrame, -1);
    EXPECT_EQ(waiter->resumedFrame, completedFrame);
    // The one owner left is the local handle; a higher count would mean that the finished wait
    // still keeps the tween alive.
    EXPECT_EQ(move.core().use_count(), 1); // the wait released its hold exactly once

    auto* killedWaiter = GameObject::Create("killed")->AddComponent<Waiter>();
    SequenceHandle sequence = Tween::Sequence().AppendInterval(1);
    killedWaiter->StartRoutine(killedWaiter->Await(sequence));
    w.Step(2);
    // A kill has to wake the waiter as well, or the routine would hang for good. The interval of 1
    // s is far from over, so nothing else can have resumed it.
    sequence.Kill();
    w.Step();
    EXPECT_EQ(killedWaiter->resumedFrame, w.clock().frameCount);
}

TEST_F(TweenTest, BadRequestsAreRefusedWithAWarning) {
    LogCapture log;
    Transform* t = NewTransform();
    Transform* dead = NewTransform("dead");
    GameObject::Destroy(dead->gameObject());

    TweenHandle none = Tween::Move(nullptr, {1, 0, 0}, 1);
    TweenHandle gone = Tween::Move(dead, {1, 0, 0}, 1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(gone.IsActive());
    // A refused request gives an empty handle that still accepts the whole chain, so callers need
    // not test it first.
    none.SetEase(Ease::InBack).OnComplete([] {}).Kill(true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Tween not started: its target is missing or destroyed"), 2);

    Tween::LocalMove(t, {1, 0, 0}, -1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "A tween duration must be zero or more seconds; using 0"));

    TweenHandle started = Tween::Scale(t, 2.0f, 1);
    // Lets the tween begin, which is what makes it unfit for a sequence below.
    w.Step();
    SequenceHandle sequence = Tween::Sequence();
    // Each call is refused with its own warning and hands back the sequence, so one bad step does
    // not break the chain. The refused tween goes on running by itself.
    sequence.Append(started).Append(sequence).Append(none).From();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "A tween that has already started cannot join a sequence"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "A sequence cannot contain itself"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "An empty or ended tween cannot join a sequence"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "From() applies to property tweens only"));
    EXPECT_TRUE(started.IsActive());

    w.Step();
    sequence.AppendInterval(1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "A sequence cannot change once it has started or ended"));
}
