// One run from launch to home and back, match after match: the way home from a match (by the
// command, the back key, or on its own after the end), what it reports, and what it leaves.
#include "battle/headless/player_autopilot.h"
#include "battle/hud/battle_screens.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/asset/asset_catalog.h"
#include "engine/input/frame_input.h"
#include "engine/ui/button.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "launch_run.h"
#include "screens/flow/athletics_ui.h"
#include "screens/flow/flow_hooks.h"
#include "screens/flow/game_to_main_scene_command.h"
#include "screens/flow/leisure_ui.h"
#include "screens/flow/match_screens.h"
#include "screens/progression/offers/recommend_role_ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Scrapfur;

namespace {

constexpr const char* kBackFromMatch = R"(Track UI {"ui_Panel":"HomeUI","ui_Action":"show","ui_From":"SummarizeUI"})";

enum class Way { Command, BackKey, MatchEnd };

const char* NameOf(Way way) {
    switch (way) {
    case Way::Command: return "the command";
    case Way::BackKey: return "the back key";
    case Way::MatchEnd: return "the end of the match";
    }
    return "";
}

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.LaunchToHome()); }

    /// Presses the home panel's menu button and the menu's card of `mode`, and plays through
    /// matchmaking until the match runs, the player's fighter on autopilot.
    void StartMatch(GameModelType mode) {
        HomeUI* home = run.Home();
        ASSERT_NE(home, nullptr);
        const bool leisure =
            mode != GameModelType::Single && mode != GameModelType::Team && mode != GameModelType::Blast;
        (leisure ? home->btnLeisure : home->btnAthletics)->onClick().Invoke();
        VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
        ASSERT_TRUE(run.StepUntil(
            [&] { return leisure ? ui->GetBase<LeisureUI>() != nullptr : ui->GetBase<AthleticsUI>() != nullptr; }));
        Engine::Button* card = nullptr;
        switch (mode) {
        case GameModelType::Single: card = ui->GetBase<AthleticsUI>()->btnSingle.get(); break;
        case GameModelType::Team: card = ui->GetBase<AthleticsUI>()->btnTeam.get(); break;
        case GameModelType::Blast: card = ui->GetBase<AthleticsUI>()->btnBursh.get(); break;
        case GameModelType::OuterSpace: card = ui->GetBase<LeisureUI>()->btnOuterSpaceModel.get(); break;
        case GameModelType::CaptureFlag: card = ui->GetBase<LeisureUI>()->btnCaptureFlagModel.get(); break;
        case GameModelType::Grenades: card = ui->GetBase<LeisureUI>()->btnGrenadeModel.get(); break;
        case GameModelType::Biochemical: card = ui->GetBase<LeisureUI>()->btnBiochemicalModel.get(); break;
        case GameModelType::None: break;
        }
        ASSERT_NE(card, nullptr);
        card->onClick().Invoke();
        // The fighter offer on the way, when it shows: the player goes on without it.
        run.StepUntil([ui] { return ui->GetBase<RecommendRoleUI>() || ui->GetBase("MatchUI"); });
        if (RecommendRoleUI* offer = ui->GetBase<RecommendRoleUI>()) offer->btnNormalGame->onClick().Invoke();
        ASSERT_TRUE(run.StepUntil([] {
            GameManager* gm = GameManager::Instance.get();
            return gm && gm->player && gm->gameStatue == GameStatue::Running;
        }));
        Role* player = GameManager::Instance->player.get();
        player->gameObject()->AddComponent<PlayerAutopilot>();
        EXPECT_EQ(run.Home(), nullptr); // the match took the screen
    }

    /// Leaves the match `way` and steps until the home panel stands on the home scene again.
    void GoHome(Way way) {
        if (way == Way::Command) GameToMainSceneCommand().Excute({});
        if (way == Way::BackKey) Engine::FrameInput::Of(run.world()).ReportBackKey();
        double endedAt = 0;
        if (way == Way::MatchEnd) {
            ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance->result.decided; }, 50 * 300));
            endedAt = GameManager::Instance->result.endTime;
        }
        ASSERT_TRUE(run.StepUntil([this] { return run.Home() && run.world().activeSceneName() == "Home"; }, 400));
        if (way == Way::MatchEnd) {
            EXPECT_GE(run.world().clock().time - endedAt, MatchEndReturn::kSecondsAfterEnd);
        }
        run.run.Step(2); // the sweep of what the scene change destroyed
    }

    void ExpectTheMatchIsGone() {
        EXPECT_EQ(GameManager::Instance.get(), nullptr);
        VantaFramework::PoolManager* pools = VantaFramework::Korvo::Pool();
        for (int type = 1; type <= static_cast<int>(VantaFramework::PoolEnum::RPGAmmo); ++type) {
            EXPECT_EQ(pools->Parked(static_cast<VantaFramework::PoolEnum>(type)), nullptr) << type;
        }
        EXPECT_EQ(pools->transform()->childCount(), 0u);
        HeadlessBattleScreens* screens = MatchScreens::HeadlessInUse(run.world());
        ASSERT_NE(screens, nullptr);
        EXPECT_EQ(screens->playUI(), nullptr);
        EXPECT_EQ(run.sdk->Tracks("UI").back(), kBackFromMatch);
    }

    /// A news strip still on its run is taken away, so that every count is of the same screen.
    void TakeAwayNewsStrips() {
        while (Engine::GameObject* strip = run.world().FindByName("Obj_Broadcast")) {
            VantaFramework::Korvo::Asset()->ReleaseInstance(strip);
            run.run.StepFrame();
        }
    }

    static long ResidentKilobytes() {
        std::ifstream statm("/proc/self/statm");
        long pages = 0, resident = 0;
        statm >> pages >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }

    LaunchRun::Run run;
};

} // namespace

