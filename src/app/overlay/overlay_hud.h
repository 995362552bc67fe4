#pragma once

#include "battle/hud/headless_hud.h"
#include "engine/object/object.h"

namespace Engine {
class Canvas;
class World;
} // namespace Engine

namespace Scrapfur::Overlay {

class CentreNotices;
class KillFeed;
class PlayerPanel;
class ScoreBar;
class UnitBars;

/// The window's interim battle HUD: it records every call as the headless HUD does and draws
/// what a player needs to follow the match on a canvas of its own (score, feed, count-downs,
/// the player's state, bars and damage numbers over the units, the key help). The parts read the
/// recorded state each frame; one-off events reach them through the overrides.
class OverlayHud : public HeadlessHud {
public:
    /// Makes the HUD that the world's headless screens open an OverlayHud and draws their transitions.
    static void Install(Engine::World& world);

    Engine::Canvas* canvas() const { return m_Canvas.get(); }
    ScoreBar* scoreBar() const { return m_Score.get(); }
    KillFeed* feed() const { return m_Feed.get(); }
    CentreNotices* notices() const { return m_Notices.get(); }
    PlayerPanel* playerPanel() const { return m_Player.get(); }
    UnitBars* unitBars() const { return m_Bars.get(); }

    void Awake() override;

    void PlayReloadAni(float reloadTime) override;
    void JumpHp(Unit* unit, float value, Engine::Vector3 pos) override;
    void PlayGetItemTips(ItemType itemType, Unit* unit) override;
    void ShowZombieWarning() override;
    void Notification(Role* kill, Role* killed) override;
    void VoiceBroadcast(VoiceBroadcastType type) override;
    void ShowGameOverTip() override;
    void ShowCountdownDeathWnd(float rebirthTime) override;
    void ShowZombieModeDeadWindow() override;
    void ShowTips(const std::string& text) override;

private:
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<ScoreBar> m_Score;
    Engine::Ref<KillFeed> m_Feed;
    Engine::Ref<CentreNotices> m_Notices;
    Engine::Ref<PlayerPanel> m_Player;
    Engine::Ref<UnitBars> m_Bars;
};

} // namespace Scrapfur::Overlay
