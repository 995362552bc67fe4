/*
 * Joins two bases that share method names: IBattleHud is what the match calls, and HudRecord does
 * the recording. Each call is passed straight to the record's method of the same name with its
 * arguments unchanged, so this class keeps no state of its own and whatever is read back
 * afterwards comes from HudRecord.
 */
#pragma once

#include "battle/hud/hud_record.h"
#include "battle/hud/i_battle_hud.h"
#include "engine/object/component.h"

#include <string>

namespace Scrapfur {

/// The HUD of headless matches and tests: no pictures, every call recorded (HudRecord), so the
/// runner and the tests read the kill feed, the score pairs, the count-downs, the bars and the
/// floating numbers. The headless screens open it unless the window gave them a HUD of its own.
class HeadlessHud : public Engine::Component, public IBattleHud, public HudRecord {
public:
    // The component itself is the object behind the interface, so a holder of the HUD can refer to
    // it as an engine object.
    Engine::Object& hudObject() override { return *this; }
    // The HudRecord:: prefix is needed here and in the calls below: without it the method would
    // call itself without end. The forwarding cannot be left out either, because a method
    // inherited from one base does not override a virtual one of the other.
    void SetPlayer(Role* role) override { HudRecord::SetPlayer(role); }
    void ShowInstallBtn() override { HudRecord::ShowInstallBtn(); }
    void HideInstallBtn() override { HudRecord::HideInstallBtn(); }
    void PlayReloadAni(float reloadTime) override { HudRecord::PlayReloadAni(reloadTime); }
    void LoadRoleHpItem(Role* role) override { HudRecord::LoadRoleHpItem(role); }
    void LoadZombieHpItem(Unit* unit) override { HudRecord::LoadZombieHpItem(unit); }
    void HideHpItem(Unit* unit) override { HudRecord::HideHpItem(unit); }
    void ShowHpItem(Unit* unit) override { HudRecord::ShowHpItem(unit); }
    void ShowReloadMark(Unit* unit) override { HudRecord::ShowReloadMark(unit); }
    void SetHpBar(Unit* unit, float value) override { HudRecord::SetHpBar(unit, value); }
    void SetShieldBar(Unit* unit, float value) override { HudRecord::SetShieldBar(unit, value); }
    void SetReloadGunStatus(Unit* unit, bool isShow) override { HudRecord::SetReloadGunStatus(unit, isShow); }
    void JumpHp(Unit* unit, float value, Engine::Vector3 pos) override { HudRecord::JumpHp(unit, value, pos); }
    // The item comes before the unit here, unlike the bar calls above, where the unit leads.
    void PlayGetItemTips(ItemType itemType, Unit* unit) override { HudRecord::PlayGetItemTips(itemType, unit); }
    void UpdateScore(int blueScore, int redScore) override { HudRecord::UpdateScore(blueScore, redScore); }
    void UpdateBlastCountDown(int count) override { HudRecord::UpdateBlastCountDown(count); }
    void UpdateZombieModeCountDown(int count) override { HudRecord::UpdateZombieModeCountDown(count); }
    void ShowZombieWarning() override { HudRecord::ShowZombieWarning(); }
    void ShowRoleDeadMask(Role* role) override { HudRecord::ShowRoleDeadMask(role); }
    void HideRoleDeadMask(Role* role) override { HudRecord::HideRoleDeadMask(role); }
    // The pointers go on without a null check, so what a missing fighter on either side means is
    // up to HudRecord.
    void Notification(Role* kill, Role* killed) override { HudRecord::Notification(kill, killed); }
    void VoiceBroadcast(VoiceBroadcastType type) override { HudRecord::VoiceBroadcast(type); }
    void ShowGameOverTip() override { HudRecord::ShowGameOverTip(); }
    void ShowCountdownDeathWnd(float rebirthTime) override { HudRecord::ShowCountdownDeathWnd(rebirthTime); }
    void ShowZombieModeDeadWindow() override { HudRecord::ShowZombieModeDeadWindow(); }
    void ShowTips(const std::string& text) override { HudRecord::ShowTips(text); }
};

} // namespace Scrapfur
