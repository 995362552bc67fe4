#pragma once

#include "battle/hud/i_battle_hud.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Scrapfur {

class CountDownWindow;
class HpItemWindow;
class OperatorWindow;
class ReturnWindow;
class ScoreWindow;
class TipsWindow;
class ZombieModeWindow;

/// The battle panel, the one doorway between the battle and the battle screens: the match
/// controller, the fighter and the gun call it as their HUD, and it hands each call unchanged to
/// one of its windows. The controls and the health overlays are in its own layout; the other
/// windows are part layouts ("UI/PlayUI/<WindowName>") built into the placeholder named like
/// each one when the panel is made, so every window exists before the battle's first call.
class PlayUI : public VantaFramework::BaseUI, public IBattleHud {
public:
    static constexpr const char* kPartKeyPrefix = "UI/PlayUI/";
    static constexpr const char* kDigitKeyPrefix = "UIArt/BattleWindows/digit_";
    /// The count-down digits 1 to 5.
    static constexpr int kDigits = 5;
    /// Where the short-video channel's native icon sits, as screen fractions.
    static constexpr float kNativeIconX = 0.23f;
    static constexpr float kNativeIconY = 0;

    Engine::Ref<OperatorWindow> m_OperatorWindow;
    Engine::Ref<ZombieModeWindow> m_ZombieModeWindow;
    Engine::Ref<ScoreWindow> m_ScoreWindow;
    Engine::Ref<HpItemWindow> m_HpItemWindow;
    Engine::Ref<CountDownWindow> m_CountDownWindow;
    Engine::Ref<TipsWindow> m_TipsWindow;
    Engine::Ref<ReturnWindow> m_ReturnWindow;
    /// The count-down digits the windows show: [k] is the digit k + 1. The panel holds them
    /// while it is open.
    std::vector<std::shared_ptr<Engine::Sprite>> commonSprite;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnClose() override;

    /// Shows the leave-match confirmation (the score bar's return button).
    void OpenReturnWindow();
    /// The back key in battle: opens the leave-match confirmation, or dismisses it (the
    /// continue button) when it is already open.
    void OnBackKey();
    /// Leaves the match for home without results (the leave and revive windows); a recording
    /// in progress is discarded.
    void ReturnHome();

    // IBattleHud: each call forwards unchanged to the window that shows it.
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
    /// Through the UI manager's short tip.
    void ShowTips(const std::string& text) override;

private:
    /// Builds the part "UI/PlayUI/<name>" into the placeholder of that name; its root's T.
    template <class T>
    T* BuildPart(const std::string& name);
};

} // namespace Scrapfur
