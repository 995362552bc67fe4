// The end of a match through its three panels: the podium, the scoreboard (also during the
// match) and the summary that credits the rewards, once, and goes home.
#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/presentation/role_spine_controller.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "drawn_head.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/audio_clip.h"
#include "engine/asset/sprite.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "results_run.h"
#include "screens/battle/results/game_over_ui.h"
#include "screens/battle/results/obj_score.h"
#include "screens/battle/results/score_ui.h"
#include "screens/battle/results/summarize_ui.h"
#include "screens/flow/home_ui.h"
#include "screens/progression/tips_ui.h"
#include "services/channel/app_config.h"
#include "services/demo/demo_sdk.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/demo/vanta_test_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Scrapfur;
using Engine::GameObject;
using VantaFramework::Korvo;

namespace {

// A missing image or sprite gives empty text, so a comparison fails with a readable message
// instead of crashing the test.
std::string SpriteKey(const Engine::Image* image) { return image && image->sprite() ? image->sprite()->key() : ""; }

std::string TextOf(const Engine::Text* text) { return text ? text->text() : ""; }

bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
/// Switched on, whether the board around it shows or not.
bool On(const Engine::GameObject* go) { return go && go->activeSelf(); }

// Looks up a panel that is already open and returns null if there is none. It does not open one.
template <class Panel>
Panel* Open() {
    return Korvo::UI()->GetBase<Panel>();
}

/// Scores in participant order: fighter i gets kills[i] and deaths[i].
void Scores(ResultsRun::Run& run, const std::vector<int>& kills, const std::vector<int>& deaths) {
    // Needs as many deaths as kills, and no more entries than there are fighters.
    for (size_t i = 0; i < kills.size(); ++i) run.SetScore(i, kills[i], deaths[i]);
}

/// A match of `mode` played to its end, the podium open over it, and the summary reached from
/// the board five seconds later; the player with `kills` and `deaths`.
SummarizeUI* ToSummary(ResultsRun::Run& run, GameModelType mode, int kills, int deaths) {
    // The board is set up while the match runs, as the podium later brings up that same board.
    // Calling End before the podium opens keeps the order of a real match.
    run.StartMatch(mode);
    run.InitBoard<ScoreUI>();
    run.SetScore(0, kills, deaths);
    run.End();
    run.OpenPodium(run.Fighters(), true);
    // A tenth of a second past the delay, so that the podium has brought up the board.
    run.StepSeconds(GameOverUI::kScoreDelay + 0.1);
    // If the board is missing the press is skipped and the function returns null, which the
    // caller's assertion reports.
    if (ScoreUI* board = Open<ScoreUI>()) board->OnContinueBtnClick();
    run.run.Step(2);
    return Open<SummarizeUI>();
}

int Coins() { return DataMgr::resources().Coin(); }
int Diamonds() { return DataMgr::resources().Diamond(); }

} // namespace

