#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Scrapfur {

class Role;
class Unit;

/// The match as the battle's entities see it: its state, the player, the arena's root and
/// bases, what they report (kills, deaths, flags, the bomb) and the display relays to the HUD.
/// The match controller implements it; fighters, zombies, guns, bombs and the arena reach it
/// only through MatchAccess::Match(), never the controller's header, so they sit below it.
/// Relays are dropped while the HUD is not open.
class IMatch {
public:
    virtual ~IMatch() = default;

    virtual GameStatue Statue() const = 0;
    /// The player's fighter once it has loaded, else nullptr.
    virtual Role* Player() const = 0;
    /// The parent of the loaded arena.
    virtual Engine::Transform* MapRoot() const = 0;

    // What fighters, zombies and bombs report.
    /// A fighter killed a zombie.
    virtual void Kill(Role* kill) = 0;
    /// A fighter killed a fighter (after the victim's death handling updated the killer).
    virtual void Kill(Role* kill, Role* killed) = 0;
    virtual void RebirthRole(Role* role, bool immediatelyRebirth) = 0;
    /// The nearest living fighter, or nullptr.
    virtual Unit* GetNearestUnit(Unit* caller) const = 0;
    virtual void ShowRoleDeadMask(Role* role) = 0;
    virtual void SetCameraTarget(Engine::Transform* target) = 0;

    // Modes.
    virtual void UnInstallBombCountDown() = 0;
    virtual void Blast_GameOver(BlastTeamType blastTeamType) = 0;
    virtual void ShowBlastBtn() = 0;
    virtual void HideBlastBtn() = 0;
    virtual void ShowFlag(TeamType teamType) = 0;
    virtual void UpdateCaptureFlagScore(TeamType teamType) = 0;
    virtual Engine::Vector3 GetBlueBasePosition() const = 0;
    virtual Engine::Vector3 GetRedBasePosition() const = 0;

    // Display relays.
    virtual void LoadRoleHpItem(Role* role) = 0;
    virtual void LoadZombieHpItem(Unit* unit) = 0;
    virtual void HideHpItem(Unit* unit) = 0;
    virtual void ShowHpItem(Unit* unit) = 0;
    virtual void HpItem_Reload(Unit* unit) = 0;
    virtual void HpItem_SetHp(Unit* unit, float value) = 0;
    virtual void HpItem_SetShield(Unit* unit, float value) = 0;
    virtual void SetReloadGunStatus(Unit* unit, bool isShow) = 0;
    /// `value` is rounded down to a whole number first.
    virtual void JumpHp(Unit* unit, float value, Engine::Vector3 pos) = 0;
    virtual void PlayGetItemTips(ItemType itemType, Unit* unit) = 0;
    virtual void ShowCountdownDeathWnd(float rebirthTime) = 0;
    virtual void ShowZombieModeDeadWindow() = 0;
    /// The reload fill over the player's reload button, for `reloadTime` seconds.
    virtual void PlayReloadAni(float reloadTime) = 0;
    virtual void ShowTips(const std::string& text) = 0;
    virtual void VoiceBroadcast(VoiceBroadcastType type) = 0;
    /// The player's fighter was activated: the HUD's controls steer it from now on.
    virtual void ConnectControls(Role* role) = 0;
};

} // namespace Scrapfur