TEST_F(FlowTest, EveryWayOutOfAMatchComesHomeReportedAsFromTheSummary) {
    for (Way way : {Way::Command, Way::BackKey}) {
        SCOPED_TRACE(NameOf(way));
        StartMatch(GameModelType::Team);
        run.run.Step(50);
        const size_t reports = run.sdk->Tracks("UI").size();
        GoHome(way);
        ExpectTheMatchIsGone();
        EXPECT_EQ(run.sdk->Tracks("UI").size(), reports + 1);
        EXPECT_FALSE(run.sdk->Has("HasExit")); // in a match the back key is the way home
    }
}

TEST_F(FlowTest, OnTheHomeScreenTheBackKeyClosesThePopupThenAsksThePlatformToExit) {
    // The first run opens the sign-in popup over the home screen: the back key closes it first.
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    ASSERT_NE(ui->GetBase("SevenSignInUI"), nullptr);
    Engine::FrameInput::Of(run.world()).ReportBackKey();
    ASSERT_TRUE(run.StepUntil([ui] { return ui->GetBase("SevenSignInUI") == nullptr; }, 100));
    EXPECT_FALSE(run.sdk->Has("Exit"));

    Engine::FrameInput::Of(run.world()).ReportBackKey();
    run.run.StepFrame();
    ASSERT_GE(run.sdk->calls.size(), 2u);
    EXPECT_EQ(run.sdk->calls[run.sdk->calls.size() - 2], "HasExit");
    EXPECT_EQ(run.sdk->calls.back(), "Exit");
}

TEST_F(FlowTest, ThreeMatchesInOneRunLeaveNothingBehind) {
    struct Trip {
        GameModelType mode;
        Way way;
    };
    // The bomb match is played to its end: it is the shortest.
    const Trip trips[] = {{GameModelType::Team, Way::Command},
                          {GameModelType::Biochemical, Way::BackKey},
                          {GameModelType::Blast, Way::MatchEnd}};
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(run.world());
    // Sounds stay cached once heard (each mode hears new ones); everything else must come back.
    auto heldAssets = [&catalog] { return catalog.cachedCount() - catalog.cachedCount(Engine::AssetKind::Audio); };
    size_t objectsAtHome = 0;
    size_t heldAtHome = 0;
    std::printf("home after launch: %zu objects, %zu cached assets (%zu sounds), RSS %ld kB\n",
                run.world().objectCount(), catalog.cachedCount(), catalog.cachedCount(Engine::AssetKind::Audio),
                ResidentKilobytes());
    for (size_t i = 0; i < std::size(trips); ++i) {
        const Trip& trip = trips[i];
        SCOPED_TRACE(std::string(Scrapfur::NameOf(trip.mode)) + " left by " + NameOf(trip.way));
        StartMatch(trip.mode);
        if (trip.way != Way::MatchEnd) run.run.Step(250); // five seconds of play
        GoHome(trip.way);
        ExpectTheMatchIsGone();
        TakeAwayNewsStrips();

        const size_t objects = run.world().objectCount();
        const size_t held = heldAssets();
        std::printf("home after %s (%s): %zu objects, %zu cached assets (%zu sounds), RSS %ld kB\n",
                    std::string(Scrapfur::NameOf(trip.mode)).c_str(), NameOf(trip.way), objects, catalog.cachedCount(),
                    catalog.cachedCount(Engine::AssetKind::Audio), ResidentKilobytes());
        if (i == 0) {
            objectsAtHome = objects;
            heldAtHome = held;
            continue;
        }
        EXPECT_EQ(objects, objectsAtHome);
        EXPECT_EQ(held, heldAtHome);
    }
}
