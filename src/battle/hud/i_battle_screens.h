#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Scrapfur {

class IBattleHud;
class Role;

/// What the match controller needs from the panels around a match: the matchmaking transition,
/// the hidden scoreboard, opening the HUD, the start count-down and the podium. The screens layer
/// implements it over the UI manager; HeadlessBattleScreens stands in without panels. Every
/// "opened" callback runs on a later frame, the way panels open.
class IBattleScreens {
public:
    /// The transition animation of the matchmaking panel; polled by the start sequence.
    class CutTo {
    public:
        virtual ~CutTo() = default;
        virtual bool IsComplete() const = 0;
    };

    virtual ~IBattleScreens() = default;

    /// Starts the matchmaking panel's transition; never null (a finished one without a panel).
    virtual std::shared_ptr<CutTo> PlayCutTo() = 0;
    /// Hides the matchmaking panel's background so only the transition covers the screen.
    virtual void CloseMatchBG() = 0;
    virtual void CloseAllPanels() = 0;
    /// Opens the scoreboard, initialises it with the fighters and hides it again.
    virtual void InitScoreUI(const std::vector<Role*>& roleList) = 0;
    /// Opens the HUD; `opened` gets it.
    virtual void OpenPlayUI(std::function<void(IBattleHud*)> opened) = 0;
    /// Opens the start count-down; `done` runs when it has counted down.
    virtual void StartCountDown(std::function<void()> done) = 0;
    /// Opens the podium with the result list.
    virtual void OpenGameOverUI(const std::vector<Role*>& roleCtrls, bool isWin) = 0;
};

} // namespace Scrapfur