TEST(Results, ThePodiumStandsTheResultListInOrderAndPosesIt) {
    struct Case {
        GameModelType mode;
        std::vector<size_t> list; // the result list, as participant indices
        bool nameOnChild;
        float scale;
        std::vector<bool> celebrates;
    };
    const Case cases[] = {
        // The three best by kills; only the winner celebrates.
        {GameModelType::Single, {2, 0, 4}, true, GameOverUI::kSingleScale, {true, false, false}},
        // The winning side first: its half celebrates.
        {GameModelType::Team,
         {3, 4, 5, 0, 1, 2},
         false,
         GameOverUI::kTeamScale,
         {true, true, true, false, false, false}},
        {GameModelType::Grenades,
         {0, 1, 2, 3, 4, 5},
         false,
         GameOverUI::kTeamScale,
         {true, true, true, false, false, false}},
        // The three against the zombies all celebrate.
        {GameModelType::Biochemical, {0, 1, 2}, false, GameOverUI::kPveScale, {true, true, true}},
    };
    // A fresh run for each case keeps one match's events, scores and panels out of the next.
    for (const Case& c : cases) {
        ResultsRun::Run match;
        // Installed before the match starts, so that its events are recorded from the beginning.
        match.UseSdk<Vanta::VantaTestSdk>();
        match.StartMatch(c.mode);
        const std::string mode(NameOf(c.mode));
        std::vector<Role*> list;
        for (size_t i : c.list) list.push_back(match.Fighter(i));
        // The MVP: the most kills; fighter 4 in the team modes (on the losing side of the team list).
        match.SetScore(c.mode == GameModelType::Biochemical ? 1 : 4, 9, 1);
        // The player gets fewer kills than the MVP. These two numbers must turn up again in the
        // end report below, with the MVP field at 0.
        match.SetScore(0, 3, 2);
        match.End();
        // Opened as a defeat in each case, so the celebrating half depends on the order of the
        // list and not on the win flag.
        GameOverUI* podium = match.OpenPodium(list, false);
        ASSERT_NE(podium, nullptr) << mode;
        // The podium has three layouts. The one expected follows the kind of match, and the loop
        // below makes sure that the other two stay hidden.
        GameObject* wnd = GameData::gameTemeType == GameTemeType::PVE        ? podium->pveWnd.get()
                          : GameData::gameTemeType == GameTemeType::PVP_Team ? podium->teamWnd.get()
                                                                             : podium->singleWnd.get();
        ASSERT_TRUE(Shown(wnd)) << mode;
        for (GameObject* other : {podium->singleWnd.get(), podium->teamWnd.get(), podium->pveWnd.get()}) {
            if (other != wnd) {
                EXPECT_FALSE(Shown(other)) << mode;
            }
        }
        EXPECT_TRUE(Shown(podium->imgLose.get()));
        EXPECT_FALSE(Shown(podium->imgWin.get()));

        Engine::Transform* labels = VantaFramework::SimpleMono::Find<Engine::Transform>(wnd, "imgStage/medals");
        ASSERT_NE(labels, nullptr);
        // Must hold before the loop, which reads one label and one slot for each entry of the
        // list.
        ASSERT_EQ(podium->m_RoleSpines.size(), list.size()) << mode;
        const Role* mvp = match.gm()->GetMvp();
        for (size_t i = 0; i < list.size(); ++i) {
            const RoleData& data = list[i]->RoleData();
            Engine::Transform* label = labels->GetChild(static_cast<int>(i));
            const Engine::Text* name = c.nameOnChild
                                           ? VantaFramework::SimpleMono::Find<Engine::Text>(label, "txtUserName")
                                           : label->gameObject()->GetComponent<Engine::Text>();
            EXPECT_EQ(TextOf(name), data.userName) << mode << " label " << i;
            // Slot i + 1 holds the figure of the fighter named on label i.
            Engine::Transform* slot = wnd->transform()->GetChild(static_cast<int>(i) + 1);
            auto figures = slot->gameObject()->GetComponentsInChildren<RoleSpineController>(true);
            ASSERT_EQ(figures.size(), 1u) << mode << " slot " << i + 1;
            const RoleSpineController* figure = figures[0];
            // Matching the role id as well as the name shows that the figure and the label belong
            // to the same fighter.
            EXPECT_EQ(figure->m_RoleID, data.roleTable.ID) << mode << " slot " << i + 1;
            EXPECT_FLOAT_EQ(figure->transform()->localScale().x, c.scale) << mode;
            // The celebration is the "click" animation on track 0. Comparing two truth values also
            // catches a figure that celebrates when it should not.
            EXPECT_EQ(figure->skeleton()->CurrentAnimation(0) == "click", c.celebrates[i]) << mode << " figure " << i;
            // Nobody holds a gun in the grenades-only mode.
            const bool holdsGun = figure->imgGun && figure->imgGun->enabled();
            EXPECT_EQ(holdsGun, c.mode != GameModelType::Grenades) << mode << " figure " << i;
            EXPECT_FALSE(figure->btnClick->interactable()) << mode;
            // The MVP badge sits in the MVP's slot, above the figure, in the team layout only.
            const bool badgeHere = podium->imgMvp->parent() == slot;
            // The badge is moved into the MVP's slot, so its parent tells where it stands. In the
            // Team case fighter 4 is second in the list {3, 4, 5, 0, 1, 2}, so the badge is due in
            // slot 2; in Grenades the list is in order and it is slot 5. The other layouts expect
            // it in no slot.
            EXPECT_EQ(badgeHere,
                      c.mode == GameModelType::Team || c.mode == GameModelType::Grenades ? list[i] == mvp : false)
                << mode << " slot " << i + 1;
            if (badgeHere) {
                EXPECT_EQ(podium->imgMvp->localPosition(), (Engine::Vector3{0, GameOverUI::kMvpHeight, 0}));
                EXPECT_TRUE(Shown(podium->imgMvp->gameObject()));
            }
        }
        if (GameData::gameTemeType != GameTemeType::PVP_Team) {
            EXPECT_FALSE(Shown(podium->imgMvp->gameObject())) << mode;
        }

        // The losing jingle, once; the end reported with the player's figures.
        const Engine::AudioSource* music = Korvo::Audio()->musicSource();
        // The jingle plays on the music source, and a missing clip has to stop the test before its
        // key is read.
        ASSERT_TRUE(music && music->clip()) << mode;
        EXPECT_EQ(music->clip()->key(), "Sfx/sfx_lose");
        EXPECT_FALSE(music->loop());
        const std::vector<std::string> games = match.Sent("Game");
        // One report for the whole end of the match; a second would count the game twice.
        ASSERT_EQ(games.size(), 1u) << mode;
        // The searched text holds neighbouring fields in their order, so this also fixes the order
        // in which they are sent.
        EXPECT_NE(games[0].find("\"game_Mode\":\"" + mode + "\",\"game_Action\":\"end_Lose\""), std::string::npos)
            << games[0];
        EXPECT_NE(games[0].find("\"endScore_killnum\":3,\"endScore_dienum\":2,\"endScore_mvp\":0"), std::string::npos)
            << games[0];
    }
}

