#pragma once

#include "battle/hud/hud_handle.h"
#include "battle/hud/i_battle_screens.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Scrapfur {

class HeadlessHud;

/// The panels of a match without pictures, with the timings of the real ones: a panel opens on
/// the next frame, the transition takes CutToSeconds, the start count-down calls back after
/// CountDownSeconds. Lives on a kept object "BattleScreens", as the panel layers do.
class HeadlessBattleScreens : public Engine::Component, public IBattleScreens {
public:
    static constexpr float CutToSeconds = 0.5f;
    static constexpr float CountDownSeconds = 4.0f;

    struct GameOverPanel {
        bool opened = false;
        bool isWin = false;
        std::vector<Engine::Ref<Role>> roleCtrls;
        double time = 0; // game seconds when it opened
    };

    /// The HUD while it is open.
    IBattleHud* playUI() const { return m_Hud.get(); }
    /// The HUD while it is open, when it is the headless one (not the window's).
    HeadlessHud* hud() const;
    /// Game seconds at which the running start count-down calls back; negative before one runs.
    double countDownEndTime = -1;
    /// Transitions played; the window draws one for each.
    int cutTosPlayed = 0;
    bool matchBGClosed = false;
    int panelsClosed = 0;
    std::vector<Engine::Ref<Role>> scoreUIRoles;
    int countDownsStarted = 0;
    GameOverPanel gameOver;

    std::shared_ptr<CutTo> PlayCutTo() override;
    void CloseMatchBG() override { matchBGClosed = true; }
    void CloseAllPanels() override;
    void InitScoreUI(const std::vector<Role*>& roleList) override;
    void OpenPlayUI(std::function<void(IBattleHud*)> opened) override;
    void StartCountDown(std::function<void()> done) override;
    void OpenGameOverUI(const std::vector<Role*>& roleCtrls, bool isWin) override;

private:
    Engine::Routine OpenPlayUINextFrame(std::function<void(IBattleHud*)> opened);
    Engine::Routine CountDown(std::function<void()> done);
    Engine::Routine OpenGameOverNextFrame(std::vector<Engine::Ref<Role>> roleCtrls, bool isWin);

    Engine::Ref<Engine::GameObject> m_HudHost;
    HudHandle m_Hud;
};

} // namespace Scrapfur
