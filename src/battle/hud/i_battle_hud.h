#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"

#include <string>

namespace Engine {
class Object;
}

namespace Scrapfur {

class Role;
class Unit;

/// Every display operation the battle asks of the battle HUD. The HUD panel implements it; the
/// battle reaches it only through GameManager (m_PlayUI and the relays), never a screen header.
/// Pointers are valid for the call only: keep Engine::Ref to anything kept.
class IBattleHud {
public:
    virtual ~IBattleHud() = default;

    /// The engine object whose life is the HUD's (the panel component).
    virtual Engine::Object& hudObject() = 0;

    // Controls.
    /// The player's fighter was activated: the controls now steer it.
    virtual void SetPlayer(Role* role) = 0;
    /// The plant button for a Loader, the defuse button for a Dismantler.
    virtual void ShowInstallBtn() = 0;
    virtual void HideInstallBtn() = 0;
    /// The reload fill over the reload button, for `reloadTime` seconds.
    virtual void PlayReloadAni(float reloadTime) = 0;

    // Health bars and floating numbers.
    virtual void LoadRoleHpItem(Role* role) = 0;
    /// A zombie's bar, created hidden.
    virtual void LoadZombieHpItem(Unit* unit) = 0;
    virtual void HideHpItem(Unit* unit) = 0;
    virtual void ShowHpItem(Unit* unit) = 0;
    /// Back to full health and an empty shield (a rebirth).
    virtual void ShowReloadMark(Unit* unit) = 0;
    /// Fills 0..1.
    virtual void SetHpBar(Unit* unit, float value) = 0;
    virtual void SetShieldBar(Unit* unit, float value) = 0;
    virtual void SetReloadGunStatus(Unit* unit, bool isShow) = 0;
    /// A floating damage number; `value` is already a whole number.
    virtual void JumpHp(Unit* unit, float value, Engine::Vector3 pos) = 0;
    virtual void PlayGetItemTips(ItemType itemType, Unit* unit) = 0;

    // Score bar and mode texts.
    virtual void UpdateScore(int blueScore, int redScore) = 0;
    /// Seconds left on the bomb mode's plant or fuse clock.
    virtual void UpdateBlastCountDown(int count) = 0;
    /// Seconds left on the zombie survival clock.
    virtual void UpdateZombieModeCountDown(int count) = 0;
    virtual void ShowZombieWarning() = 0;
    virtual void ShowRoleDeadMask(Role* role) = 0;
    virtual void HideRoleDeadMask(Role* role) = 0;

    // Kill feed and windows.
    virtual void Notification(Role* kill, Role* killed) = 0;
    virtual void VoiceBroadcast(VoiceBroadcastType type) = 0;
    virtual void ShowGameOverTip() = 0;
    /// The player's rebirth count-down, seconds.
    virtual void ShowCountdownDeathWnd(float rebirthTime) = 0;
    /// The zombie-mode revive offer.
    virtual void ShowZombieModeDeadWindow() = 0;
    /// A short message over the battle ("炸弹已安放").
    virtual void ShowTips(const std::string& text) = 0;
};

} // namespace Scrapfur
