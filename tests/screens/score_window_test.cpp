/*
 * Checks the score bar of a match: which parts each mode lays out, how scores, clocks, kill
 * counts, fighter heads and the wave warning are drawn, and what its two buttons ask for. A match
 * is started and its fighters added before the bar is fetched and bound with Init, because the
 * layout is expected to be right as soon as Init returns. After that the tests call the bar
 * directly, send an event or tap, step frames where something takes time, and read the widgets
 * back. The loops over modes drop the scene after each case so that the next one starts a fresh
 * match.
 */
#include "battle_windows_scene.h"
#include "drawn_head.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/event_manager.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/panel_classes.h"
#include "screens/battle/windows/score_board_link.h"
#include "screens/battle/windows/score_window.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Engine::GameObject;

namespace {

class ScoreWindowTest : public BattleWindowsScene::Scene {
protected:
    /// The score bar of a match in `mode`: the player and a bot, then the bar laid out.
    ScoreWindow* Bar(GameModelType mode, BlastTeamType side = BlastTeamType::None) {
        Start(mode);
        Role* player = AddFighter("小熊", true, TeamType::Blue);
        // Set before Init, since the goal line in Blast mode differs between the loading and the
        // dismantling side.
        player->blastTeamType = side;
        bot = AddFighter("路人甲", false, TeamType::Red, 7);
        ScoreWindow* bar = Part<ScoreWindow>("UI/PlayUI/ScoreWindow");
        // A missing part comes back as nullptr without Init, so callers assert on the result
        // before using it.
        if (bar) bar->Init(Links());
        return bar;
    }
    // Looks only at the part's own active flag, so a part under an inactive parent still counts as
    // shown. A missing part counts as hidden.
    static bool Shown(const Engine::Ref<GameObject>& part) { return part && part->activeSelf(); }

    Role* bot = nullptr;
};

/// Stands in for the scoreboard panel: what the score bar's button asks of it.
class FakeScoreUI : public VantaFramework::BaseUI, public IScoreBoard {
public:
    // Static because the panel object is created inside the template callback, where the test
    // holds no pointer to it.
    static inline int opened = 0;
    // Starts as true, so reading false afterwards proves that the button passed false.
    static inline bool lastShowMvp = true;
    void OpenScoreWnd(bool isShowMvp) override {
        ++opened;
        lastShowMvp = isShowMvp;
    }
};

} // namespace

TEST_F(ScoreWindowTest, EachModeLaysOutItsOwnPartsOnce) {
    struct Case {
        GameModelType mode;
        BlastTeamType side;
        bool pair, flagTip, bombClock, zombieClock;
        const char* score; // both sides' text at the start
        const char* goal;  // the goal line, where the mode has one
    };
    // Blast appears three times because its goal line depends on the player's side, and without a
    // side the line stays blank. A row's score and goal are compared only where its flags say the
    // part is shown.
    const Case cases[] = {
        {GameModelType::Single, BlastTeamType::None, true, false, false, false, "0/10", ""},
        {GameModelType::Team, BlastTeamType::None, true, false, false, false, "0/15", ""},
        {GameModelType::OuterSpace, BlastTeamType::None, true, false, false, false, "0/15", ""},
        {GameModelType::Grenades, BlastTeamType::None, true, false, false, false, "0/15", ""},
        {GameModelType::CaptureFlag, BlastTeamType::None, true, true, false, false, "0/3", "夺取敌方旗帜"},
        {GameModelType::Blast, BlastTeamType::Loader, false, false, true, false, "", "安装炸弹"},
        {GameModelType::Blast, BlastTeamType::Dismantler, false, false, true, false, "", "阻止敌方安装炸弹"},
        {GameModelType::Blast, BlastTeamType::None, false, false, true, false, "", ""},
        {GameModelType::Biochemical, BlastTeamType::None, false, false, false, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)) + " " + std::string(NameOf(c.side)));
        // Created before the bar, so errors logged while the match and the layout are set up are
        // counted too.
        Engine::LogCapture log;
        ScoreWindow* bar = Bar(c.mode, c.side);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Shown(bar->objMultiple), c.pair);
        EXPECT_EQ(Shown(bar->objCaptureFlagTipRoot), c.flagTip);
        EXPECT_EQ(Shown(bar->objTime), c.bombClock);
        EXPECT_EQ(Shown(bar->objZombie), c.zombieClock);
        if (c.pair) {
            EXPECT_EQ(bar->txtBlueScore->text(), c.score);
            EXPECT_EQ(bar->txtRedScore->text(), c.score);
            EXPECT_FLOAT_EQ(bar->imgBlueFill->fillAmount(), 0);
            EXPECT_FLOAT_EQ(bar->imgRedFill->fillAmount(), 0);
        }
        if (c.flagTip) {
            EXPECT_EQ(bar->txtCaptureFlagTip->text(), c.goal);
        }
        if (c.bombClock) {
            EXPECT_EQ(bar->txtBlastTip->text(), c.goal);
        }
        EXPECT_FALSE(bar->imgWarning->gameObject()->activeSelf());
        EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
        scene.reset();
    }
}