TEST(Results, AWinByTheMvpPlayerIsReportedAsSuch) {
    ResultsRun::Run r;
    r.UseSdk<Vanta::VantaTestSdk>();
    r.StartMatch(GameModelType::Single);
    // The other fighters have no kills here, which makes the player the MVP and turns the last
    // field of the report to 1.
    r.SetScore(0, 10, 0);
    r.End();
    r.OpenPodium({r.Fighter(0), r.Fighter(1), r.Fighter(2)}, true);
    EXPECT_TRUE(Shown(Open<GameOverUI>()->imgWin.get()));
    EXPECT_EQ(Korvo::Audio()->musicSource()->clip()->key(), "Sfx/sfx_win");
    ASSERT_EQ(r.Sent("Game").size(), 1u);
    EXPECT_NE(r.Sent("Game")[0].find("\"game_Action\":\"end_Win\""), std::string::npos);
    EXPECT_NE(r.Sent("Game")[0].find("\"endScore_killnum\":10,\"endScore_dienum\":0,\"endScore_mvp\":1"),
              std::string::npos);
}

TEST(Results, TheBoardsRowsFollowTheMatchKind) {
    struct Case {
        GameModelType mode;
        size_t rows;
    };
    for (const Case& c :
         {Case{GameModelType::Single, 6}, Case{GameModelType::Team, 6}, Case{GameModelType::Biochemical, 3}}) {
        ResultsRun::Run match;
        match.StartMatch(c.mode);
        match.InitBoard<ScoreUI>();
        ScoreUI* board = Open<ScoreUI>();
        ASSERT_NE(board, nullptr);
        const std::string mode(NameOf(c.mode));
        GameObject* expected = c.mode == GameModelType::Team          ? board->teamModelScoreWnd.get()
                               : c.mode == GameModelType::Biochemical ? board->pveModelScoreWnd.get()
                                                                      : board->singleModelScoreWnd.get();
        // The board must have picked the window for this mode by itself when it was filled.
        EXPECT_EQ(board->currentWnd(), expected) << mode;
        Engine::Transform* content = c.mode == GameModelType::Team          ? board->teamScoreContent.get()
                                     : c.mode == GameModelType::Biochemical ? board->pveScoreContent.get()
                                                                            : board->singleScoreContent.get();
        // Checked with an assertion, since the loop below takes the rows by index.
        ASSERT_EQ(content->childCount(), static_cast<int>(c.rows)) << mode;
        match.run.StepFrame(); // the row pictures arrive
        for (size_t i = 0; i < c.rows; ++i) {
            const Role* role = match.Fighter(i);
            // Rows stand in the fighters' order.
            ObjScore* row = content->GetChild(static_cast<int>(i))->gameObject()->GetComponent<ObjScore>();
            // Finds the row by position and by fighter; both ways must lead to the same one.
            ASSERT_EQ(row, board->RowOf(role)) << mode << " row " << i;
            EXPECT_EQ(TextOf(row->txtRoleName.get()), role->RoleData().userName);
            EXPECT_EQ(SpriteKey(row->imgRoleHead.get()), DrawnHead(*role)) << mode << " row " << i;
            // Uses On and not Shown because the board was hidden after it was filled, so nothing
            // inside it is active in the hierarchy.
            EXPECT_EQ(On(row->imgArrw->gameObject()), role->isPlayer) << mode << " row " << i;
            EXPECT_FALSE(On(row->objMvp.get()));
            // Outside the team mode the player's row has its own background. In the team mode the
            // side decides for everyone, so the player gets the side's colour too.
            std::string bg = role->isPlayer ? ObjScore::kBgPlayer : ObjScore::kBgOthers;
            if (c.mode == GameModelType::Team)
                bg = role->teamType == TeamType::Blue ? ObjScore::kBgBlue : ObjScore::kBgRed;
            EXPECT_EQ(SpriteKey(row->imgBg.get()), bg) << mode << " row " << i;
        }
    }
}

