/*
 * Gives Routine sole ownership of its coroutine frame, and turns awaiting a Routine into starting
 * a child on the same owner and waiting on its shared state.
 */
#include "engine/routine/routine.h"

#include "engine/object/component.h"

namespace Engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = o.m_Handle;
        o.m_Handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
    // Without an owner the child state is null, which the scheduler treats as a wait already over.
    RoutineHandle handle = owner ? owner->StartRoutine(std::move(child)) : RoutineHandle{};
    wait = detail::WaitChild{handle.state()};
    return {};
}

} // namespace Engine
