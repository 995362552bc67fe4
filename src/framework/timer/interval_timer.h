#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace VantaFramework {

/// A background thread that calls `tick` every `intervalMs` milliseconds until destroyed.
/// Destroying it waits for a running tick to end, unless it is destroyed from inside its own
/// tick, in which case the thread finishes that tick and exits on its own.
class IntervalTimer {
public:
    IntervalTimer(int intervalMs, std::function<void()> tick);
    ~IntervalTimer();
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;

private:
    struct State;
    std::shared_ptr<State> m_State;
    std::thread m_Thread;
};

} // namespace VantaFramework
