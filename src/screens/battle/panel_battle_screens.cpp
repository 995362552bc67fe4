#include "screens/battle/panel_battle_screens.h"

#include "battle/hud/battle_screens.h"
#include "battle/role/role.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/battle/play_ui.h"
#include "screens/battle/results/game_over_ui.h"
#include "screens/battle/results/score_ui.h"
#include "screens/battle/windows/count_down_ui.h"
#include "screens/flow/home_ui.h"
#include "screens/flow/match_ui.h"
#include "services/channel/app_config.h"

namespace Scrapfur {

namespace {

/// The fighters of a list, as they are when a panel opens a frame later.
std::vector<Role*> Live(const std::vector<Engine::Ref<Role>>& roles) {
    std::vector<Role*> live;
    for (const Engine::Ref<Role>& role : roles) live.push_back(role.get());
    return live;
}

/// A match started without matchmaking (a quick match) has no transition to wait for.
class DoneCutTo final : public IBattleScreens::CutTo {
public:
    bool IsComplete() const override { return true; }
};

MatchUI* OpenMatchUI() { return VantaFramework::Korvo::UI()->GetBase<MatchUI>(); }

} // namespace

void PanelBattleScreens::Install(Engine::World& world) {
    BattleScreens::Install(world, std::unique_ptr<IBattleScreens>(new PanelBattleScreens()));
}

std::shared_ptr<IBattleScreens::CutTo> PanelBattleScreens::PlayCutTo() {
    if (MatchUI* match = OpenMatchUI()) return match->PlayCutTo();
    return std::make_shared<DoneCutTo>();
}

void PanelBattleScreens::CloseMatchBG() {
    if (MatchUI* match = OpenMatchUI()) match->CloseBG();
}

void PanelBattleScreens::CloseAllPanels() {
    // Matchmaking goes with the others once its transition has played. The home panel is never
    // among the panels a match closes: it closes the battle's itself as it opens.
    VantaFramework::Korvo::UI()->CloseOther<HomeUI>(false);
}

void PanelBattleScreens::InitScoreUI(const std::vector<Role*>& roleList) {
    std::vector<Engine::Ref<Role>> roles(roleList.begin(), roleList.end());
    VantaFramework::Korvo::UI()->Open<ScoreUI>([roles = std::move(roles)](ScoreUI* board) {
        board->Init(Live(roles));
        board->Hide();
    });
}

void PanelBattleScreens::OpenPlayUI(std::function<void(IBattleHud*)> opened) {
    VantaFramework::Korvo::UI()->Open<PlayUI>([opened = std::move(opened)](PlayUI* panel) {
        if (opened) opened(panel);
    });
    // The short-video channels lay their record button over the battle panel.
    const Vanta::AppChannel channel = Vanta::AppConfig::CHANNEL();
    if (channel == Vanta::AppChannel::Douyin_Lumen_Android || channel == Vanta::AppChannel::Douyin_Lumen_IOS)
        VantaFramework::Korvo::UI()->Open(kRecordPanel);
}

void PanelBattleScreens::StartCountDown(std::function<void()> done) { OpenStartCountDown(std::move(done)); }

void PanelBattleScreens::OpenGameOverUI(const std::vector<Role*>& roleCtrls, bool isWin) {
    std::vector<Engine::Ref<Role>> roles(roleCtrls.begin(), roleCtrls.end());
    VantaFramework::Korvo::UI()->Open<GameOverUI>(
        [roles = std::move(roles), isWin](GameOverUI* podium) { podium->Init(Live(roles), isWin); });
}

} // namespace Scrapfur
