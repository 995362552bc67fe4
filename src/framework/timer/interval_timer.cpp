/*
 * Runs a callback at a fixed period on its own thread; owner and thread share the state, so a
 * detached thread can still lock it once the owner is gone.
 */
#include "framework/timer/interval_timer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace VantaFramework {

struct IntervalTimer::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
};

IntervalTimer::IntervalTimer(int intervalMs, std::function<void()> tick) : m_State(std::make_shared<State>()) {
    auto period = std::chrono::milliseconds(intervalMs);
    m_Thread = std::thread([state = m_State, period, tick = std::move(tick)] {
        auto next = std::chrono::steady_clock::now() + period;
        std::unique_lock lock(state->mutex);
        while (!state->wake.wait_until(lock, next, [&] { return state->stop; })) {
            lock.unlock();
            tick();
            lock.lock();
            // Counts from the previous deadline, not from now: with a period of 100, a tick due at
            // 100 that ends at 130 is still followed by one due at 200.
            next += period;
        }
    });
}

IntervalTimer::~IntervalTimer() {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->stop = true;
    }
    m_State->wake.notify_all();
    if (m_Thread.get_id() == std::this_thread::get_id()) {
        m_Thread.detach();
    } else {
        m_Thread.join();
    }
}

} // namespace VantaFramework