TEST(Results, DuringTheMatchTheBoardShowsTheScoresWithoutTheMvpAndContinueHidesIt) {
    ResultsRun::Run r;
    r.StartMatch(GameModelType::Team);
    r.InitBoard<ScoreUI>();
    ScoreUI* board = Open<ScoreUI>();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->gameObject()->activeSelf()); // hidden after the start
    // Set after the board was filled, so the right numbers appear only if opening it reads the
    // scores again. Fighter 3 has five kills and fighter 1 three deaths, the two values checked
    // below.
    Scores(r, {1, 0, 2, 5, 0, 0}, {0, 3, 1, 0, 2, 2});
    // The score bar's button.
    Korvo::UI()->Open<ScoreUI>([](ScoreUI* shown) { shown->OpenScoreWnd(false); });
    ASSERT_TRUE(board->gameObject()->activeSelf());
    ObjScore* best = board->RowOf(r.Fighter(3));
    EXPECT_EQ(TextOf(best->txtKillTimes.get()), "5");
    EXPECT_EQ(TextOf(board->RowOf(r.Fighter(1))->txtDeadTimes.get()), "3");
    // Fighter 3 leads clearly, yet no row may carry the mark before the match is over.
    for (Role* role : r.Fighters()) EXPECT_FALSE(Shown(board->RowOf(role)->objMvp.get()));

    board->OnContinueBtnClick();
    // The same object must come back: during the match Continue hides the board and does not close
    // it.
    EXPECT_EQ(Open<ScoreUI>(), board); // hidden, kept for the next time
    EXPECT_FALSE(board->gameObject()->activeSelf());
    EXPECT_EQ(r.gm()->gameStatue, GameStatue::Running);
    // Three more steps make sure that no summary follows late.
    r.run.Step(3);
    EXPECT_EQ(Open<SummarizeUI>(), nullptr);
}

