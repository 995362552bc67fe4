/*
 * Switches the dizziness effect object on or off, doing nothing when none is bound.
 */
#include "battle/presentation/role_effect_manager.h"

#include "engine/object/game_object.h"

namespace Scrapfur {

void RoleEffectManager::SetDizzinessEffectStatus(bool isShow) {
    if (Engine::GameObject* effect = dizzinessEffect.get()) effect->SetActive(isShow);
}

} // namespace Scrapfur
