/*
 * Passes the throw animation's event on to a list of actions, which Awake fills only when it is
 * still empty.
 */
#include "battle/role/animator_event_fire.h"

#include "battle/role/role.h"
#include "engine/object/game_object.h"

namespace Scrapfur {

void AnimatorEventFire::Awake() {
    if (!throwGrenade.empty()) return;
    if (Role* role = gameObject()->GetComponentInParent<Role>()) {
        // Held through a Ref, so the action does nothing once the fighter is gone.
        throwGrenade.push_back([fighter = Engine::Ref<Role>(role)] {
            if (Role* r = fighter.get()) r->ActivateGrenade();
        });
    }
}

void AnimatorEventFire::ThrowGrenade() {
    for (const auto& action : throwGrenade) action();
}

void AnimatorEventFire::OnAnimationEvent(std::string_view eventName) {
    if (eventName == kThrowGrenade) ThrowGrenade();
}

} // namespace Scrapfur