TEST(Results, FiveSecondsAfterThePodiumTheBoardShowsTheMvpAndLeadsToTheSummary) {
    ResultsRun::Run r;
    r.UseSdk<Vanta::VantaTestSdk>();
    r.StartMatch(GameModelType::Single);
    r.InitBoard<ScoreUI>();
    // Fighters 1 and 2 tie at seven kills.
    Scores(r, {4, 7, 7, 1, 0, 2}, {1, 1, 1, 1, 1, 1});
    r.End();
    r.OpenPodium({r.Fighter(1), r.Fighter(2), r.Fighter(0)}, false);
    ScoreUI* board = Open<ScoreUI>();
    // Stops 0.2 s short of the delay; the 0.3 s that follow end 0.1 s past it. The board must stay
    // hidden at the first point and show at the second.
    r.StepSeconds(GameOverUI::kScoreDelay - 0.2);
    EXPECT_FALSE(board->gameObject()->activeSelf());
    r.StepSeconds(0.3);
    ASSERT_TRUE(board->gameObject()->activeSelf());
    // Equal kills: the one that loaded first is the MVP, and only it carries the mark.
    Role* mvp = r.gm()->GetMvp();
    // The test does not fix which of the two loaded first, so it accepts either and then holds the
    // board to the manager's choice.
    ASSERT_TRUE(mvp == r.Fighter(1) || mvp == r.Fighter(2));
    for (Role* role : r.Fighters()) EXPECT_EQ(Shown(board->RowOf(role)->objMvp.get()), role == mvp);

    board->OnContinueBtnClick();
    // After the end Continue closes the board at once, where during the match it was merely
    // hidden.
    EXPECT_EQ(Open<ScoreUI>(), nullptr);
    r.run.Step(2);
    ASSERT_NE(Open<SummarizeUI>(), nullptr);
    EXPECT_EQ(r.Sent("UI"),
              std::vector<std::string>{R"(UI {"ui_Panel":"SummarizeUI","ui_Action":"show","ui_From":"PlayUI"})"});
}

TEST(Results, TheSummaryShowsTheRewardsSavesTheExperienceAndFillsTheBarIntoTheNextRank) {
    ResultsRun::Run r;
    r.UseSdk<Vanta::VantaTestSdk>();
    // Set before the match, so that the summary starts from it. With 3 points of the 5 needed, the
    // bar must begin at 0.6.
    DataMgr::militaryRank().SetExp(3); // rank 1; rank 2 at 5, rank 3 at 12
    SummarizeUI* summary = ToSummary(r, GameModelType::Single, 10, 4);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(SpriteKey(summary->imgCurRankIcon.get()), "RankIcon/imgRank_1");
    EXPECT_EQ(TextOf(summary->txtNextRankName.get()), "上等兵");
    EXPECT_FLOAT_EQ(summary->imgExpFill->fillAmount(), 3.0f / 5.0f);
    EXPECT_FALSE(summary->btnOrdinary->interactable()); // nothing to claim before the figures show
    // Ten kills against none make the player the MVP.
    EXPECT_TRUE(Shown(summary->objMvp.get()));
    // Opening the summary saves nothing yet; the points are added when the bar starts to move.
    EXPECT_EQ(DataMgr::militaryRank().Exp(), 3);

    // Frame by frame from the pop-in on: the figures appear, the experience is saved as the bar
    // starts (coins and diamonds wait for the claim), the bar fills to the next rank, the rank
    // goes out as the user property once, and the bar goes on from the new rank.
    std::vector<float> before, after;
    // A hundred frames are two seconds, enough for the pop-in and for the whole fill.
    for (int frame = 0; frame < 100; ++frame) {
        r.run.StepFrame();
        // Frames in which the coins still read 0 come before the figures appear and are left out.
        // The rest are split by the rank report: those before it belong to the old rank's bar,
        // those after it to the new one.
        if (TextOf(summary->txtCoinCount.get()) == "0") continue;
        (r.Sent("user").empty() ? before : after).push_back(summary->imgExpFill->fillAmount());
    }
    EXPECT_EQ(TextOf(summary->txtCoinCount.get()), "76");
    EXPECT_EQ(TextOf(summary->txtDiamondCount.get()), "30");
    EXPECT_TRUE(summary->btnOrdinary->interactable());
    // 3 points before and 5 gained make 8, which lies between rank 2 at 5 and rank 3 at 12.
    EXPECT_EQ(DataMgr::militaryRank().Exp(), 8);
    EXPECT_EQ(Coins(), 0);
    // With fewer than two samples the checks for a rising bar would prove nothing.
    ASSERT_GE(before.size(), 2u);
    ASSERT_GE(after.size(), 2u);
    EXPECT_TRUE(std::is_sorted(before.begin(), before.end()));
    // 0.6 points are 0.12 of a bar of 5, so the last sample before the change of rank lies within
    // about one such step of full, which leaves 0.8 some room.
    EXPECT_GT(before.back(), 0.8f); // most of the way to rank 2 (30 points a second: a frame is 0.6)
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end()));
    // The bar of rank 2 runs from 5 to 12, so 8 points fill (8 - 5) / (12 - 5) = 3/7 of it.
    EXPECT_NEAR(after.back(), 3.0f / 7.0f, 1e-5f);
    EXPECT_EQ(r.Sent("user"), std::vector<std::string>{R"(user {"rc_rank":"2_上等兵"})"});
    EXPECT_EQ(SpriteKey(summary->imgCurRankIcon.get()), "RankIcon/imgRank_2");
    EXPECT_EQ(SpriteKey(summary->imgNextRankIcon.get()), "RankIcon/imgRank_3");
}

