// The battle panel in whole matches, opened by the match through the panel screens as the window
// has it: what it holds while the match runs and what it gives back on the way home.
#include "app/game_run.h"
#include "battle/headless/match_session.h"
#include "battle/hud/player_controls.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/screen_recorder.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/battle/hp_item.h"
#include "screens/battle/hp_item_window.h"
#include "screens/battle/panel_battle_screens.h"
#include "screens/battle/play_ui.h"
#include "screens/battle/windows/count_down_ui.h"
#include "screens/battle/windows/return_window.h"
#include "screens/battle/windows/score_window.h"
#include "screens/flow/home_ui.h"
#include "screens/screens.h"
#include "services/channel/app_config.h"
#include "services/sdk/vanta_sdk.h"
#include "support/content_run.h"
#include "support/offscreen.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Scrapfur;

namespace {

/// References the catalogue holds on a key besides this probe's (0 when it is not cached).
int HeldReferences(Engine::AssetCatalog& catalog, Engine::AssetKind kind, const std::string& key) {
    // LoadNow takes a reference of its own, so the count read here includes this probe. It is
    // taken off the result and handed back by Release: a count of 3 means two other holders.
    std::shared_ptr<Engine::Asset> probe = catalog.LoadNow(kind, key);
    // A key that loads nothing gives -1, which fails both later checks: more than 0 while the
    // panel is open, and exactly 0 once it has gone. A wrong key in the list therefore cannot pass
    // as released.
    if (!probe) return -1;
    int held = catalog.ReferenceCount(probe.get()) - 1;
    catalog.Release(probe.get());
    return held;
}

/// Pictures and templates only the open panel holds.
const std::vector<std::pair<Engine::AssetKind, std::string>> kPanelOnly{
    {Engine::AssetKind::Sprite, "UIArt/PlayUI/btn_fire"},
    {Engine::AssetKind::Sprite, "UIArt/PlayUI/stick_ring"},
    {Engine::AssetKind::Sprite, "UI/blood_Red"},
    {Engine::AssetKind::Sprite, "UIArt/BattleWindows/digit_3"},
    {Engine::AssetKind::Sprite, "UIArt/BattleWindows/score_frame"}, // a part built into the panel
    {Engine::AssetKind::Template, "UI/UIItem/Obj_HpItem_Role.prefab"},
};

} // namespace

TEST(PlayUIInMatch, TheMatchOpensThePanelOverItsWindowsAndTheWayHomeGivesEverythingBack) {
    TempPrefs prefs;
    GameRun run(Testing::ContentRun());
    Engine::World& world = run.world();
    // The screens and the battle panel's hooks are in place before the MatchSession is built,
    // because the match opens its panel through them.
    RegisterScreens(world);
    PanelBattleScreens::Install(world);
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world);
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();

    // The capture begins after the set-up, so the error count further down covers the match
    // itself.
    Engine::LogCapture log;
    MatchSettings settings;
    settings.mode = GameModelType::Team;
    MatchSession session(run, settings);
    // Steps the match until the panel exists. The assertion ends the test otherwise, since the
    // lines below go through the panel pointer.
    ASSERT_TRUE(session.StepUntil([&] { return ui->GetBase<PlayUI>() != nullptr; }));
    PlayUI* panel = ui->GetBase<PlayUI>();
    GameManager* gm = session.gameManager();
    ASSERT_NE(gm, nullptr);
    // The match manager and the UI manager must refer to the same panel, not to two copies.
    EXPECT_EQ(gm->m_PlayUI.get(), panel);
    ASSERT_NE(panel->m_ScoreWindow.get(), nullptr) << "the score bar is built into its place";
    ASSERT_NE(panel->m_ReturnWindow.get(), nullptr);
    EXPECT_EQ(panel->commonSprite.size(), static_cast<size_t>(PlayUI::kDigits));
    // The count-down panel is looked for one step after the battle panel appears, not in the same
    // frame.
    session.Step();
    EXPECT_NE(ui->GetBase<CountDownUI>(), nullptr) << "the start count-down runs as a panel";

    ASSERT_TRUE(session.StepUntilRunning());
    session.Step();
    EXPECT_EQ(ui->GetBase<CountDownUI>(), nullptr);
    EXPECT_EQ(PlayerControls::Of(world).player(), gm->player.get()) << "the activation connected the controls";
    // Held as Ref and not as plain pointers, because the overlays are asked about again after the
    // panel has gone. A Ref to a destroyed object then tests false, where a plain pointer would
    // dangle.
    std::vector<Engine::Ref<HpItem>> items;
    for (const auto& role : gm->roleList) {
        HpItem* item = panel->m_HpItemWindow->GetHpItem(role.get());
        EXPECT_NE(item, nullptr) << role->RoleData().userName;
        items.emplace_back(item);
    }
    // The first argument is the blue side's score, so 3 and 5 must give "3/15" on the blue text.
    panel->UpdateScore(3, 5);
    EXPECT_EQ(panel->m_ScoreWindow->txtBlueScore->text(), "3/15");

    // A step is 0.02 s, so 50 steps make a second and this runs 1000 of them.
    session.Step(50 * 20); // twenty seconds of fighting: hits, numbers, pick-ups
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
    // Proves that the panel does hold these assets while it is open. Without it, the check for 0
    // after the way home would also pass for assets that were not in use at all.
    for (const auto& [kind, key] : kPanelOnly) EXPECT_GT(HeldReferences(catalog, kind, key), 0) << key;

    run.ReturnHome();
    // The checks wait three steps, which gives the way home time to close the panel and hand back
    // its assets.
    run.Step(3);
    EXPECT_EQ(ui->GetBase<PlayUI>(), nullptr);
    for (const Engine::Ref<HpItem>& item : items) EXPECT_FALSE(item) << "every overlay went with the panel";
    for (const auto& [kind, key] : kPanelOnly) EXPECT_EQ(HeldReferences(catalog, kind, key), 0) << key;
    // The controls belong to the world, which outlives the match, so they must let go of the
    // player or they would keep pointing at a fighter that no longer exists.
    EXPECT_EQ(PlayerControls::Of(world).player(), nullptr);
}

