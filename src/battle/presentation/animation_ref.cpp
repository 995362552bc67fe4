/*
 * Maps three animation event names to lists of bound actions and runs the matching list in order;
 * other names are ignored.
 */
#include "battle/presentation/animation_ref.h"

namespace Scrapfur {

namespace {
void Invoke(const std::vector<std::function<void()>>& list) {
    for (const auto& action : list) {
        // Calling an empty std::function throws, so unbound entries are skipped.
        if (action) action();
    }
}
} // namespace

void AnimationRef::CallEvent1() { Invoke(event1); }
void AnimationRef::CallEvent2() { Invoke(event2); }
void AnimationRef::CallEvent3() { Invoke(event3); }

void AnimationRef::OnAnimationEvent(std::string_view eventName) {
    if (eventName == "CallEvent1") CallEvent1();
    else if (eventName == "CallEvent2") CallEvent2();
    else if (eventName == "CallEvent3") CallEvent3();
}

} // namespace Scrapfur
