#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"
#include "engine/object/object.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Scrapfur {

class Role;
class Unit;

/// What the battle showed on its HUD, call by call: the kill feed, the score pairs, the
/// count-downs, the bars and the floating numbers. Each operation records the IBattleHud call of
/// the same name. Bars are registered at once (the real panel loads them on a later frame);
/// lookups of a unit without a bar log the panel's error line and are dropped, as the panel does.
/// The headless HUD is one; a drawn HUD that wants the same record keeps one and forwards to it.
class HudRecord {
public:
    struct KillNotice {
        Engine::Ref<Role> kill;
        Engine::Ref<Role> killed;
        double time = 0; // game seconds
    };
    struct DamageNumber {
        Engine::Ref<Unit> unit;
        float value = 0;
        Engine::Vector3 pos;
    };
    struct HpBar {
        bool isZombie = false;
        bool visible = true;
        float hp = 1;
        float shield = 0;
        bool reloading = false;
        int reloads = 0; // rebirth refills
    };

    Engine::Ref<Role> player;
    std::vector<KillNotice> killFeed;
    /// Every score pair shown, in order (blue, red).
    std::vector<std::pair<int, int>> scores;
    std::vector<int> blastCountDowns;
    std::vector<int> zombieCountDowns;
    std::vector<DamageNumber> damageNumbers;
    std::vector<VoiceBroadcastType> voiceBroadcasts;
    std::vector<float> deathCountDowns;
    std::vector<float> reloadAnimations;
    std::vector<std::pair<Engine::Ref<Unit>, ItemType>> itemTips;
    std::vector<std::string> tips;
    std::unordered_map<Engine::Ref<Unit>, HpBar> hpBars;
    /// Fighters whose dead mask is shown.
    std::unordered_map<Engine::Ref<Role>, bool> deadMasks;
    bool installButtonShown = false;
    int installButtonShows = 0;
    int gameOverTips = 0;
    int zombieWarnings = 0;
    int zombieDeadWindows = 0;

    /// The bar of a unit, or nullptr.
    const HpBar* FindHpBar(const Unit* unit) const;

    void SetPlayer(Role* role);
    void ShowInstallBtn();
    void HideInstallBtn();
    void PlayReloadAni(float reloadTime);
    void LoadRoleHpItem(Role* role);
    void LoadZombieHpItem(Unit* unit);
    void HideHpItem(Unit* unit);
    void ShowHpItem(Unit* unit);
    void ShowReloadMark(Unit* unit);
    void SetHpBar(Unit* unit, float value);
    void SetShieldBar(Unit* unit, float value);
    void SetReloadGunStatus(Unit* unit, bool isShow);
    void JumpHp(Unit* unit, float value, Engine::Vector3 pos);
    /// True when the tip was recorded: a real item over a fighter's bar.
    bool PlayGetItemTips(ItemType itemType, Unit* unit);
    void UpdateScore(int blueScore, int redScore);
    void UpdateBlastCountDown(int count);
    void UpdateZombieModeCountDown(int count);
    void ShowZombieWarning();
    void ShowRoleDeadMask(Role* role);
    void HideRoleDeadMask(Role* role);
    void Notification(Role* kill, Role* killed);
    void VoiceBroadcast(VoiceBroadcastType type);
    void ShowGameOverTip();
    void ShowCountdownDeathWnd(float rebirthTime);
    void ShowZombieModeDeadWindow();
    void ShowTips(const std::string& text);

private:
    void AddHpBar(Unit* unit, bool isZombie);
    HpBar* GetHpBar(Unit* unit);
};

} // namespace Scrapfur
