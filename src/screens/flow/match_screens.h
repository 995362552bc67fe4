#pragma once

#include "battle/hud/i_battle_screens.h"
#include "engine/object/object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class World;
}

namespace Scrapfur {

class HeadlessBattleScreens;

/// The battle screens of a run that reaches matches through matchmaking, for as long as the
/// battle panels' own screens are not installed: the transition and the background come from the
/// open MatchUI, closing the panels closes MatchUI too (it stays open over the battle until the
/// transition has played), the HUD opens without matchmaking's banner, and everything else goes
/// to the headless screens (which the window's overlay draws from). Without an open MatchUI the
/// headless screens do it all.
class MatchScreens final : public IBattleScreens {
public:
    /// Wraps the world's headless screens; nothing when other screens are installed, since those
    /// call MatchUI themselves.
    static void Install(Engine::World& world);
    /// The headless screens the world's matches use, directly or through these; nullptr when
    /// other screens are installed.
    static HeadlessBattleScreens* HeadlessInUse(Engine::World& world);

    std::shared_ptr<CutTo> PlayCutTo() override;
    void CloseMatchBG() override;
    void CloseAllPanels() override;
    void InitScoreUI(const std::vector<Role*>& roleList) override;
    void OpenPlayUI(std::function<void(IBattleHud*)> opened) override;
    void StartCountDown(std::function<void()> done) override;
    void OpenGameOverUI(const std::vector<Role*>& roleCtrls, bool isWin) override;

    HeadlessBattleScreens* headless() const { return m_Headless.get(); }

private:
    explicit MatchScreens(HeadlessBattleScreens* headless);

    Engine::Ref<HeadlessBattleScreens> m_Headless;
};

} // namespace Scrapfur
