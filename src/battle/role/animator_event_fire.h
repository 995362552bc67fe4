#pragma once

#include "engine/animation/animation_event.h"
#include "engine/object/component.h"

#include <functional>
#include <vector>

namespace Scrapfur {

/// Sits on the arm animator's object: the throw animation's "ThrowGrenade" event releases the
/// grenade in the hand. With nothing bound, Awake binds the fighter above it.
class AnimatorEventFire : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    static constexpr const char* kThrowGrenade = "ThrowGrenade";

    std::vector<std::function<void()>> throwGrenade;

    void ThrowGrenade();
    void OnAnimationEvent(std::string_view eventName) override;

protected:
    void Awake() override;
};

} // namespace Scrapfur