TEST(PlayUIInMatch, TheScoreBarsReturnButtonLeadsHomeThroughTheLeaveWindow) {
    TempPrefs prefs;
    GameRun run(Testing::ContentRun());
    Engine::World& world = run.world();
    RegisterScreens(world);
    PanelBattleScreens::Install(world);
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    MatchSettings settings;
    settings.mode = GameModelType::Single;
    // With the autopilot off the player stands idle, and the taps below are the input that drives
    // the test.
    settings.autopilot = false;
    MatchSession session(run, settings);
    ASSERT_TRUE(session.StepUntilRunning());
    PlayUI* panel = ui->GetBase<PlayUI>();
    ASSERT_NE(panel, nullptr);

    // Presses and releases the same pointer at the middle of the target's rectangle, converted
    // from local to world space. The click goes through the event system, so it also depends on
    // the button being reachable at that point, which a direct call of its handler would not show.
    const auto tap = [&](const Engine::Component* target) {
        Engine::RectTransform* rect = target->gameObject()->rectTransform();
        const Engine::Vector2 middle = rect->TransformPoint(rect->rect().center()).xy();
        Engine::EventSystem& events = Engine::EventSystem::Of(world);
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, middle});
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, middle});
    };
    tap(panel->m_ScoreWindow->btnReturn.get());
    // Gives the leave window 30 steps, or 0.6 s, to appear. Its button must be active in the
    // hierarchy before it is tapped.
    session.Step(30);
    ASSERT_TRUE(panel->m_ReturnWindow->btnReturnHome->gameObject()->activeInHierarchy());
    tap(panel->m_ReturnWindow->btnReturnHome.get());
    ASSERT_TRUE(session.StepUntil([&] { return world.activeSceneName() == "Home"; }));
    // The scene name changes first; the home panel gets two more steps to open and to close the
    // battle panel.
    session.Step(2);
    EXPECT_EQ(ui->GetBase<PlayUI>(), nullptr) << "the home panel closed the battle panel";
    EXPECT_NE(ui->GetBase<HomeUI>(), nullptr);
}

