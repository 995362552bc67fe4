/*
 * Tests the timer service and the small TimeScript countdown. Tasks are added with a delay in
 * clock time or in frames, wait in a pending list, and are run by a processing pass that normally
 * comes once a frame. A pass runs the due tasks and only then carries out deletions and frees ids,
 * and many of the expectations here hang on that order. The fixture steers the clock by hand, so
 * due times can be checked to the millisecond. Callbacks note their ids in `runs`, and the timer's
 * own log goes to `logs`.
 */
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "framework/core/korvo.h"
#include "framework/timer/time_script.h"
#include "framework/timer/timer_manager.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <future>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

using namespace VantaFramework;

namespace {

constexpr int64_t kStart = 1'767'225'600'000; // 2026-01-01 00:00:00 UTC

/// A timer of its own (the singleton stays untouched) whose id state the tests can reach.
class TimerProbe : public TimerManager {
public:
    // The next id is worked out from this value, so a test can put the counter just before the
    // wrap.
    void SetLastTid(int last) { tid = last; }
    // An id stays in this set until a pass frees it, which may be later than the task's last run.
    bool InUse(int id) const { return tidLst.contains(id); }
};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        timer = Engine::GameObject::Create("timer")->AddComponent<TimerProbe>();
        // Hooked up before the first frame, so that `logs` holds whatever the timer reports from
        // then on.
        timer->SetLog([this](const std::string& text) { logs.push_back(text); });
        w.Step(1, 0.0); // the timer's first frame
    }
    /// One frame (one processing pass) `ms` milliseconds of wall clock later.
    void Pass(int64_t ms = 0) { w.Step(1, static_cast<double>(ms) / 1000.0); }
    /// One frame at exactly `ms` after the start.
    void PassAt(int64_t ms) {
        // Sets the clock outright and then steps by zero, so successive calls name absolute times
        // and do not add up.
        w.time().SetUtcMillis(kStart + ms);
        w.Step(1, 0.0);
    }
    // The callback holds no id of its own; it notes the one the timer passes in, so one recorder
    // fits any number of tasks.
    TimerManager::TaskCallback Record() {
        return [this](int tid) { runs.push_back(tid); };
    }
    int LogsStartingWith(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(logs.begin(), logs.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
    }

    // The world starts at kStart, the same origin PassAt counts from.
    Testing::TestWorld w{kStart};
    TimerProbe* timer = nullptr;
    std::vector<int> runs;
    std::vector<std::string> logs;
};

} // namespace

TEST_F(TimerTest, ADelayZeroTaskRunsAtTheNextPassAndIdsCountFromOne) {
    int id = timer->AddTimeTask(Record(), 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(timer->AddFrameTask([](int) {}, 5), 2);
    EXPECT_TRUE(runs.empty());
    Pass();
    EXPECT_EQ(runs, std::vector<int>{1});
    // A second later nothing more has run: without a count a task is a one-shot.
    Pass(1000);
    EXPECT_EQ(runs, std::vector<int>{1});
    EXPECT_FALSE(timer->InUse(1));
}

TEST_F(TimerTest, ACountedTaskRunsThatManyTimesAPeriodApartThenFreesItsId) {
    int id = timer->AddTimeTask(Record(), 1, TimeUnit::Second, 3);
    std::vector<size_t> runsAfter;
    for (int i = 0; i < 8; ++i) {
        Pass(500);
        runsAfter.push_back(runs.size());
        if (runs.size() < 3) {
            EXPECT_TRUE(timer->InUse(id));
        }
    }
    // The passes come at 500, 1000, ... 4000 ms and the task is due at 1000, 2000 and 3000, so the
    // total rises at the second, fourth and sixth pass.
    EXPECT_EQ(runsAfter, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 3, 3}));
    EXPECT_FALSE(timer->InUse(id));
}

