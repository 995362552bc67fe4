#pragma once

#include "engine/animation/animation_event.h"
#include "engine/object/component.h"

#include <functional>
#include <vector>

namespace Scrapfur {

/// Three general animation events, bound by the resource: the events "CallEvent1" to
/// "CallEvent3" invoke the lists.
class AnimationRef : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    std::vector<std::function<void()>> event1;
    std::vector<std::function<void()>> event2;
    std::vector<std::function<void()>> event3;

    void CallEvent1();
    void CallEvent2();
    void CallEvent3();
    void OnAnimationEvent(std::string_view eventName) override;
};

} // namespace Scrapfur
