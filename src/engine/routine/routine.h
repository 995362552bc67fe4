#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace Engine {

class Component;
class Routine;

/// Waits of a routine. `co_await` one of these inside a function that returns Routine.
struct NextFrame {};
/// Seconds of game time (scaled; a zero time scale holds the routine).
struct WaitForSeconds {
    float seconds;
};
/// Seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
};
/// Checked once per frame after Update; the routine goes on in the first frame it is true.
/// Trap (GCC 12): a co_awaited temporary is destroyed twice. When a WaitUntil or WaitWhile
/// condition captures anything but `this` (a shared_ptr, a std::function), build the wait as a
/// named local and co_await std::move(it).
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

/// Shared by a running routine and its handles.
struct RoutineState {
    bool finished = false;
    bool stopped = false;
};

/// A handle to a started routine; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : m_State(std::move(s)) {}
    bool IsRunning() const { return m_State && !m_State->finished && !m_State->stopped; }
    explicit operator bool() const { return m_State != nullptr; }
    bool operator==(const RoutineHandle& o) const { return m_State == o.m_State; }
    const std::shared_ptr<RoutineState>& state() const { return m_State; }

private:
    std::shared_ptr<RoutineState> m_State;
};

namespace detail {
struct WaitChild {
    std::shared_ptr<RoutineState> child;
};
using Wait = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, WaitChild>;
} // namespace detail

/// The return type of a timed sequence. Owned by a component through StartRoutine; a routine
/// never outlives its owner. Write routines as member functions or free functions that take their
/// arguments by value: a coroutine lambda's captures die with the lambda object.
class Routine {
public:
    struct promise_type {
        detail::Wait wait = NextFrame{};
        double waitUntilTime = 0.0; // for timed waits, filled by the scheduler
        int64_t waitFrame = 0;      // the frame a NextFrame wait began in
        Component* owner = nullptr;
        std::shared_ptr<RoutineState> state;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        template <class W>
        auto await_transform(W w) {
            wait = std::move(w);
            return std::suspend_always{};
        }
        /// Awaiting a routine runs it as a child of the same owner and resumes after it ends.
        std::suspend_always await_transform(Routine child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(o.m_Handle) { o.m_Handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = m_Handle;
        m_Handle = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(m_Handle); }

private:
    Handle m_Handle;
};

} // namespace Engine
