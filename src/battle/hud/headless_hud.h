#pragma once

#include "battle/hud/i_battle_hud.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Scrapfur {

/// A HUD without pictures: records every call, so tests and the headless runner can read the kill
/// feed, the score pair, the count-downs, the bars and the floating numbers. Bars are registered
/// at once (the real panel loads them on a later frame); lookups of a unit without a bar log the
/// panel's error line and are dropped, as the panel does.
class HeadlessHud : public Engine::Component, public IBattleHud {
public:
    struct KillNotice {
        Engine::Ref<Role> kill;
        Engine::Ref<Role> killed;
        double time = 0;  // game seconds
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
        int reloads = 0;  // rebirth refills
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

    Engine::Object& hudObject() override { return *this; }
    void SetPlayer(Role* role) override;
    void ShowInstallBtn() override;
    void HideInstallBtn() override;
    void PlayReloadAni(float reloadTime) override;
    void LoadRoleHpItem(Role* role) override;
    void LoadZombieHpItem(Unit* unit) override;
    void HideHpItem(Unit* unit) override;
    void ShowHpItem(Unit* unit) override;
    void ShowReloadMark(Unit* unit) override;
    void SetHpBar(Unit* unit, float value) override;
    void SetShieldBar(Unit* unit, float value) override;
    void SetReloadGunStatus(Unit* unit, bool isShow) override;
    void JumpHp(Unit* unit, float value, Engine::Vector3 pos) override;
    void PlayGetItemTips(ItemType itemType, Unit* unit) override;
    void UpdateScore(int blueScore, int redScore) override;
    void UpdateBlastCountDown(int count) override;
    void UpdateZombieModeCountDown(int count) override;
    void ShowZombieWarning() override;
    void ShowRoleDeadMask(Role* role) override;
    void HideRoleDeadMask(Role* role) override;
    void Notification(Role* kill, Role* killed) override;
    void VoiceBroadcast(VoiceBroadcastType type) override;
    void ShowGameOverTip() override;
    void ShowCountdownDeathWnd(float rebirthTime) override;
    void ShowZombieModeDeadWindow() override;
    void ShowTips(const std::string& text) override;

private:
    void AddHpBar(Unit* unit, bool isZombie);
    HpBar* GetHpBar(Unit* unit);
};

} // namespace Scrapfur