TEST(Results, AtTheTopRankBothIconsAreTheTopAndTheBarIsFull) {
    ResultsRun::Run r;
    r.UseSdk<Vanta::VantaTestSdk>();
    // Enough experience for the top rank, where there is no next rank to measure the bar against.
    DataMgr::militaryRank().SetExp(420);
    SummarizeUI* summary = ToSummary(r, GameModelType::Team, 2, 2);
    ASSERT_NE(summary, nullptr);
    r.StepSeconds(2.0);
    EXPECT_EQ(SpriteKey(summary->imgCurRankIcon.get()), "RankIcon/imgRank_15");
    EXPECT_EQ(SpriteKey(summary->imgNextRankIcon.get()), "RankIcon/imgRank_15");
    EXPECT_FLOAT_EQ(summary->imgExpFill->fillAmount(), 1.0f);
    // The rank does not change, so no user property may go out.
    EXPECT_TRUE(r.Sent("user").empty());
}

TEST(Results, AClaimCreditsOnceWhateverIsPressedAfterIt) {
    enum Press { Ordinary, Double };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        int coins, diamonds;
        const char* action;
    };
    // 10 kills, 4 deaths: 76 coins and 30 diamonds.
    const Case cases[] = {
        {"claim twice", {Ordinary, Ordinary}, 76, 30, "get_Game"},
        {"claim, then the video", {Ordinary, Double}, 76, 30, "get_Game"},
        {"the video, then claim", {Double, Ordinary}, 152, 60, "get_GameDouble"},
        {"the video twice", {Double, Double}, 152, 60, "get_GameDouble"},
    };
    // The steps to the summary are the same as in ToSummary, written out for each pair of presses.
    for (const Case& c : cases) {
        ResultsRun::Run match;
        match.UseSdk<Vanta::VantaTestSdk>();
        match.StartMatch(GameModelType::Single);
        match.InitBoard<ScoreUI>();
        match.SetScore(0, 10, 4);
        match.End();
        match.OpenPodium(match.Fighters(), true);
        match.StepSeconds(GameOverUI::kScoreDelay + 0.1);
        Open<ScoreUI>()->OnContinueBtnClick();
        match.run.Step(2);
        SummarizeUI* summary = Open<SummarizeUI>();
        ASSERT_NE(summary, nullptr) << c.what;
        // The buttons cannot be used until the pop-in has ended, hence the wait just past it.
        match.StepSeconds(SummarizeUI::kPopSeconds + 0.05);
        Engine::LogCapture log;
        // The handlers are called directly, which passes by the switched-off buttons. The second
        // press thus tests that the claim itself refuses to pay again.
        for (Press press : c.presses) {
            if (press == Ordinary) summary->OnBtnOrdinaryClick();
            else summary->OnBtnDoubleClick();
            // A frame between the presses lets the first one take effect, including the video,
            // which succeeds at once on this platform.
            match.run.StepFrame();
        }
        // The one line a reader of the log checks the wallet against (experience 11, clamped to 5).
        const std::string doubled = c.coins > 76 ? " (doubled)" : "";
        EXPECT_EQ(log.CountContaining(Engine::LogLevel::Info, "Summary claimed"), 1) << c.what;
        EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "Summary claimed" + doubled + ": coins +" +
                                                        std::to_string(c.coins) + ", diamonds +" +
                                                        std::to_string(c.diamonds) + ", rank experience +5"))
            << c.what;
        EXPECT_EQ(DataMgr::resources().Coin(), c.coins) << c.what;
        EXPECT_EQ(DataMgr::resources().Diamond(), c.diamonds) << c.what;
        EXPECT_FALSE(summary->btnOrdinary->interactable()) << c.what;
        EXPECT_FALSE(summary->btnDouble->interactable()) << c.what;
        const std::vector<std::string> res = match.Sent("res");
        // A claim sends two of these events, and the first carries the coins. Four would mean that
        // it was paid twice.
        ASSERT_EQ(res.size(), 2u) << c.what;
        // The amount is part of the searched text, so a plain claim of 76 cannot pass for a
        // doubled one of 152.
        EXPECT_NE(res[0].find("\"res_Number\":" + std::to_string(c.coins) + ",\"res_Action\":\"" + c.action),
                  std::string::npos)
            << res[0];
    }
}

