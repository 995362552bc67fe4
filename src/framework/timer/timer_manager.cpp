#include "framework/timer/timer_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <exception>
#include <iterator>
#include <sstream>
#include <thread>

namespace VantaFramework {

namespace {

/// Marks a task that ended during a walk; no real id is negative.
constexpr int kEnded = -1;

template <class Task>
auto FindTask(std::vector<Task>& list, int tid) {
    return std::find_if(list.begin(), list.end(), [tid](const Task& task) { return task.tid == tid; });
}

template <class T>
void AppendLocked(std::vector<T>& list, std::mutex& lock, T value) {
    std::lock_guard guard(lock);
    list.push_back(std::move(value));
}

/// Moves the pending tasks, in order, to the end of the active list.
template <class Task>
void Activate(std::vector<Task>& pending, std::vector<Task>& active, std::mutex& lock) {
    // Only the pending list needs this lock, because other threads may be appending to it. Due
    // callbacks run after it is released, so they can add tasks without deadlocking.
    std::lock_guard guard(lock);
    std::move(pending.begin(), pending.end(), std::back_inserter(active));
    pending.clear();
}

enum class Found { Active, Pending };

/// Removes the task of each id from the active list, or else from the pending one, noting its id
/// in `freed`; returns where each removed task was. Unknown ids are ignored.
template <class Task>
std::vector<Found> RemoveTasks(std::vector<int>& ids, std::vector<Task>& active, std::vector<Task>& pending,
                               std::vector<int>& freed, std::mutex& lock) {
    std::vector<Found> found;
    std::lock_guard guard(lock);
    for (int id : ids) {
        if (auto it = FindTask(active, id); it != active.end()) {
            active.erase(it);
            found.push_back(Found::Active);
        } else if (auto waiting = FindTask(pending, id); waiting != pending.end()) {
            // A callback may add a task and delete it within the same pass; the task is then still
            // pending, so the active list alone would not be enough.
            pending.erase(waiting);
            found.push_back(Found::Pending);
        } else {
            continue;
        }
        freed.push_back(id);
    }
    ids.clear();
    return found;
}

std::string ThreadId() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

} // namespace

// Members are destroyed in reverse order of declaration, so the task lists would go before
// `srvTimer`. Stopping the timer here ends its ticks while those lists still exist.
TimerManager::~TimerManager() { srvTimer.reset(); }

void TimerManager::Init(int interval) {
    // The old timer goes first: its destructor waits for a running tick, unless called from that
    // tick, so its thread is not walking the lists while they are emptied.
    srvTimer.reset();
    ClearLists();
    if (interval != 0) srvTimer = std::make_unique<IntervalTimer>(interval, [this] { Tick(); });
}

void TimerManager::Reset() {
    srvTimer.reset();
    {
        std::lock_guard lock(lockTid);
        tid = 0;
    }
    ClearLists();
    taskLog = nullptr;
}

void TimerManager::ClearLists() {
    {
        std::lock_guard lock(lockTid);
        tidLst.clear();
        recTidLst.clear();
    }
    {
        std::lock_guard lock(lockTime);
        tmpTimeLst.clear();
    }
    {
        std::lock_guard lock(lockFrame);
        tmpFrameLst.clear();
    }
    taskTimeLst.clear();
    taskFrameLst.clear();
}

void TimerManager::SetLog(TaskLog log) { taskLog = std::move(log); }
void TimerManager::SetHandle(TaskHandle handle) { taskHandle = std::move(handle); }

int TimerManager::NextTid(int last, const std::unordered_set<int>& inUse) {
    int next = last;
    do {
        // Wraps before the largest int: 2147483645 is followed by 2147483646, and that by 0. The
        // loop then goes on past ids that are still in use.
        next = next >= INT_MAX - 1 ? 0 : next + 1;
    } while (inUse.contains(next));
    return next;
}

int TimerManager::GetTid() {
    std::lock_guard lock(lockTid);
    // Choosing the id and reserving it happen under one lock, so two threads adding tasks at once
    // cannot get the same id.
    tid = NextTid(tid, tidLst);
    tidLst.insert(tid);
    return tid;
}

double TimerManager::ReadClock() {
    double now = static_cast<double>(Engine::Time::UtcNowMillis());
    nowTime = now;
    return now;
}

template <class F>
F TimerManager::ToMilliseconds(F delay, TimeUnit unit, const char* errorText) {
    // For example, 1.5 minutes becomes 1.5 * 1000 * 60 = 90000 milliseconds.
    switch (unit) {
    case TimeUnit::Millisecond: return delay;
    case TimeUnit::Second: return delay * F(1000);
    case TimeUnit::Minute: return delay * F(1000) * F(60);
    case TimeUnit::Hour: return delay * F(1000) * F(60) * F(60);
    case TimeUnit::Day: return delay * F(1000) * F(60) * F(60) * F(24);
    }
    LogInfo(errorText);
    return delay;
}

int TimerManager::AddTimeTask(TaskCallback callback, double delay, TimeUnit timeUnit, int count) {
    delay = ToMilliseconds(delay, timeUnit, "Add Task TimeUnit Type Error...");
    int id = GetTid();
    double now = ReadClock();
    // The due time is absolute: a delay of 2 seconds added at clock reading 10000 is due at 12000,
    // and 2000 is kept as the period for repeats.
    AppendLocked(tmpTimeLst, lockTime, TimeTask{id, std::move(callback), now + delay, delay, count});
    return id;
}

void TimerManager::DeleteTimeTask(int id) { AppendLocked(tmpDelTimeLst, lockTime, id); }

bool TimerManager::ReplaceTimeTask(int id, TaskCallback callback, float delay, TimeUnit timeUnit, int count) {
    float ms = ToMilliseconds(delay, timeUnit, "Replace Task TimeUnit Type Error...");
    return Replace(taskTimeLst, tmpTimeLst, lockTime, TimeTask{id, std::move(callback), ReadClock() + ms, ms, count});
}

int TimerManager::AddFrameTask(TaskCallback callback, int delay, int count) {
    int id = GetTid();
    // `Tick` raises the counter before comparing, so with the counter at 5 a delay of 3 gives 8,
    // reached by the third increment from now.
    AppendLocked(tmpFrameLst, lockFrame, FrameTask{id, std::move(callback), frameCounter + delay, delay, count});
    return id;
}

void TimerManager::DeleteFrameTask(int id) { AppendLocked(tmpDelFrameLst, lockFrame, id); }

bool TimerManager::ReplaceFrameTask(int id, TaskCallback callback, int delay, int count) {
    FrameTask task{id, std::move(callback), frameCounter + delay, delay, count};
    return Replace(taskFrameLst, tmpFrameLst, lockFrame, std::move(task));
}

template <class Task>
bool TimerManager::Replace(std::vector<Task>& active, std::vector<Task>& pending, std::mutex& lock, Task task) {
    int id = task.tid;
    // Ended entries stay in the active list under this id until the walk finishes, so a search for
    // it could overwrite one of them.
    if (id == kEnded) return false;
    if (auto it = FindTask(active, id); it != active.end()) {
        *it = std::move(task);
    } else {
        std::lock_guard guard(lock);
        auto waiting = FindTask(pending, id);
        if (waiting == pending.end()) return false;
        *waiting = std::move(task);
    }
    // Tells `RunDue` that the slot now holds a new task, whose count and due time must not be
    // changed on account of the run that just finished.
    if (id == m_RunningTid) m_RunningReplaced = true;
    return true;
}

void TimerManager::Tick() {
    std::lock_guard pass(m_PassLock);
    Activate(tmpTimeLst, taskTimeLst, lockTime);
    double now = ReadClock();
    RunDue(
        taskTimeLst, [now](const TimeTask& t) { return now >= t.destTime; },
        [](TimeTask& t) { t.destTime += t.delay; });
    Activate(tmpFrameLst, taskFrameLst, lockFrame);
    int frame = ++frameCounter;
    RunDue(
        taskFrameLst, [frame](const FrameTask& t) { return frame >= t.destFrame; },
        [](FrameTask& t) { t.destFrame += t.delay; });
    RunTimeDeletions();
    RunFrameDeletions();
    FreeEndedIds();
}

// The slot is read again after each callback: a callback may replace its own task (the
// replacement then stands as built) or empty the lists through Reset or Init. A repeating task
// that fell behind runs once per pass until it has caught up, since its next due point is the
// previous one plus the period.
template <class Task, class Due, class Advance>
void TimerManager::RunDue(std::vector<Task>& active, Due due, Advance advance) {
    for (size_t index = 0; index < active.size(); ++index) {
        if (active[index].tid == kEnded || !due(active[index])) continue;
        TaskCallback callback = active[index].callback; // the task may be replaced while it runs
        RunCallback(callback, active[index].tid);
        if (index >= active.size()) break;
        if (m_RunningReplaced) continue;
        Task& task = active[index];
        if (task.count == 1) {
            recTidLst.push_back(task.tid);
            task.tid = kEnded;
            continue;
        }
        if (task.count > 1) --task.count;
        advance(task);
    }
    std::erase_if(active, [](const Task& task) { return task.tid == kEnded; });
}

// An exception is contained here, so the remaining due tasks still run. The failed call counts as
// a run: `RunDue` lowers the count or ends the task as usual.
void TimerManager::RunCallback(const TaskCallback& callback, int id) {
    m_RunningTid = id;
    m_RunningReplaced = false;
    try {
        if (taskHandle) {
            taskHandle(callback, id);
        } else if (callback) {
            callback(id);
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("TimerManager task " + std::to_string(id) + " failed: " + e.what());
        LogInfo(e.what());
    } catch (...) {
        Engine::Log::Error("TimerManager task " + std::to_string(id) + " failed with an unknown exception");
        LogInfo("unknown exception");
    }
    // With no callback running, a later replacement is not mistaken for a task replacing itself.
    // `m_RunningReplaced` keeps its value, since `RunDue` reads it after this returns.
    m_RunningTid = -1;
}

void TimerManager::RunTimeDeletions() {
    // Logged after the lock is released, so a log sink may add tasks.
    for (Found found : RemoveTasks(tmpDelTimeLst, taskTimeLst, tmpTimeLst, recTidLst, lockTime)) {
        LogInfo((found == Found::Active ? "Del taskTimeLst ID:" : "Del tmpTimeLst ID:") + ThreadId());
    }
}

void TimerManager::RunFrameDeletions() { RemoveTasks(tmpDelFrameLst, taskFrameLst, tmpFrameLst, recTidLst, lockFrame); }

// Runs last in the pass, after ended and deleted tasks have left their lists, so an id cannot be
// given out again while its old task is still listed.
void TimerManager::FreeEndedIds() {
    std::lock_guard lock(lockTid);
    for (int id : recTidLst) tidLst.erase(id);
    recTidLst.clear();
}

void TimerManager::LogInfo(const std::string& text) {
    if (taskLog) taskLog(text);
}

LocalDateTime TimerManager::GetLocalDateTime() const {
    // Whole milliseconds are split into seconds and a rest: a reading of 61234.7 floors to 61234,
    // which gives 61 seconds and 234 milliseconds.
    auto instant = startDateTime + std::chrono::milliseconds(static_cast<int64_t>(std::floor(nowTime.load())));
    auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
    std::time_t raw = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&raw, &local);
    LocalDateTime out;
    // The C library counts years from 1900 and months from 0, hence the two offsets; its weekday
    // already starts at 0 for Sunday.
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.millisecond = static_cast<int>((instant - seconds).count());
    out.dayOfWeek = local.tm_wday;
    return out;
}

int TimerManager::GetYear() const { return GetLocalDateTime().year; }
int TimerManager::GetMonth() const { return GetLocalDateTime().month; }
int TimerManager::GetDay() const { return GetLocalDateTime().day; }
int TimerManager::GetWeek() const { return GetLocalDateTime().dayOfWeek; }

std::string TimerManager::GetTimeStr(int time) {
    std::string text = time > 9 ? "" : "0";
    text += std::to_string(time);
    return text;
}

std::string TimerManager::GetLocalTimeStr() const {
    // One snapshot supplies all three parts. Separate queries could fall on either side of a new
    // clock reading and mix two times.
    LocalDateTime local = GetLocalDateTime();
    return GetTimeStr(local.hour) + ":" + GetTimeStr(local.minute) + ":" + GetTimeStr(local.second);
}

} // namespace VantaFramework
