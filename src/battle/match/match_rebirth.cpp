/*
 * Brings dead fighters back and times the mask shown meanwhile. Both delays come from the
 * fighter's m_RebirthTime but run as separate routines, so neither waits for the other.
 */
#include "battle/match/game_manager.h"

#include "battle/role/role.h"
#include "engine/object/transform.h"

namespace Scrapfur {

void GameManager::RebirthRole(Role* role, bool immediatelyRebirth) {
    if (!role) return;
    StartRoutine(RebirthLater(role, immediatelyRebirth));
}

Engine::Routine GameManager::RebirthLater(Engine::Ref<Role> role, bool immediatelyRebirth) {
    if (!immediatelyRebirth && role) co_await Engine::WaitForSeconds{role->m_RebirthTime};
    // The fighter may have been destroyed during the wait, so it is looked up again.
    Role* r = role.get();
    if (!r) co_return;
    // The move comes before Rebirth, so the fighter revives at the new point and not where it
    // died.
    if (m_MapCfg) r->transform()->SetPosition(RandomBornPoint(r->teamType));
    r->Rebirth();
}

void GameManager::ShowRoleDeadMask(Role* role) {
    if (!role) return;
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowRoleDeadMask(role);
    StartRoutine(HideDeadMaskLater(role, role->m_RebirthTime));
}

Engine::Routine GameManager::HideDeadMaskLater(Engine::Ref<Role> role, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (Role* r = role.get()) HideRoleDeadMask(r);
}

void GameManager::HideRoleDeadMask(Role* role) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->HideRoleDeadMask(role);
}

} // namespace Scrapfur