TEST(PlayUIInMatch, TheNextMatchsPanelStartsAfresh) {
    TempPrefs prefs;
    GameRun run(Testing::ContentRun());
    Engine::World& world = run.world();
    RegisterScreens(world);
    PanelBattleScreens::Install(world);
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    // Both matches share one run and one world, so whatever the first leaves behind would show in
    // the second. The session is local to the loop body and is gone before the next one is built.
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        MatchSettings settings;
        settings.mode = GameModelType::Team;
        // The two matches run with seeds 7 and 8.
        settings.seed = 7 + match;
        MatchSession session(run, settings);
        ASSERT_TRUE(session.StepUntilRunning());
        session.Step(2);
        PlayUI* panel = ui->GetBase<PlayUI>();
        ASSERT_NE(panel, nullptr);
        GameManager* gm = session.gameManager();
        EXPECT_EQ(PlayerControls::Of(world).player(), gm->player.get());
        for (const auto& role : gm->roleList) {
            HpItem* item = panel->m_HpItemWindow->GetHpItem(role.get());
            ASSERT_NE(item, nullptr);
            // A fill of 1 is a full health bar. A bar carried over from the fighting of the first
            // match could start lower.
            EXPECT_FLOAT_EQ(item->imgHp->fillAmount(), 1) << role->RoleData().userName;
        }
        // Ten seconds of fighting before leaving, so that the first match has changed the panel's
        // state by the time the second one opens it.
        session.Step(50 * 10);
        run.ReturnHome();
        run.Step(3);
    }
}

TEST(PlayUIInMatch, TheShortVideoChannelsRecordTheMatchTheirOwnWay) {
    struct Case {
        const char* channel;
        bool recordPanel;  // the record button lies over the battle panel
        bool recordsMatch; // recording from the end of the count-down to the podium
    };
    // No channel here has both flags: two show the record panel, one records the match by itself,
    // and one does neither.
    const Case cases[] = {{"Pella", false, false},
                          {"Douyin_Lumen_Android", true, false},
                          {"Douyin_Lumen_IOS", true, false},
                          {"ByteDanceMiniGame", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        TempPrefs prefs;
        GameRun run(Testing::ContentRun());
        Engine::World& world = run.world();
        // The channel is chosen before the screens are registered and before the match starts, so
        // that both already run under it.
        ASSERT_TRUE(Vanta::AppConfig::SelectChannel(c.channel));
        RegisterScreens(world);
        PanelBattleScreens::Install(world);
        // A screen, as the window gives one: every frame drawn is offered to the recorder.
        Offscreen screen(256, 144);
        Engine::ScreenRecorder::Install(world);
        // The handler holds the world and the screen by reference, so both must be alive whenever
        // a frame is rendered.
        world.AddPhaseHandler(Engine::FramePhase::Render, [&world, &screen] {
            Engine::ScreenRecorder::AfterDraw(world, screen.renderer, {0, 0, 256, 144});
        });
        VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
        Vanta::VantaSdk* sdk = Vanta::VantaSdk::Instance();
        MatchSettings settings;
        settings.mode = GameModelType::Single;
        settings.autopilot = false;
        MatchSession session(run, settings);
        ASSERT_TRUE(session.StepUntil([&] { return ui->GetBase<PlayUI>() != nullptr; }));
        session.Step(2);
        // The record panel is looked up by its name, and its presence is compared with the flag,
        // so an unwanted panel fails as well as a missing one.
        EXPECT_EQ(ui->GetBase(PanelBattleScreens::kRecordPanel) != nullptr, c.recordPanel);
        ASSERT_TRUE(session.StepUntilRunning());
        // Looks 60 steps, or 1.2 s, into the running match, after the end of the count-down where
        // the recording begins.
        session.Step(60);
        EXPECT_EQ(Engine::ScreenRecorder::Find(world)->recording(), c.recordsMatch);

        // Opened this late so that the count of stop messages covers the end of the match alone.
        Engine::LogCapture log;
        GameManager* gm = session.gameManager();
        ASSERT_NE(gm, nullptr);
        Role* player = gm->player.get();
        // The player comes first in the list, so the last fighter is someone else.
        Role* enemy = gm->roleList.back().get();
        // Ten kills by the player bring a Single match to its end without waiting for a real
        // fight.
        for (int kill = 0; kill < 10; ++kill) gm->Kill(player, enemy);
        ASSERT_EQ(gm->gameStatue, GameStatue::End);
        ASSERT_TRUE(session.StepUntil([&] { return ui->GetBase("GameOverUI") != nullptr; }));
        // By the time the podium is open the recorder must have stopped, and on a recording
        // channel the stop is logged exactly once.
        EXPECT_FALSE(Engine::ScreenRecorder::Find(world)->recording());
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "结束录制"), c.recordsMatch ? 1 : 0);
        EXPECT_EQ(sdk->CanShareRecord(), c.recordsMatch) << "the summary can share the match";
    }
}
