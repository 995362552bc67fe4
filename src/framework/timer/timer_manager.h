#pragma once

#include "framework/core/mono_singleton.h"
#include "framework/timer/interval_timer.h"
#include "framework/timer/time_unit.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace VantaFramework {

/// A wall-clock instant broken into local calendar parts.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4; // 0 for Sunday to 6 for Saturday
};

/// Runs callbacks later: time tasks after a delay on the wall clock, frame tasks after a number of
/// processing passes, once, a number of times, or endlessly (count 0). Additions and deletions
/// wait in pending lists until the next pass, so callbacks may add and delete freely. The pass
/// runs once per frame from Update; Init with an interval also drives it from a background thread.
class TimerManager : public MonoSingleton<TimerManager> {
public:
    using TaskCallback = std::function<void(int tid)>;
    using TaskLog = std::function<void(const std::string& text)>;
    using TaskHandle = std::function<void(const TaskCallback& callback, int tid)>;

    struct TimeTask {
        int tid = 0;
        TaskCallback callback;
        double destTime = 0; // next due, milliseconds since 1970-01-01 00:00:00 UTC
        double delay = 0;    // period, milliseconds
        int count = 0;       // runs left; 0 is endless
    };
    struct FrameTask {
        int tid = 0;
        TaskCallback callback;
        int destFrame = 0;
        int delay = 0; // period, processing passes
        int count = 0; // runs left; 0 is endless
    };

    ~TimerManager() override;

    /// Empties the id and task lists; a non-zero interval (ms) starts a background timer whose
    /// every tick runs the processing pass.
    void Init(int interval);
    int AddTimeTask(TaskCallback callback, double delay, TimeUnit timeUnit = TimeUnit::Millisecond, int count = 1);
    /// Deleted in the next pass, after that pass has run its due tasks.
    void DeleteTimeTask(int tid);
    /// For the thread that runs the pass. False (and nothing added) when no task has the id.
    bool ReplaceTimeTask(int tid, TaskCallback callback, float delay, TimeUnit timeUnit = TimeUnit::Millisecond,
                         int count = 1);
    int AddFrameTask(TaskCallback callback, int delay, int count = 1);
    void DeleteFrameTask(int tid);
    bool ReplaceFrameTask(int tid, TaskCallback callback, int delay, int count = 1);

    /// Diagnostic texts go here; without one they are dropped (callback failures also reach the
    /// engine log).
    void SetLog(TaskLog log);
    /// When set, due callbacks are handed to it instead of being called.
    void SetHandle(TaskHandle handle);
    /// Ids restart at 1, every list is emptied, the log is dropped, the background timer stops.
    void Reset();

    // Clock queries: they use the last reading taken by a pass or an addition, never the clock.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    /// 0 for Sunday to 6 for Saturday.
    int GetWeek() const;
    LocalDateTime GetLocalDateTime() const;
    double GetMillisecondsTime() const { return nowTime; }
    /// "hh:mm:ss" in local time.
    std::string GetLocalTimeStr() const;
    /// Two digits for 0 to 9 ("05"), the plain number above.
    static std::string GetTimeStr(int time);

    /// The id after `last`, skipping ids in `inUse`; 2147483647 is never handed out, 0 follows.
    static int NextTid(int last, const std::unordered_set<int>& inUse);

    /// The processing pass: runs due tasks, then the pending deletions, then frees ended ids.
    void Tick();

protected:
    void Update() override { Tick(); }
    void OnDestroy() override { srvTimer.reset(); }

    // The id state, under lockTid; open to subclasses so a test can start the counter near its wrap.
    int tid = 0;
    std::unordered_set<int> tidLst;

private:
    int GetTid();
    /// The delay in milliseconds, computed in the precision of F (adding uses double, replacing
    /// float). An unknown unit logs `errorText` and keeps the delay as milliseconds.
    template <class F>
    F ToMilliseconds(F delay, TimeUnit unit, const char* errorText);
    /// Runs the due tasks of `active` in order, then drops those that have ended.
    template <class Task, class Due, class Advance>
    void RunDue(std::vector<Task>& active, Due due, Advance advance);
    template <class Task>
    bool Replace(std::vector<Task>& active, std::vector<Task>& pending, std::mutex& lock, Task task);
    void RunTimeDeletions();
    void RunFrameDeletions();
    void FreeEndedIds();
    /// Calls the callback (or hands it over), catching and logging a failure.
    void RunCallback(const TaskCallback& callback, int tid);
    void LogInfo(const std::string& text);
    void ClearLists();
    double ReadClock();

    TaskLog taskLog;
    TaskHandle taskHandle;
    static inline std::mutex lockTid;
    static constexpr std::chrono::sys_time<std::chrono::milliseconds> startDateTime{};
    std::atomic<double> nowTime{0.0};
    std::unique_ptr<IntervalTimer> srvTimer;
    std::vector<int> recTidLst;
    static inline std::mutex lockTime;
    std::vector<TimeTask> tmpTimeLst;
    std::vector<TimeTask> taskTimeLst;
    std::vector<int> tmpDelTimeLst;
    std::atomic<int> frameCounter{0};
    static inline std::mutex lockFrame;
    std::vector<FrameTask> tmpFrameLst;
    std::vector<FrameTask> taskFrameLst;
    std::vector<int> tmpDelFrameLst;

    /// Keeps a background pass and a frame pass from running at once.
    std::mutex m_PassLock;
    /// The task whose callback is running, and whether it replaced itself from that callback.
    int m_RunningTid = -1;
    bool m_RunningReplaced = false;
};

} // namespace VantaFramework
