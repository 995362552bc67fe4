#pragma once

#include "battle/hud/hud_record.h"
#include "battle/hud/i_battle_hud.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <string>

namespace Engine {
class Canvas;
class World;
} // namespace Engine

namespace Scrapfur {

class PlayerControls;

namespace Overlay {

class CentreNotices;
class KillFeed;
class PlayerPanel;
class ScoreBar;
class UnitBars;

/// The window's interim battle HUD: it keeps the record of every call (HudRecord, as the
/// headless HUD does) and draws what a player needs to follow the match on a canvas of its own
/// (score, feed, count-downs, the player's state, bars and damage numbers over the units, the key
/// help). The parts read the record each frame; one-off events reach them through the calls.
class OverlayHud : public Engine::Component, public IBattleHud {
public:
    /// Makes the HUD that the world's headless screens open an OverlayHud that connects
    /// `controls` to the player's fighter, and draws the screens' transitions. The controls
    /// outlive the world.
    static void Install(Engine::World& world, PlayerControls* controls = nullptr);

    /// The controls the HUD connects to the player's fighter when it is activated, or none.
    PlayerControls* controls = nullptr;

    const HudRecord& record() const { return m_Record; }
    Engine::Canvas* canvas() const { return m_Canvas.get(); }
    ScoreBar* scoreBar() const { return m_Score.get(); }
    KillFeed* feed() const { return m_Feed.get(); }
    CentreNotices* notices() const { return m_Notices.get(); }
    PlayerPanel* playerPanel() const { return m_Player.get(); }
    UnitBars* unitBars() const { return m_Bars.get(); }

    void Awake() override;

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
    HudRecord m_Record;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<ScoreBar> m_Score;
    Engine::Ref<KillFeed> m_Feed;
    Engine::Ref<CentreNotices> m_Notices;
    Engine::Ref<PlayerPanel> m_Player;
    Engine::Ref<UnitBars> m_Bars;
};

} // namespace Overlay
} // namespace Scrapfur