TEST_F(ScoreWindowTest, ScoresReadAgainstTheModesTargetAndFillsStopAtFull) {
    struct Case {
        GameModelType mode;
        int blue, red;
        const char* blueText;
        const char* redText;
        float blueFill, redFill;
    };
    // The fill is the score divided by the mode's target and capped at 1. In Team 4 of 15 gives
    // 4/15, while 17 of 15 in Grenades gives a full bar although the text keeps 17/15.
    const Case cases[] = {
        // The player's third kill while the best bot has five.
        {GameModelType::Single, 3, 5, "3/10", "5/10", 0.3f, 0.5f},
        {GameModelType::Team, 15, 4, "15/15", "4/15", 1.0f, 4.0f / 15},
        {GameModelType::CaptureFlag, 1, 0, "1/3", "0/3", 1.0f / 3, 0},
        // Kills past the end of a match still show, the fill stays full.
        {GameModelType::Grenades, 17, 2, "17/15", "2/15", 1.0f, 2.0f / 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)));
        ScoreWindow* bar = Bar(c.mode);
        ASSERT_NE(bar, nullptr);
        bar->UpdateScore(c.blue, c.red);
        EXPECT_EQ(bar->txtBlueScore->text(), c.blueText);
        EXPECT_EQ(bar->txtRedScore->text(), c.redText);
        EXPECT_FLOAT_EQ(bar->imgBlueFill->fillAmount(), c.blueFill);
        EXPECT_FLOAT_EQ(bar->imgRedFill->fillAmount(), c.redFill);
        scene.reset();
    }
}

TEST_F(ScoreWindowTest, TheModeClocksShowWholeSecondsAndMinutesSeconds) {
    // Minutes and seconds are both padded to two digits: 65 is one minute and 5 seconds, so 01:05,
    // and 600 is 10:00.
    const std::pair<int, const char*> clocks[] = {
        {120, "02:00"}, {65, "01:05"}, {59, "00:59"}, {0, "00:00"}, {600, "10:00"}};
    for (const auto& [seconds, text] : clocks) EXPECT_EQ(ScoreWindow::ClockText(seconds), text) << seconds;

    ScoreWindow* bar = Bar(GameModelType::Biochemical);
    ASSERT_NE(bar, nullptr);
    bar->UpdateZombieModeCountDown(65);
    EXPECT_EQ(bar->txtZombieCountDown->text(), "01:05");
    // The bomb clock shows plain seconds, not minutes and seconds. Its text is written even in
    // this mode, where that clock is not on display.
    bar->UpdateBlastCountDown(38);
    EXPECT_EQ(bar->txtBlastCountDown->text(), "38");
    // A mode without a score pair ignores scores.
    bar->UpdateScore(3, 4);
    EXPECT_FALSE(bar->objMultiple->activeSelf());
}

TEST_F(ScoreWindowTest, ThePlayersKillsAndDeathsFollowTheScoreMessageUntilUnInit) {
    ScoreWindow* bar = Bar(GameModelType::Team);
    ASSERT_NE(bar, nullptr);
    Score* mine = match()->FindScore(match()->player.get());
    // Changing the record alone does not touch the bar; the text is refreshed when the message
    // below arrives.
    mine->kill = 4;
    mine->dead = 2;
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdatePlayerScore);
    EXPECT_EQ(bar->txtKillCount->text(), "4");
    EXPECT_EQ(bar->txtDeadCount->text(), "2");
    // Another fighter's score is not the player's.
    match()->FindScore(bot)->kill = 9;
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdatePlayerScore);
    EXPECT_EQ(bar->txtKillCount->text(), "4");

    // After UnInit the bar no longer reacts to the message, so the text keeps 4 although the
    // record now says 5.
    bar->UnInit();
    mine->kill = 5;
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdatePlayerScore);
    EXPECT_EQ(bar->txtKillCount->text(), "4");
}

