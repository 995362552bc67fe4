/*
 * Checks the window that offers a knocked-out player a revival for a video, with a five-second
 * count-down that otherwise leads home. The fixture starts a Biochemical match with a player and a
 * teammate and connects the window to the scene's links, through which the scene counts returns
 * home. The tests knock the player out, step the clock and tap buttons, then look at the
 * count-down, the player's state and that counter. Many of them step on well past the five
 * seconds, to show that a count-down which was stopped or answered does not act later.
 */
#include "battle_windows_scene.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle/windows/zombie_mode_window.h"
#include "screens/progression/tips_ui.h"
#include "services/analytics/analytics_file.h"
#include "services/demo/demo_sdk.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/demo/vanta_test_sdk.h"
#include "services/sdk/vanta_sdk.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

namespace {

class ZombieModeWindowTest : public BattleWindowsScene::Scene {
protected:
    // The match is started before the fighters are added, and the window is linked last. A fatal
    // failure here keeps the test body from running, so the tests can use the window without
    // checking it again.
    void SetUp() override {
        Start(GameModelType::Biochemical);
        Vanta::AnalyticsFile::SetPath(analytics.Path() / "analytics.jsonl");
        player = AddFighter("小熊", true, TeamType::Blue);
        AddFighter("阿狸", false, TeamType::Blue);
        window = Part<ZombieModeWindow>("UI/PlayUI/ZombieModeWindow");
        ASSERT_NE(window, nullptr);
        window->Init(Links());
    }
    /// The demo channel with its videos as the desktop plays them, `seconds` long.
    static void DemoVideos(Vanta::DemoVideoMode mode, float seconds = 3) {
        // The settings are in place before the new channel is installed. A test may call this
        // again later to change how the next video ends.
        Vanta::DemoSdkSettings::Set({mode, seconds, true});
        Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<Vanta::DemoSdk>());
    }
    /// The player knocked out by a zombie, and the window up.
    void KnockOut() {
        // The state is set directly, without a fight, and then the window is shown by hand as the
        // match would do it.
        player->unitStateType = UnitStateType::Death;
        window->ShowZombieModeDeadWindow();
    }
    /// How many analytics lines mention `text`.
    int Reported(const std::string& text) const {
        const std::string lines = Testing::ReadTextFile((analytics.Path() / "analytics.jsonl").string());
        int n = 0;
        // Moves on by one character after each hit, so text that stands twice in one line counts
        // twice.
        for (size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++n;
        return n;
    }

    TempDir analytics;
    Role* player = nullptr;
    ZombieModeWindow* window = nullptr;
};

} // namespace

TEST_F(ZombieModeWindowTest, UnansweredItCountsFiveToOneAndGoesHome) {
    EXPECT_FALSE(window->IsShown());
    KnockOut();
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Reported("game_RevivePanel"), 1);
    std::vector<int> digits;
    for (int second = 0; second < 5; ++second) {
        // Looks in the middle of each second, at 0.5, 1.5 and so on up to 4.5, where the digit is
        // not about to change.
        StepSeconds(0.5);
        digits.push_back(DigitOn(window->imgNumber.get()));
        StepSeconds(0.5);
    }
    EXPECT_EQ(digits, (std::vector<int>{5, 4, 3, 2, 1}));
    // The digits are done after exactly five seconds; one more frame lets the window act on the
    // end of the count.
    Step();
    EXPECT_EQ(returnedHome, 1);
    EXPECT_FALSE(window->IsCountingDown());
    // Runs on to show that the way home is taken once and not again in later frames.
    StepSeconds(3);
    EXPECT_EQ(returnedHome, 1);
    EXPECT_TRUE(player->IsDeath());
}

// Survived on the clock while knocked out: the window must not send the player home past the
// results, which would lose the match's rewards.
TEST_F(ZombieModeWindowTest, AMatchEndingWhileItCountsClosesItAndLeavesTheWayToTheResults) {
    KnockOut();
    // Half of the count is still left when the match ends.
    StepSeconds(2.5);
    match()->gameStatue = GameStatue::End;
    StepSeconds(1);
    EXPECT_FALSE(window->IsCountingDown());
    // The count-down stops first and the window needs a moment more to close, so the two are
    // checked apart.
    StepSeconds(0.2);
    EXPECT_FALSE(window->IsShown());
    // Twice the 2.5 seconds that were left, so a count still running unseen would have sent the
    // player home by now.
    StepSeconds(5);
    EXPECT_EQ(returnedHome, 0);
}

