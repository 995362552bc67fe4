#include "screens/battle/panel_battle_screens.h"

#include "battle/hud/battle_screens.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/battle/play_ui.h"
#include "screens/battle/results/game_over_ui.h"
#include "screens/battle/results/score_ui.h"
#include "screens/battle/windows/count_down_ui.h"
#include "screens/flow/home_ui.h"
#include "services/channel/app_config.h"

namespace Scrapfur {

namespace {

/// The fighters of a list, as they are when a panel opens a frame later.
std::vector<Role*> Live(const std::vector<Engine::Ref<Role>>& roles) {
    std::vector<Role*> live;
    for (const Engine::Ref<Role>& role : roles) live.push_back(role.get());
    return live;
}

/// A finished transition, for when the stand-in is gone with the world's end.
class DoneCutTo final : public IBattleScreens::CutTo {
public:
    bool IsComplete() const override { return true; }
};

} // namespace

void PanelBattleScreens::Install(Engine::World& world) {
    // Kept across scenes as the panel layers are: its timed steps outlive the match scene.
    Engine::GameObject* host = Engine::GameObject::Create("BattleScreens");
    Engine::GameObject::DontDestroyOnLoad(host);
    auto* waiting = host->AddComponent<HeadlessBattleScreens>();
    BattleScreens::Install(world, std::unique_ptr<IBattleScreens>(new PanelBattleScreens(waiting)));
}

std::shared_ptr<IBattleScreens::CutTo> PanelBattleScreens::PlayCutTo() {
    if (HeadlessBattleScreens* screens = m_Waiting.get()) return screens->PlayCutTo();
    return std::make_shared<DoneCutTo>();
}

void PanelBattleScreens::CloseMatchBG() {
    if (HeadlessBattleScreens* screens = m_Waiting.get()) screens->CloseMatchBG();
}

void PanelBattleScreens::CloseAllPanels() {
    // The home panel closes the battle's panels as it opens, and asks these screens to as well:
    // it is never among the panels a match closes.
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