TEST_F(ScoreWindowTest, TheZombieHeaderShowsTheFirstThreeFightersAndMasksOnlyThem) {
    // Built by hand instead of through Bar, because four fighters must exist before Init picks the
    // heads.
    Start(GameModelType::Biochemical);
    Role* player = AddFighter("小熊", true, TeamType::Blue, 0, 2);
    Role* ally1 = AddFighter("阿狸", false, TeamType::Blue, 11, 9);
    Role* ally2 = AddFighter("大猫", false, TeamType::Blue, 22, 17);
    Role* extra = AddFighter("第四人", false, TeamType::Blue, 33, 4);
    ScoreWindow* bar = Part<ScoreWindow>("UI/PlayUI/ScoreWindow");
    ASSERT_NE(bar, nullptr);
    bar->Init(Links());
    Step(2); // the head pictures arrive

    // Four fighters are in the match but the row takes three, in the order they were added, so the
    // fourth has no entry.
    ASSERT_EQ(bar->m_RoleDeadMaskDic.size(), 3u);
    const Role* roles[] = {player, ally1, ally2};
    Engine::Transform* row = VantaFramework::SimpleMono::Find<Engine::Transform>(bar, "objZombie/RoleHeads");
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->m_RoleDeadMaskDic[static_cast<size_t>(i)].first.get(), roles[i]);
        auto* head = row->GetChild(i)->Find("ImgRoleHead")->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(head->sprite(), nullptr);
        EXPECT_EQ(head->sprite()->key(), DrawnHead(*roles[i])) << "the head of the animal that fights";
    }
    // Reads the mask object under head i, so each check sees one fighter's mask and shows whether
    // a neighbour's was touched.
    auto masked = [&](int i) { return row->GetChild(i)->Find("ObjDead")->gameObject()->activeSelf(); };
    bar->ShowRoleDeadMask(ally1);
    EXPECT_TRUE(masked(1));
    EXPECT_FALSE(masked(0));
    EXPECT_FALSE(masked(2));
    bar->ShowRoleDeadMask(extra); // no head: ignored
    bar->ShowRoleDeadMask(nullptr);
    bar->HideRoleDeadMask(ally1);
    EXPECT_FALSE(masked(1));

    // The heads go back with the part.
    auto* first = row->GetChild(0)->Find("ImgRoleHead")->gameObject()->GetComponent<Engine::Image>();
    // Holding the sprite keeps the pointer valid for the lookup after the bar is destroyed. This
    // extra owner does not show in the catalog's count, which must still fall to 0.
    std::shared_ptr<Engine::Sprite> head = first->sprite();
    GameObject::Destroy(bar->gameObject());
    // Gives the destruction a frame to take effect before the count is read.
    Step();
    EXPECT_EQ(catalog().ReferenceCount(head.get()), 0);
}

TEST_F(ScoreWindowTest, TheWaveWarningSlidesInHoldsAndLeavesToTheLeftWithItsSound) {
    ScoreWindow* bar = Bar(GameModelType::Biochemical);
    ASSERT_NE(bar, nullptr);
    Engine::RectTransform* banner = bar->imgWarning.get();
    const float startX = banner->anchoredPosition().x;
    EXPECT_GT(startX, 1280); // off screen until it comes
    bar->ShowZombieWarning();
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    StepSeconds(1.5); // in, and holding
    EXPECT_NEAR(banner->anchoredPosition().x, 0, 0.5f);
    EXPECT_EQ(Heard(ScoreWindow::kWarningSfx), 1);
    // 1.5 + 1.6 = 3.1 s after the call, the banner has slid out and been switched off.
    StepSeconds(1.6);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // The banner stays at its exit position once hidden, so a position left of the screen is the
    // resting state after a warning.
    EXPECT_FLOAT_EQ(banner->anchoredPosition().x, ScoreWindow::kWarningLeaveX);
}

TEST_F(ScoreWindowTest, TheReturnButtonAsksForTheLeaveWindowWithAClick) {
    ScoreWindow* bar = Bar(GameModelType::Team);
    ASSERT_NE(bar, nullptr);
    Tap(bar->btnReturn.get());
    Step();
    // The bar does not open the leave window itself; it asks through the links given to Init, and
    // the fixture counts the requests. The match keeps running.
    EXPECT_EQ(returnWindowsOpened, 1);
    EXPECT_EQ(Heard("Sfx/sfx_btn"), 1);
    EXPECT_EQ(match()->gameStatue, GameStatue::Running);
}

TEST_F(ScoreWindowTest, TheScoreboardButtonOpensTheBoardWithoutTheMvp) {
    ScoreWindow* bar = Bar(GameModelType::Team);
    ASSERT_NE(bar, nullptr);
    // The stand-in takes the place of the real board, to hear what the button asks of it.
    VantaFramework::PanelClasses::Of(world()).Register<FakeScoreUI>("ScoreUI");
    // Both the panel class and the template must be in place before the tap, because opening the
    // board looks the panel up by name and builds it from the template.
    catalog().RegisterTemplate("UI/ScoreUI", [] {
        GameObject* go = GameObject::CreateUI("ScoreUI");
        go->AddComponent<FakeScoreUI>();
        return go;
    });
    Tap(bar->btnShowScoreUI.get());
    // The panel gets three frames to be created and receive its call, where a plain button
    // reaction above needs one.
    Step(3);
    EXPECT_EQ(FakeScoreUI::opened, 1);
    EXPECT_FALSE(FakeScoreUI::lastShowMvp);
    EXPECT_EQ(Heard("Sfx/sfx_btn"), 1);
}
