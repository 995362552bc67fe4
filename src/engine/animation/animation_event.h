#pragma once

#include <string_view>

namespace Engine {

/// Components on an animated object that want the animation's named events implement this; the
/// animator calls every receiver on its own object, in component order.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view eventName) = 0;
};

} // namespace Engine
