#pragma once

#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"

namespace Engine {

/// `co_await WaitForTween{handle}` in a routine: goes on in the frame the tween (or sequence)
/// completes or is killed, or at once for an empty handle.
struct WaitForTween : WaitUntil {
    template <class Self>
    explicit WaitForTween(const BasicTweenHandle<Self>& tween)
        : WaitUntil{[core = tween.core()] { return !core || !core->IsActive(); }} {}
};

} // namespace Engine