TEST_F(ZombieModeWindowTest, TheWindowOpensOverADimmedScreen) {
    KnockOut();
    // The window starts fully transparent and at zero size; 0.4 seconds later both the mask and
    // the panel have reached their end values.
    EXPECT_FLOAT_EQ(window->imgMask->alpha(), 0);
    EXPECT_FLOAT_EQ(window->main->localScale().x, 0);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(window->imgMask->alpha(), ZombieModeWindow::kMaskAlpha);
    EXPECT_FLOAT_EQ(window->main->localScale().x, 1);
}

TEST_F(ZombieModeWindowTest, CancelAndCloseGoHomeAtOnceAndOnlyOnce) {
    for (const char* button : {"btnCancel", "btnClose"}) {
        SCOPED_TRACE(button);
        // The counter belongs to the scene and would carry the first button's return into the
        // second round.
        returnedHome = 0;
        ZombieModeWindow* fresh = Part<ZombieModeWindow>("UI/PlayUI/ZombieModeWindow");
        ASSERT_NE(fresh, nullptr);
        fresh->Init(Links());
        fresh->ShowZombieModeDeadWindow();
        // Gives the window time to finish opening before its button is tapped.
        StepSeconds(0.5);
        Tap(std::string(button) == "btnCancel" ? fresh->btnCancel.get() : fresh->btnClose.get());
        Step();
        EXPECT_EQ(returnedHome, 1);
        StepSeconds(6); // the count-down is over too
        EXPECT_EQ(returnedHome, 1);
        // Removes the used window, so the next round has only its own one counting.
        Engine::GameObject::Destroy(fresh->gameObject());
    }
}

TEST_F(ZombieModeWindowTest, AWatchedVideoRevivesThePlayerAtOnceAndClosesTheWindow) {
    Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<Vanta::VantaTestSdk>());
    KnockOut();
    // Tapped in the middle of the count, so the revival has to stop a count-down that is really
    // running.
    StepSeconds(2.5);
    Tap(window->btnPlayAD.get());
    Step(3);
    EXPECT_FALSE(window->IsCountingDown());
    EXPECT_FALSE(player->IsDeath());
    EXPECT_EQ(Heard("Sfx/sfx_btn"), 1);
    StepSeconds(0.2);
    EXPECT_FALSE(window->IsShown());
    // Goes past the moment at which the count would have ended had the video not stopped it.
    StepSeconds(5);
    EXPECT_EQ(returnedHome, 0);
    EXPECT_EQ(Reported("ZombieMode_Rebirth"), 2); // the button, then the video's success
    EXPECT_EQ(Reported("game_Revived"), 1);
}

TEST_F(ZombieModeWindowTest, WithoutAVideoItSaysSoAndStillGoesHomeAfterItsFiveSeconds) {
    DemoVideos(Vanta::DemoVideoMode::Unavailable);
    KnockOut();
    StepSeconds(1);
    Tap(window->btnPlayAD.get());
    Step(2);
    auto* tip = ui()->GetBase<TipsUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtContent->text(), ZombieModeWindow::kNoVideoTip);
    EXPECT_TRUE(window->IsCountingDown());
    // The tap came after one second, so the count ends a little under four seconds later. Had the
    // failed request started it afresh, it would need five and the player would not be home yet.
    StepSeconds(4.1);
    EXPECT_EQ(returnedHome, 1);
    EXPECT_TRUE(player->IsDeath());
}

TEST_F(ZombieModeWindowTest, TheCountDownHoldsWhileTheVideoPlaysAndGoesOnWhenItFails) {
    // A video of three real seconds started with a second and a half left.
    DemoVideos(Vanta::DemoVideoMode::Available, 3);
    KnockOut();
    StepSeconds(3.5);
    Tap(window->btnPlayAD.get());
    // Longer than the 1.5 seconds left on the count but shorter than the three-second video, so
    // only a held count-down keeps the player here.
    StepSeconds(2.5);
    EXPECT_EQ(returnedHome, 0); // not sent home in the middle of the video
    EXPECT_TRUE(window->IsCountingDown());
    // Brings the total to 3.5 seconds, past the end of the video, which revives the player.
    StepSeconds(1.0);
    EXPECT_FALSE(player->IsDeath());
    EXPECT_EQ(returnedHome, 0);

    // A video that fails gives the seconds back to the count-down, which goes on to the end.
    player->unitStateType = UnitStateType::Death;
    DemoVideos(Vanta::DemoVideoMode::AlwaysFail);
    window->ShowZombieModeDeadWindow();
    // Showing the window again started a full count. The 2.5 seconds here, three frames and the
    // 2.6 below make a little over five, so the count goes on where it was held and does not begin
    // anew.
    StepSeconds(2.5);
    Tap(window->btnPlayAD.get());
    Step(3);
    EXPECT_TRUE(window->IsCountingDown());
    StepSeconds(2.6);
    EXPECT_EQ(returnedHome, 1);
    EXPECT_TRUE(player->IsDeath());
}