TEST(Results, AClaimWhileTheVideoPlaysIsTheOnlyOne) {
    ResultsRun::Run r;
    Vanta::DemoSdkSettings settings;
    settings.videoSeconds = 1; // ends before the way home
    // Set before the platform is installed, so that the video runs for one second from the start.
    Vanta::DemoSdkSettings::Set(settings);
    // Uses the demo platform because its video takes time; with the test one it would be over
    // before the claim could be pressed.
    r.UseSdk<Vanta::DemoSdk>();
    SummarizeUI* summary = ToSummary(r, GameModelType::Single, 10, 4);
    ASSERT_NE(summary, nullptr);
    r.StepSeconds(SummarizeUI::kPopSeconds + 0.05);
    summary->OnBtnDoubleClick();
    r.run.StepFrame();
    // Nothing is paid while the video is still playing.
    EXPECT_EQ(Coins(), 0);
    summary->OnBtnOrdinaryClick();
    EXPECT_EQ(Coins(), 76);
    // Runs half a second past the end of the video, so that its success arrives after the plain
    // claim.
    r.StepSeconds(settings.videoSeconds + 0.5);
    EXPECT_FALSE(r.Sent("xa_rewardAd").empty());
    EXPECT_NE(r.Sent("xa_rewardAd").back().find("videoSuccess"), std::string::npos); // it did play to the end
    // Still the plain 76: the late success neither doubles the reward nor pays it a second time.
    EXPECT_EQ(Coins(), 76);
    EXPECT_EQ(Diamonds(), 30);
}

TEST(Results, WithoutAVideoTheTipShowsAndThePlainClaimStaysOpen) {
    struct Case {
        Vanta::DemoVideoMode video;
        const char* tip;
    };
    for (const Case& c :
         {Case{Vanta::DemoVideoMode::Unavailable, "暂无广告"}, Case{Vanta::DemoVideoMode::AlwaysFail, ""}}) {
        ResultsRun::Run match;
        Vanta::DemoSdkSettings settings;
        settings.video = c.video;
        // The settings are put in place before the platform is installed, a different video mode
        // for each case.
        Vanta::DemoSdkSettings::Set(settings);
        match.UseSdk<Vanta::DemoSdk>();
        match.StartMatch(GameModelType::Biochemical);
        match.InitBoard<ScoreUI>();
        match.SetScore(0, 7, 0);
        match.End();
        match.OpenPodium(match.Fighters(), true);
        match.StepSeconds(GameOverUI::kScoreDelay + 0.1);
        Open<ScoreUI>()->OnContinueBtnClick();
        match.run.Step(2);
        SummarizeUI* summary = Open<SummarizeUI>();
        ASSERT_NE(summary, nullptr);
        match.StepSeconds(SummarizeUI::kPopSeconds + 0.05);
        summary->OnBtnDoubleClick();
        // Ten steps, for the failure to come back and a tip to open.
        match.StepSeconds(0.2);
        const TipsUI* tips = Open<TipsUI>();
        EXPECT_EQ(tips ? TextOf(tips->txtContent.get()) : "", c.tip);
        EXPECT_EQ(DataMgr::resources().Coin(), 0);
        // Both buttons must be usable again, so that the player can try the video once more or
        // take the plain reward.
        EXPECT_TRUE(summary->btnOrdinary->interactable());
        EXPECT_TRUE(summary->btnDouble->interactable());
        EXPECT_FALSE(match.Sent("xa_rewardAd").empty()); // the press is reported either way
        summary->OnBtnOrdinaryClick();
        // Zombie survival, 7 kills: 44 coins, 17 diamonds.
        EXPECT_EQ(DataMgr::resources().Coin(), 44);
        EXPECT_EQ(DataMgr::resources().Diamond(), 17);
    }
}