TEST_F(TimerTest, AnEndlessTaskFallenBehindCatchesUpOncePerPass) {
    timer->AddTimeTask(Record(), 100, TimeUnit::Millisecond, 0);
    // A pass runs a task once at most, and the next due time is the old one plus the period, not
    // the current time plus the period. The pass at 350 runs the call due at 100 and moves the
    // task to 200, which is already past, so the passes at 360 and 370 run it again.
    PassAt(350);
    PassAt(360);
    PassAt(370);
    EXPECT_EQ(runs.size(), 3u); // due at 100, 200, 300
    PassAt(380);
    PassAt(399);
    EXPECT_EQ(runs.size(), 3u); // back on schedule: next due at 400
    PassAt(400);
    EXPECT_EQ(runs.size(), 4u);
}

TEST_F(TimerTest, UnitsConvertToMilliseconds) {
    struct Case {
        TimeUnit unit;
        int64_t ms;
    };
    const Case cases[] = {{TimeUnit::Millisecond, 1},
                          {TimeUnit::Second, 1000},
                          {TimeUnit::Minute, 60'000},
                          {TimeUnit::Hour, 3'600'000},
                          {TimeUnit::Day, 86'400'000}};
    // Each unit takes up two of its own lengths, one for the added task and one for the
    // replacement, and `base` carries the clock on to the next case. For seconds that starts at 2
    // ms, so the runs come at 1002 and 2002.
    int64_t base = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        runs.clear();
        timer->AddTimeTask(Record(), 1, c.unit);
        PassAt(base + c.ms - 1);
        EXPECT_TRUE(runs.empty());
        PassAt(base + c.ms);
        EXPECT_EQ(runs.size(), 1u);

        // Starts out a day long, so a run after one `c.unit` can only come from the replacement's
        // delay and unit.
        int replaced = timer->AddTimeTask(Record(), 1, TimeUnit::Day);
        EXPECT_TRUE(timer->ReplaceTimeTask(replaced, Record(), 1.0f, c.unit));
        runs.clear();
        PassAt(base + 2 * c.ms - 1);
        EXPECT_TRUE(runs.empty());
        PassAt(base + 2 * c.ms);
        EXPECT_EQ(runs, std::vector<int>{replaced});
        base += 2 * c.ms;
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(TimerTest, AnUnknownUnitIsLoggedAndTakenAsMilliseconds) {
    // A value outside the enumerators. Both paths accept the task and treat its delay as
    // milliseconds, but each logs a line of its own.
    auto bogus = static_cast<TimeUnit>(9);
    int id = timer->AddTimeTask(Record(), 50, bogus);
    EXPECT_EQ(logs, std::vector<std::string>{"Add Task TimeUnit Type Error..."});
    EXPECT_TRUE(timer->ReplaceTimeTask(id, Record(), 80.0f, bogus));
    EXPECT_EQ(logs.back(), "Replace Task TimeUnit Type Error...");
    // Already past the first delay of 50, so nothing having run shows that the 80 took its place.
    PassAt(79);
    EXPECT_TRUE(runs.empty());
    PassAt(80);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(TimerTest, DeletionsTakeEffectAfterTheNextPassHasRunItsDueTasks) {
    // A count of 0 means without end.
    int between = timer->AddTimeTask(Record(), 0, TimeUnit::Millisecond, 0);
    Pass();
    timer->DeleteTimeTask(between); // during a frame: still runs at the next pass
    Pass();
    // One run from the pass before the deletion and one from the pass that carried it out. A
    // caller must therefore expect one more callback after deleting a task that is due.
    EXPECT_EQ(runs, (std::vector<int>{between, between}));
    EXPECT_EQ(LogsStartingWith("Del taskTimeLst ID:"), 1);
    EXPECT_FALSE(timer->InUse(between));

    runs.clear();
    // Captured by reference, because the id is known only once AddTimeTask has returned; the
    // callback does not run before the next pass, when it is set.
    int self = 0;
    self = timer->AddTimeTask(
        [&](int tid) {
            runs.push_back(tid);
            timer->DeleteTimeTask(self); // removed at the end of this same pass
        },
        0, TimeUnit::Millisecond, 0);
    Pass();
    Pass();
    EXPECT_EQ(runs, std::vector<int>{self});
    EXPECT_FALSE(timer->InUse(self));

    // A task added and deleted from callbacks of one pass is taken from the pending list.
    int pending = -1;
    // The outer callback does not record itself, so an empty `runs` proves that the inner task
    // never ran. The log prefix tells which list the task was found in.
    timer->AddTimeTask(
        [&](int) {
            pending = timer->AddTimeTask(Record(), 0);
            timer->DeleteTimeTask(pending);
        },
        0);
    runs.clear();
    Pass();
    Pass();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(LogsStartingWith("Del tmpTimeLst ID:"), 1);
    EXPECT_FALSE(timer->InUse(pending));
    // Nothing is checked afterwards: the pass merely has to get through a deletion that matches no
    // task.
    timer->DeleteTimeTask(12345); // nobody's id
    Pass();
}

TEST_F(TimerTest, FrameTasksCountPasses) {
    int once = timer->AddFrameTask(Record(), 1);
    int twice = timer->AddFrameTask(Record(), 2, 2);
    int endless = timer->AddFrameTask([](int) {}, 1, 0);
    // Passes without any clock time are enough, since frame tasks count passes and not
    // milliseconds.
    Pass();
    EXPECT_EQ(runs, std::vector<int>{once});
    for (int i = 0; i < 4; ++i) Pass();
    EXPECT_EQ(runs, (std::vector<int>{once, twice, twice})); // passes 2 and 4
    EXPECT_FALSE(timer->InUse(once));
    EXPECT_FALSE(timer->InUse(twice));

    timer->DeleteFrameTask(endless);
    // Deleting only files a request; the id is given up by the next pass.
    EXPECT_TRUE(timer->InUse(endless));
    Pass();
    EXPECT_FALSE(timer->InUse(endless));
    EXPECT_TRUE(logs.empty()); // frame deletions are not logged
}

TEST_F(TimerTest, ReplacingPutsANewScheduleInPlaceOfTheActiveOrPendingTask) {
    int active = timer->AddFrameTask(Record(), 10);
    // Moves the task from the pending list to the active one, so that the two replacements below
    // meet one task in each list.
    Pass();
    EXPECT_TRUE(timer->ReplaceFrameTask(active, Record(), 1));
    int pending = timer->AddFrameTask(Record(), 10);
    EXPECT_TRUE(timer->ReplaceFrameTask(pending, Record(), 2));
    EXPECT_FALSE(timer->ReplaceFrameTask(999, Record(), 1));
    EXPECT_FALSE(timer->ReplaceTimeTask(999, Record(), 1.0f));
    Pass();
    // The new delay counts from the replacement: 1 pass for `active` and 2 for `pending`, where
    // the old schedules would have needed about 10.
    EXPECT_EQ(runs, std::vector<int>{active});
    Pass();
    EXPECT_EQ(runs, (std::vector<int>{active, pending}));

    // A one-shot that replaces itself from its own callback keeps the replacement.
    runs.clear();
    int self = 0;
    bool again = true;
    self = timer->AddTimeTask(
        [&](int tid) {
            runs.push_back(tid);
            // The task is on its last run here. The replacement keeps the same id, and finishing
            // the old run must neither drop it nor free the id.
            if (again) timer->ReplaceTimeTask(self, Record(), 100.0f);
            again = false;
        },
        0);
    PassAt(0);
    PassAt(99);
    EXPECT_EQ(runs, std::vector<int>{self});
    PassAt(100);
    EXPECT_EQ(runs, (std::vector<int>{self, self}));
    EXPECT_FALSE(timer->InUse(self));
}

TEST_F(TimerTest, AFailingCallbackIsLoggedAndItsTaskGoesOn) {
    Engine::LogCapture engineLog;
    int failing = timer->AddTimeTask(
        [&](int tid) {
            runs.push_back(tid);
            throw std::runtime_error("boom");
        },
        100, TimeUnit::Millisecond, 2);
    int after = timer->AddTimeTask(Record(), 100);
    PassAt(100);
    PassAt(200);
    // The exception stops neither the rest of the pass, since `after` still runs, nor the count:
    // the failed run at 100 is the first of two, and the id is free after the one at 200.
    EXPECT_EQ(runs, (std::vector<int>{failing, after, failing}));
    // The timer's own log gets the bare exception text; the engine log also names the task id.
    EXPECT_EQ(logs, (std::vector<std::string>{"boom", "boom"}));
    EXPECT_EQ(engineLog.Count(Engine::LogLevel::Error, "TimerManager task 1 failed: boom"), 2);
    EXPECT_FALSE(timer->InUse(failing));
}

TEST_F(TimerTest, AHandleReceivesDueCallbacksInsteadOfCallingThem) {
    std::vector<int> handed;
    // With a handle set, making the call is the handle's job. If the timer called the task as
    // well, the id would stand twice in `runs`.
    timer->SetHandle([&](const TimerManager::TaskCallback& callback, int tid) {
        handed.push_back(tid);
        callback(tid);
    });
    int id = timer->AddFrameTask(Record(), 1);
    Pass();
    EXPECT_EQ(handed, std::vector<int>{id});
    EXPECT_EQ(runs, std::vector<int>{id});
}

TEST_F(TimerTest, IdsWrapBeforeTheLargestIntAndSkipIdsInUse) {
    struct Case {
        int last;
        std::unordered_set<int> inUse;
        int next;
    };
    // The search starts one above the last id and passes over ids in use: after 3, with 4 and 5
    // taken, comes 6. INT_MAX itself is never given out; the count goes on at 0 after INT_MAX - 1,
    // although a fresh timer starts at 1.
    const Case cases[] = {
        {0, {}, 1},           {3, {4, 5}, 6},           {INT_MAX - 2, {}, INT_MAX - 1},
        {INT_MAX - 1, {}, 0}, {INT_MAX - 1, {0, 1}, 2}, {INT_MAX - 2, {INT_MAX - 1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimerManager::NextTid(c.last, c.inUse), c.next) << c.last;
    }
}

TEST_F(TimerTest, AFinishedTasksIdIsReusedOnlyAfterThePassThatFreesIt) {
    timer->SetLastTid(INT_MAX - 2);
    int added = -1;
    int first = timer->AddTimeTask(
        [&](int) {
            // Puts the counter back so that the id of the running task would be next. It still
            // counts as in use, so the search wraps to 0.
            timer->SetLastTid(INT_MAX - 2);
            added = timer->AddFrameTask([](int) {}, 100); // `first` has ended but is not yet free
        },
        0);
    EXPECT_EQ(first, INT_MAX - 1);
    Pass();
    EXPECT_EQ(added, 0);
    // The same counter position as inside the callback; the only difference is that the pass has
    // freed the id.
    timer->SetLastTid(INT_MAX - 2);
    EXPECT_EQ(timer->AddFrameTask([](int) {}, 100), first);
}

TEST_F(TimerTest, ResetRestartsIdsAndDropsTasksAndTheLog) {
    timer->AddTimeTask(Record(), 0);
    timer->AddFrameTask(Record(), 1);
    timer->Init(0);
    EXPECT_EQ(timer->AddTimeTask(Record(), 10), 3); // Init keeps the counter
    timer->Reset();
    Pass(1000);
    EXPECT_TRUE(runs.empty());
    // The unknown unit would write a log line if the callback from SetUp were still in place. The
    // id of 1 shows that the counter started over.
    EXPECT_EQ(timer->AddTimeTask(Record(), 0, static_cast<TimeUnit>(9)), 1);
    EXPECT_TRUE(logs.empty()); // the log was dropped
}

TEST_F(TimerTest, ClockQueriesUseTheLastReading) {
    // The value is copied at once, because setenv may invalidate the pointer. Afterwards the
    // pointer serves only to tell an unset variable from an empty one, so that the right state is
    // restored.
    const char* oldTz = std::getenv("TZ");
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library read TZ again; the date and time checks below expect UTC.
    tzset();

    // PassAt adds kStart, so it is taken off here to arrive at an absolute time.
    PassAt(1'772'874'330'250 - kStart); // 2026-03-07 09:05:30.250, a Saturday
    w.time().SetUtcMillis(kStart);      // not read until the next pass
    // A double holds whole milliseconds of this size exactly, so comparing for equality is fine.
    EXPECT_EQ(timer->GetMillisecondsTime(), 1'772'874'330'250.0);
    EXPECT_EQ(timer->GetYear(), 2026);
    EXPECT_EQ(timer->GetMonth(), 3);
    EXPECT_EQ(timer->GetDay(), 7);
    EXPECT_EQ(timer->GetWeek(), 6);
    EXPECT_EQ(timer->GetLocalDateTime().millisecond, 250);
    EXPECT_EQ(timer->GetLocalTimeStr(), "09:05:30");

    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(TimerManager, TimeTextsHaveTwoDigitsBelowTen) {
    const std::pair<int, const char*> cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {12, "12"}, {59, "59"}};
    for (auto [time, text] : cases) EXPECT_EQ(TimerManager::GetTimeStr(time), text);
}

TEST(TimerManager, IsAKeptServiceDrivenByTheFrame) {
    Testing::TestWorld w;
    TimerManager* timer = Korvo::Timer();
    EXPECT_EQ(timer->gameObject()->name(), "TimerManager");
    int runs = 0;
    timer->AddFrameTask([&](int) { ++runs; }, 1, 0);
    // No frame has gone by yet, so three runs in three steps mean that the first frame already
    // counts as a pass.
    w.Step(3);
    EXPECT_EQ(runs, 3);
}

TEST(TimerManager, ABackgroundTimerDrivesThePassUntilReset) {
    Testing::TestWorld w;
    auto* timer = Engine::GameObject::Create("timer")->AddComponent<TimerManager>();
    std::promise<int> ran;
    timer->Init(1);
    // The world is never stepped in this test, so the promise can be fulfilled only by the
    // background passes. A one-shot task matters here, because a second set_value would throw.
    timer->AddTimeTask([&](int tid) { ran.set_value(tid); }, 0);
    auto result = ran.get_future();
    // The 30 seconds are an upper limit for a slow machine; the wait ends as soon as the task has
    // run.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(result.get(), 1);
    // Ends the background passes while the promise that the callback refers to still exists.
    timer->Reset();
}

TEST(TimeScript, CountsPeriods) {
    struct Case {
        float period;
        bool looping;
        int loops;
        std::vector<bool> fires; // CountTime(60) results, call by call
    };
    // With 60 per call a period of 180 is full at every third call. Looping with -1 goes on
    // without end, a count of 2 stops after two periods, and without looping the countdown fires
    // once.
    const Case cases[] = {
        {180, true, -1, {false, false, true, false, false, true, false, false, true}},
        {180, false, 0, {false, false, true, false, false, false}},
        {60, true, 2, {true, true, false, false}},
        {100, false, 0, {false, true, false}}, // the 20 beyond the period is dropped
    };
    for (const Case& c : cases) {
        TimeScript countdown;
        countdown.StartCountTime(c.period, c.looping, c.loops);
        std::vector<bool> fires;
        for (size_t i = 0; i < c.fires.size(); ++i) fires.push_back(countdown.CountTime(60));
        EXPECT_EQ(fires, c.fires) << c.period << " " << c.looping << " " << c.loops;
    }
}

TEST(TimeScript, PausedOrStoppedCountdownsDoNotCount) {
    TimeScript countdown;
    EXPECT_FALSE(countdown.CountTime(1000)); // never started
    countdown.StartCountTime(60, true, 2);
    countdown.SetIsPause(true);
    EXPECT_TRUE(countdown.IsPause());
    EXPECT_FALSE(countdown.CountTime(60));
    countdown.SetIsPause(false);
    EXPECT_TRUE(countdown.CountTime(60));
    countdown.StartCountTime(60, true, 2); // completed periods carry over a restart
    // The second and last of the two loops; the first was completed before the restart, so the
    // next call finds none left.
    EXPECT_TRUE(countdown.CountTime(60));
    EXPECT_FALSE(countdown.CountTime(60));
}
