#pragma once

#include "battle/hud/i_battle_screens.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class World;
}

namespace Scrapfur {

/// The panels around a match, over the UI manager: the matchmaking panel MatchUI, still open over
/// the battle scene, plays the transition and hides its background (a match without it, a quick
/// match, starts at once behind the controller's own pause); the battle panel PlayUI, the start
/// count-down CountDownUI, the scoreboard ScoreUI (filled and hidden at the start) and the podium
/// GameOverUI open as panels (with the record button DouyinRecordUI over the battle panel on the
/// short-video channels), and closing the panels is the UI manager's (every one but the home
/// panel, which closes the battle's itself).
class PanelBattleScreens final : public IBattleScreens {
public:
    /// Opened over the battle panel on the short-video channels.
    static constexpr const char* kRecordPanel = "DouyinRecordUI";

    /// Makes the world's battle screens these (BattleScreens::Install).
    static void Install(Engine::World& world);

    std::shared_ptr<CutTo> PlayCutTo() override;
    void CloseMatchBG() override;
    void CloseAllPanels() override;
    void InitScoreUI(const std::vector<Role*>& roleList) override;
    void OpenPlayUI(std::function<void(IBattleHud*)> opened) override;
    void StartCountDown(std::function<void()> done) override;
    void OpenGameOverUI(const std::vector<Role*>& roleCtrls, bool isWin) override;

private:
    PanelBattleScreens() = default;
};

} // namespace Scrapfur
