/*
 * Passes display requests from the battle to whichever HUD the controller currently holds. The
 * handle is looked up afresh on each call, so callers need no check of their own and no HUD
 * pointer is kept between calls. Nothing is queued: a request that comes too early is lost, not
 * replayed, so anything that must be visible from the start has to be sent after OnHudOpened has
 * stored the handle.
 */
#include "battle/match/game_manager.h"

#include "battle/role/role.h"

#include <cmath>

// The display relays: each forwards its arguments unchanged to the HUD, and is dropped while the
// HUD is not open (before the start sequence opens it, after it closes).
namespace Scrapfur {

void GameManager::LoadRoleHpItem(Role* role) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->LoadRoleHpItem(role);
}

void GameManager::LoadZombieHpItem(Unit* unit) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->LoadZombieHpItem(unit);
}

void GameManager::HideHpItem(Unit* unit) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->HideHpItem(unit);
}

void GameManager::ShowHpItem(Unit* unit) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowHpItem(unit);
}

void GameManager::HpItem_Reload(Unit* unit) {
    // The HUD has a different name for this request; SetReloadGunStatus is a separate relay with
    // its own flag.
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowReloadMark(unit);
}

void GameManager::HpItem_SetHp(Unit* unit, float value) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->SetHpBar(unit, value);
}

void GameManager::HpItem_SetShield(Unit* unit, float value) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->SetShieldBar(unit, value);
}

void GameManager::SetReloadGunStatus(Unit* unit, bool isShow) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->SetReloadGunStatus(unit, isShow);
}

void GameManager::JumpHp(Unit* unit, float value, Engine::Vector3 pos) {
    // Floor rounds towards minus infinity: 12.7 becomes 12, and -0.5 becomes -1, not 0.
    if (IBattleHud* hud = m_PlayUI.get()) hud->JumpHp(unit, std::floor(value), pos);
}

void GameManager::PlayGetItemTips(ItemType itemType, Unit* unit) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->PlayGetItemTips(itemType, unit);
}

void GameManager::ShowCountdownDeathWnd(float rebirthTime) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowCountdownDeathWnd(rebirthTime);
}

void GameManager::ShowZombieModeDeadWindow() {
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowZombieModeDeadWindow();
}

void GameManager::PlayReloadAni(float reloadTime) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->PlayReloadAni(reloadTime);
}

void GameManager::ShowTips(const std::string& text) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowTips(text);
}

void GameManager::VoiceBroadcast(VoiceBroadcastType type) {
    if (IBattleHud* hud = m_PlayUI.get()) hud->VoiceBroadcast(type);
}

void GameManager::ConnectControls(Role* role) {
    // If this is dropped, the HUD does not learn its player until the call is made again.
    if (IBattleHud* hud = m_PlayUI.get()) hud->SetPlayer(role);
}

} // namespace Scrapfur