TEST(Results, TheWayHomeIsTakenTwoSecondsAfterTheClaim) {
    ResultsRun::Run r;
    r.UseSdk<Vanta::VantaTestSdk>();
    SummarizeUI* summary = ToSummary(r, GameModelType::Team, 3, 1);
    ASSERT_NE(summary, nullptr);
    r.StepSeconds(SummarizeUI::kPopSeconds + 0.05);
    summary->OnBtnOrdinaryClick();
    // Ends 0.1 s short of the delay, while the match scene must still be there. The 0.2 s below
    // then carry the test past it.
    r.StepSeconds(SummarizeUI::kHomeDelay - 0.1);
    EXPECT_EQ(Open<HomeUI>(), nullptr);
    EXPECT_EQ(r.run.world().activeSceneName(), "Game");
    r.StepSeconds(0.2);
    // The new scene and its home panel get five more steps before they are looked for.
    r.run.Step(5);
    EXPECT_NE(Open<HomeUI>(), nullptr);
    EXPECT_EQ(r.run.world().activeSceneName(), "Home");
    // The manager must go with the match, or code that asks for the current match would still find
    // the old one.
    EXPECT_EQ(GameManager::Instance.get(), nullptr);
    // Every panel of the match has gone with it.
    EXPECT_EQ(Open<SummarizeUI>(), nullptr);
    EXPECT_EQ(Open<GameOverUI>(), nullptr);
    EXPECT_EQ(Open<ScoreUI>(), nullptr);
    // The reward for three kills and one death, 44 coins, has outlived the change of scene.
    EXPECT_EQ(DataMgr::resources().Coin(), 30 + 15 - 1);
}

namespace {

/// The test channel's recordings, of a chosen length, counting the discards.
class RecordingSharesSdk final : public Vanta::VantaTestSdk {
public:
    // Read at the moment of the call, so a test can set it after building the object.
    float seconds = 0;
    int cleared = 0;
    float GetRecordDuration() override { return seconds; }
    void ClearRecord() override { ++cleared; }
};

} // namespace

TEST(Results, OnTheShortVideoChannelTheRecordingIsSharedOnlyWhenLongEnough) {
    struct Case {
        float seconds;
        const char* tip;
        bool buttonStays;
    };
    // One length lies just under the ten seconds required and one above, so both outcomes are
    // covered.
    for (const Case& c : {Case{9.5f, "录制时长不足10秒,当前录制时长为9.5", true}, Case{12, "分享成功", false}}) {
        ResultsRun::Run r;
        ASSERT_TRUE(Vanta::AppConfig::SelectChannel("ByteDanceMiniGame"));
        auto sdk = std::make_unique<RecordingSharesSdk>();
        // The platform is moved into the SDK below, so a plain pointer is kept to set the length
        // and read the count. It holds good while that platform stays installed.
        RecordingSharesSdk* shares = sdk.get();
        shares->seconds = c.seconds;
        Vanta::VantaSdk::Instance()->InstallSdk(std::move(sdk));
        SummarizeUI* summary = ToSummary(r, GameModelType::Single, 2, 2);
        ASSERT_NE(summary, nullptr);
        ASSERT_TRUE(Shown(summary->btnShareRecord->gameObject()));
        Engine::LogCapture log;
        // Goes through the button's click event, so the connection to the handler is tested too.
        summary->btnShareRecord->onClick().Invoke();
        r.StepSeconds(0.2);
        const TipsUI* tips = Open<TipsUI>();
        EXPECT_EQ(tips ? TextOf(tips->txtContent.get()) : "", c.tip);
        EXPECT_EQ(shares->cleared, 1); // the recording is discarded either way
        // The button goes away after a share that worked. After a refusal it stays.
        EXPECT_EQ(On(summary->btnShareRecord->gameObject()), c.buttonStays);
        // The length is logged in the refused case alone, where 9.5 seconds fall short of ten.
        EXPECT_EQ(log.CountContaining(Engine::LogLevel::Info, "录制时间为:9.5"), c.buttonStays ? 1 : 0);
    }
}
