#include "framework/timer/timer_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <exception>
#include <sstream>
#include <string_view>
#include <thread>

namespace VantaFramework {

namespace {

/// Milliseconds in the unit's delay, computed in the precision of F (the adding and the replacing
/// operation differ here). An unknown unit is logged and the delay kept as milliseconds.
template <class F>
F ToMilliseconds(F delay, TimeUnit unit, bool& unknown) {
    unknown = false;
    switch (unit) {
    case TimeUnit::Millisecond: return delay;
    case TimeUnit::Second: return delay * F(1000);
    case TimeUnit::Minute: return delay * F(1000) * F(60);
    case TimeUnit::Hour: return delay * F(1000) * F(60) * F(60);
    case TimeUnit::Day: return delay * F(1000) * F(60) * F(60) * F(24);
    }
    unknown = true;
    return delay;
}

template <class List>
auto FindTask(List& list, int tid) {
    return std::find_if(list.begin(), list.end(), [tid](const auto& task) { return task.tid == tid; });
}

std::string ThreadId() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

} // namespace

TimerManager::~TimerManager() { srvTimer.reset(); }

void TimerManager::Init(int interval) {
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

int TimerManager::NextTid(int last, const std::vector<int>& inUse) {
    int next = last;
    do {
        next = next >= INT_MAX - 1 ? 0 : next + 1;
    } while (std::find(inUse.begin(), inUse.end(), next) != inUse.end());
    return next;
}

int TimerManager::GetTid() {
    std::lock_guard lock(lockTid);
    tid = NextTid(tid, tidLst);
    tidLst.push_back(tid);
    return tid;
}

double TimerManager::ReadClock() {
    double now = static_cast<double>(Engine::Time::UtcNowMillis());
    nowTime = now;
    return now;
}

int TimerManager::AddTimeTask(TaskCallback callback, double delay, TimeUnit timeUnit, int count) {
    bool unknown = false;
    delay = ToMilliseconds(delay, timeUnit, unknown);
    if (unknown) LogInfo("Add Task TimeUnit Type Error...");
    int id = GetTid();
    double now = ReadClock();
    std::lock_guard lock(lockTime);
    tmpTimeLst.push_back({id, std::move(callback), now + delay, delay, count});
    return id;
}

void TimerManager::DeleteTimeTask(int id) {
    std::lock_guard lock(lockTime);
    tmpDelTimeLst.push_back(id);
}

bool TimerManager::ReplaceTimeTask(int id, TaskCallback callback, float delay, TimeUnit timeUnit, int count) {
    bool unknown = false;
    float ms = ToMilliseconds(delay, timeUnit, unknown);
    if (unknown) LogInfo("Replace Task TimeUnit Type Error...");
    TimeTask task{id, std::move(callback), ReadClock() + ms, ms, count};
    if (auto it = FindTask(taskTimeLst, id); it != taskTimeLst.end()) {
        *it = std::move(task);
    } else {
        std::lock_guard lock(lockTime);
        auto pending = FindTask(tmpTimeLst, id);
        if (pending == tmpTimeLst.end()) return false;
        *pending = std::move(task);
    }
    if (id == m_RunningTid) m_RunningReplaced = true;
    return true;
}

int TimerManager::AddFrameTask(TaskCallback callback, int delay, int count) {
    int id = GetTid();
    std::lock_guard lock(lockFrame);
    tmpFrameLst.push_back({id, std::move(callback), frameCounter + delay, delay, count});
    return id;
}

void TimerManager::DeleteFrameTask(int id) {
    std::lock_guard lock(lockFrame);
    tmpDelFrameLst.push_back(id);
}

bool TimerManager::ReplaceFrameTask(int id, TaskCallback callback, int delay, int count) {
    FrameTask task{id, std::move(callback), frameCounter + delay, delay, count};
    if (auto it = FindTask(taskFrameLst, id); it != taskFrameLst.end()) {
        *it = std::move(task);
    } else {
        std::lock_guard lock(lockFrame);
        auto pending = FindTask(tmpFrameLst, id);
        if (pending == tmpFrameLst.end()) return false;
        *pending = std::move(task);
    }
    if (id == m_RunningTid) m_RunningReplaced = true;
    return true;
}

void TimerManager::Tick() {
    std::lock_guard pass(m_PassLock);
    RunTimeTasks();
    RunFrameTasks();
    RunTimeDeletions();
    RunFrameDeletions();
    FreeEndedIds();
}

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
    m_RunningTid = -1;
}

// The two walks below re-read the slot after each callback: a callback may replace its own task
// (the replacement then stands as built) or empty the lists through Reset or Init.
void TimerManager::RunTimeTasks() {
    if (!tmpTimeLst.empty()) {
        std::lock_guard lock(lockTime);
        std::move(tmpTimeLst.begin(), tmpTimeLst.end(), std::back_inserter(taskTimeLst));
        tmpTimeLst.clear();
    }
    double now = ReadClock();
    for (size_t index = 0; index < taskTimeLst.size(); ++index) {
        if (now < taskTimeLst[index].destTime) continue;
        TaskCallback callback = taskTimeLst[index].callback;
        int id = taskTimeLst[index].tid;
        RunCallback(callback, id);
        if (index >= taskTimeLst.size()) break;
        if (m_RunningReplaced) continue;
        TimeTask& task = taskTimeLst[index];
        if (task.count == 1) {
            recTidLst.push_back(task.tid);
            taskTimeLst.erase(taskTimeLst.begin() + static_cast<std::ptrdiff_t>(index));
            --index;
            continue;
        }
        if (task.count > 1) --task.count;
        task.destTime += task.delay;
    }
}

void TimerManager::RunFrameTasks() {
    if (!tmpFrameLst.empty()) {
        std::lock_guard lock(lockFrame);
        std::move(tmpFrameLst.begin(), tmpFrameLst.end(), std::back_inserter(taskFrameLst));
        tmpFrameLst.clear();
    }
    int frame = ++frameCounter;
    for (size_t index = 0; index < taskFrameLst.size(); ++index) {
        if (frame < taskFrameLst[index].destFrame) continue;
        TaskCallback callback = taskFrameLst[index].callback;
        int id = taskFrameLst[index].tid;
        RunCallback(callback, id);
        if (index >= taskFrameLst.size()) break;
        if (m_RunningReplaced) continue;
        FrameTask& task = taskFrameLst[index];
        if (task.count == 1) {
            recTidLst.push_back(task.tid);
            taskFrameLst.erase(taskFrameLst.begin() + static_cast<std::ptrdiff_t>(index));
            --index;
            continue;
        }
        if (task.count > 1) --task.count;
        task.destFrame += task.delay;
    }
}

void TimerManager::RunTimeDeletions() {
    if (tmpDelTimeLst.empty()) return;
    std::vector<std::string> texts;  // logged after the lock, so a log sink may add tasks
    {
        std::lock_guard lock(lockTime);
        for (int id : tmpDelTimeLst) {
            if (auto it = FindTask(taskTimeLst, id); it != taskTimeLst.end()) {
                taskTimeLst.erase(it);
                recTidLst.push_back(id);
                texts.push_back("Del taskTimeLst ID:" + ThreadId());
            } else if (auto pending = FindTask(tmpTimeLst, id); pending != tmpTimeLst.end()) {
                tmpTimeLst.erase(pending);
                recTidLst.push_back(id);
                texts.push_back("Del tmpTimeLst ID:" + ThreadId());
            }
        }
        tmpDelTimeLst.clear();
    }
    for (const std::string& text : texts) LogInfo(text);
}

void TimerManager::RunFrameDeletions() {
    if (tmpDelFrameLst.empty()) return;
    std::lock_guard lock(lockFrame);
    for (int id : tmpDelFrameLst) {
        if (auto it = FindTask(taskFrameLst, id); it != taskFrameLst.end()) {
            taskFrameLst.erase(it);
            recTidLst.push_back(id);
        } else if (auto pending = FindTask(tmpFrameLst, id); pending != tmpFrameLst.end()) {
            tmpFrameLst.erase(pending);
            recTidLst.push_back(id);
        }
    }
    tmpDelFrameLst.clear();
}

void TimerManager::FreeEndedIds() {
    std::lock_guard lock(lockTid);
    for (int id : recTidLst) {
        if (auto it = std::find(tidLst.begin(), tidLst.end(), id); it != tidLst.end()) tidLst.erase(it);
    }
    recTidLst.clear();
}

void TimerManager::LogInfo(const std::string& text) {
    if (taskLog) taskLog(text);
}

LocalDateTime TimerManager::GetLocalDateTime() const {
    auto instant = startDateTime + std::chrono::milliseconds(static_cast<int64_t>(std::floor(nowTime.load())));
    auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
    std::time_t raw = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&raw, &local);
    LocalDateTime out;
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
    return time > 9 ? std::to_string(time) : "0" + std::to_string(time);
}

std::string TimerManager::GetLocalTimeStr() const {
    LocalDateTime local = GetLocalDateTime();
    return GetTimeStr(local.hour) + ":" + GetTimeStr(local.minute) + ":" + GetTimeStr(local.second);
}

} // namespace VantaFramework
