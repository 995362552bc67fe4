/*
 * Drives the demo advertisements through the SDK facade and checks how each one ends: rewarded,
 * failed, closed, taken over or never shown. A request only queues its panel, so a test steps at
 * least one frame before it looks the panel up, then reads its widgets, clicks or presses back,
 * and steps simulated time. The callbacks count into local or fixture counters, which shows both
 * that an ending arrives and that it does not arrive twice. A lookup that returns null is how the
 * tests see that a panel is gone.
 */
#include "demo_ads_world.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/exit_dialog.h"
#include "screens/common/popup_animation.h"
#include "screens/platform/demo_banner_ui.h"
#include "screens/platform/demo_inters_ui.h"
#include "screens/platform/demo_video_ui.h"
#include "services/game/sdk_extension.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Scrapfur::DemoBannerUI;
using Scrapfur::DemoIntersUI;
using Scrapfur::DemoVideoUI;
using Scrapfur::SdkExtension;
using VantaFramework::UILayer;

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own run and counters. The
// run is default-constructed with a video length of 3 seconds, and the step times and count-down
// texts below are worked out from that length.
class DemoAdsTest : public ::testing::Test, protected DemoAdsWorld::Run {
protected:
    DemoVideoUI* Video() { return ui()->GetBase<DemoVideoUI>(); }
    DemoIntersUI* Inters() { return ui()->GetBase<DemoIntersUI>(); }
    DemoBannerUI* Banner() { return ui()->GetBase<DemoBannerUI>(); }
    // Without a video this gives an empty string, so a comparison fails with a message instead of
    // dereferencing null.
    std::string CountDown() { return Video() ? Video()->txtCountDown->text() : ""; }
    /// How many copies of a panel hang on the Tip layer.
    int OnTipLayer(const std::string& name) {
        // Counts direct children by object name, because the lookup by type hands back a single
        // panel and could not reveal a second copy.
        int n = 0;
        Transform* layer = ui()->LayerRoot(UILayer::Tip);
        for (int i = 0; i < layer->childCount(); ++i) n += layer->GetChild(i)->gameObject()->name() == name;
        return n;
    }
    /// Clicks a button of the video's question once it has popped up.
    void Answer(const Ref<Button>& button) {
        // The 0.05 seconds carry the step past the end of the pop-up animation. Click then steps
        // one more frame itself, so the panel may already be gone when this returns.
        frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.05);
        Click(button.get());
    }

    int rewards = 0;
    int failures = 0;
};

} // namespace

TEST_F(DemoAdsTest, AVideoWatchedToTheEndRewardsOnceAndIsReportedEvenOverAPausedGame) {
    // With the scale at zero, a count-down fed by scaled time would stay at 3, so the steps below
    // also prove that it runs on unscaled time.
    Time::SetTimeScale(0); // the game stands still behind the advertisement
    SdkExtension::ShowAD("SummarizeUI_BtnDoubleReward", [&] { ++rewards; });
    frames().Step(); // its layout arrives
    DemoVideoUI* video = Video();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->transform()->parent(), ui()->LayerRoot(UILayer::Tip));
    EXPECT_EQ(video->txtScene->text(), "SummarizeUI_BtnDoubleReward");
    EXPECT_EQ(CountDown(), "3 秒后可领取奖励");

    // About 1.5 of the 3 seconds are left, which the text rounds up to 2 while the bar stands at
    // 1.5 / 3 = 0.5. The tolerance of 0.02 is worth 0.06 seconds and absorbs the frame already
    // stepped.
    frames().StepSeconds(1.5);
    EXPECT_EQ(CountDown(), "2 秒后可领取奖励");
    EXPECT_NEAR(video->imgProgress->fillAmount(), 0.5f, 0.02f);
    // 1.5 + 1.4 = 2.9 seconds have passed. The last 0.1 still reads as 1, and neither the reward
    // nor the analytics line may come early.
    frames().StepSeconds(1.4);
    EXPECT_EQ(CountDown(), "1 秒后可领取奖励");
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(services.AnalyticsLines().empty());

    // Now 3.1 seconds have passed, just over the video's length.
    frames().StepSeconds(0.2);
    EXPECT_EQ(CountDown(), "奖励已发放");
    EXPECT_TRUE(video->reward->gameObject()->activeSelf());
    EXPECT_EQ(rewards, 1);
    const auto lines = services.AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "xa_rewardAd");
    // The dumped text is compared whole, so the order of the fields and the number's type count as
    // well as the values.
    EXPECT_EQ(lines[0]["fields"].dump(),
              R"({"scene":"SummarizeUI_BtnDoubleReward","ad_action":"videoSuccess","num":1})");

    frames().StepSeconds(DemoVideoUI::kRewardShowSeconds + 0.1);
    EXPECT_EQ(Video(), nullptr); // closed by itself
    // Another full video length with nothing on show: a count-down still running somewhere would
    // reward a second time here.
    frames().StepSeconds(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(services.AnalyticsLines().size(), 1u);
}

TEST_F(DemoAdsTest, ClosingEarlyAsksFirstAndGivingUpEndsWithoutTheReward) {
    SdkExtension::ShowAD(
        "ShopUI_BtnUnlockRole", [&] { ++rewards; }, [&] { ++failures; });
    frames().Step();
    DemoVideoUI* video = Video();
    ASSERT_NE(video, nullptr);
    frames().StepSeconds(1);

    // Asking is a state beside the stage: the stage stays CountingDown while the question is open.
    Click(video->btnClose.get());
    ASSERT_TRUE(video->asking());
    EXPECT_EQ(video->stage(), DemoVideoUI::Stage::CountingDown);
    const float left = video->remainingSeconds();
    // Only about 2 seconds were left, so 5 seconds would have ended the video and paid the reward
    // if the question did not hold the clock.
    frames().StepSeconds(5); // the question holds the count-down
    EXPECT_FLOAT_EQ(video->remainingSeconds(), left);
    EXPECT_EQ(rewards + failures, 0);

    Answer(video->btnResume); // 继续观看
    EXPECT_FALSE(video->asking());
    frames().StepSeconds(0.5);
    EXPECT_LT(video->remainingSeconds(), left);

    // Quitting removes the panel within the click's own frame. The failure callback is checked one
    // frame later, so it need not have run by then.
    Click(video->btnClose.get());
    Answer(video->btnQuit); // 放弃奖励
    EXPECT_EQ(Video(), nullptr);
    frames().Step();
    EXPECT_EQ(failures, 1);
    // Longer than the whole video, to show that an abandoned count-down neither pays out nor fails
    // a second time.
    frames().StepSeconds(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(services.AnalyticsLines().empty());
}

TEST_F(DemoAdsTest, AfterTheRewardTheCloseButtonClosesAtOnce) {
    SdkExtension::ShowAD("DrawUI_BtnDraw", [&] { ++rewards; });
    // No separate first frame is needed, since the stepped time also covers the panel's arrival;
    // 3.1 seconds pass the 3-second count-down but stay within the time the reward is shown.
    frames().StepSeconds(3.1);
    ASSERT_NE(Video(), nullptr);
    ASSERT_EQ(Video()->stage(), DemoVideoUI::Stage::Rewarded);
    Click(Video()->btnClose.get());
    EXPECT_EQ(Video(), nullptr);
    frames().Step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(DemoAdsTest, TheBackKeyClosesTheAdvertisementsAndReachesTheExitDialogOnlyWithoutThem) {
    int exits = 0;
    // The exits counter shows whether a back press got past the advertisements, so it must stay 0
    // until none is open.
    VantaFramework::ExitDialog::Install(world(), {[] { return true; }, [&] { ++exits; }});
    SdkExtension::ShowAD(
        "ZombieMode_Rebirth", [&] { ++rewards; }, [&] { ++failures; });
    frames().Step();
    DemoVideoUI* video = Video();
    ASSERT_NE(video, nullptr);

    Back(); // as the close button: the question
    EXPECT_TRUE(video->asking());
    Back(); // back to the video
    EXPECT_FALSE(video->asking());
    Click(video->btnClose.get());
    Answer(video->btnQuit);
    frames().Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(exits, 0);

    // An interstitial takes the key too: ignored until its close button shows, then it closes.
    int closed = 0;
    services.sdk->ShowInters("RankUI", [&] { ++closed; });
    frames().Step();
    ASSERT_NE(Inters(), nullptr);
    Back();
    EXPECT_NE(Inters(), nullptr);
    // The frame stepped after the request and the one inside Back come on top of this delay, so
    // the close button is due by the second press.
    frames().StepSeconds(DemoIntersUI::kCloseDelaySeconds);
    Back();
    frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.05);
    EXPECT_EQ(Inters(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(exits, 0);

    Back(); // nothing on show: the exit dialog has it again
    EXPECT_EQ(exits, 1);
}

TEST_F(DemoAdsTest, ANewRequestTakesOverTheVideoOnShow) {
    int first = 0, second = 0;
    SdkExtension::ShowAD("ShopUI_BtnUnlockRole", [&] { ++first; });
    frames().Step();
    DemoVideoUI* video = Video();
    ASSERT_NE(video, nullptr);
    frames().StepSeconds(2);
    // The panel on show is reused, and its scene name and count-down change without a frame in
    // between.
    SdkExtension::ShowAD("ShopUI_BtnUnLockWeapon", [&] { ++second; });
    EXPECT_EQ(Video(), video);
    EXPECT_EQ(video->sceneName(), "ShopUI_BtnUnLockWeapon");
    EXPECT_EQ(CountDown(), "3 秒后可领取奖励");
    // 2 + 1.5 = 3.5 seconds since the first request, but only 1.5 since the second, so neither may
    // be rewarded yet.
    frames().StepSeconds(1.5); // the first one's count-down would have ended here
    EXPECT_EQ(first + second, 0);
    // 1.5 + 1.6 = 3.1 seconds since the second request. Only its callback runs; the request it
    // replaced never gets a reward.
    frames().StepSeconds(1.6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    frames().StepSeconds(DemoVideoUI::kRewardShowSeconds + 0.1);
    ASSERT_EQ(Video(), nullptr);

    // Two in one frame, before the panel is there: one panel plays the later one.
    SdkExtension::ShowAD("GoldWeaponUI_BtnGoldWeapon", [&] { ++first; });
    SdkExtension::ShowAD("LimitedRoleUI_BtnReceiveRole", [&] { ++second; });
    // The layer is counted as well as looked up, because two pending requests could otherwise
    // leave two panels of which only one is found.
    frames().Step(2);
    ASSERT_NE(Video(), nullptr);
    EXPECT_EQ(Video()->sceneName(), "LimitedRoleUI_BtnReceiveRole");
    EXPECT_EQ(OnTipLayer("DemoVideoUI"), 1);
    frames().StepSeconds(3.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(DemoAdsTest, TheGameClosingEveryPanelEndsAVideoUnwatchedAndAnInterstitialClosed) {
    int closed = 0;
    SdkExtension::ShowAD(
        "RecommendRoleUI_GetRecommendRole", [&] { ++rewards; }, [&] { ++failures; });
    services.sdk->ShowInters("MatchUI", [&] { ++closed; });
    frames().Step();
    ASSERT_NE(Video(), nullptr);
    ASSERT_NE(Inters(), nullptr);
    // Closing from outside must still end both advertisements, or a game waiting for a callback
    // would wait forever. The video counts as failed, the interstitial as closed.
    ui()->CloseAll();
    frames().Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(closed, 1);
    frames().StepSeconds(4);
    EXPECT_EQ(rewards, 0);
}

TEST_F(DemoAdsTest, AnInterstitialOffersItsCloseButtonAfterAShortWait) {
    int closed = 0;
    services.sdk->ShowInters("ShopUI", [&] { ++closed; });
    frames().Step();
    DemoIntersUI* inters = Inters();
    ASSERT_NE(inters, nullptr);
    EXPECT_EQ(inters->transform()->parent(), ui()->LayerRoot(UILayer::Tip));
    EXPECT_EQ(inters->txtScene->text(), "场景：ShopUI");
    EXPECT_FALSE(inters->closable());
    EXPECT_EQ(inters->txtWait->text(), "2");
    // The wait is also rounded up: it starts at 2 and reads 1 after a second, yet is over after
    // about 1.6 seconds.
    frames().StepSeconds(1.0);
    EXPECT_EQ(inters->txtWait->text(), "1");
    ClickAt(Middle(inters->wait.get())); // nothing to press yet
    EXPECT_FALSE(inters->closable());

    frames().StepSeconds(0.6);
    ASSERT_TRUE(inters->closable());
    EXPECT_FALSE(inters->wait->gameObject()->activeSelf());
    EXPECT_EQ(closed, 0);
    Click(inters->btnClose.get());
    // The closed callback comes before the closing animation has ended; the panel itself goes only
    // after it, and must not report a second time.
    frames().Step();
    EXPECT_EQ(closed, 1);
    frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.05);
    EXPECT_EQ(Inters(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(DemoAdsTest, TheBannerIsASlimStripAtItsEdgeThatLeavesTheRestOfTheScreenToTheGame) {
    // A full-screen button of the game below it.
    GameObject* under = GameObject::CreateUI("Under", ui()->LayerRoot(UILayer::Bottom));
    under->rectTransform()->SetAnchors({0, 0}, {1, 1});
    under->rectTransform()->SetSizeDelta({0, 0});
    under->AddComponent<Image>();
    int gameClicks = 0;
    under->AddComponent<Button>()->onClick().AddListener([&] { ++gameClicks; });

    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
    frames().Step();
    DemoBannerUI* banner = Banner();
    ASSERT_NE(banner, nullptr);
    Vector3 c[4];
    banner->strip->GetWorldCorners(c);
    // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards. The strip
    // runs from y 0 to 60, centred on x 640; at most 640 wide, it leaves 320 or more free on each
    // side.
    EXPECT_FLOAT_EQ(c[0].y, 0);
    EXPECT_FLOAT_EQ(c[2].y - c[0].y, 60);
    EXPECT_FLOAT_EQ((c[0].x + c[2].x) / 2, 640);
    EXPECT_LE(c[2].x - c[0].x, 640); // the bottom corners stay the game's

    ClickAt({640, 360});
    EXPECT_EQ(gameClicks, 1);
    ClickAt(Middle(banner->strip.get()));
    EXPECT_EQ(gameClicks, 1); // the strip takes its own clicks, as a real banner does

    // Asking for the other edge moves the existing panel instead of making a second one.
    SdkExtension::ShowBanner(Vanta::BannerType::Top);
    frames().Step();
    ASSERT_EQ(Banner(), banner);
    banner->strip->GetWorldCorners(c);
    EXPECT_FLOAT_EQ(c[2].y, 720);
    EXPECT_EQ(banner->placed(), Vanta::BannerType::Top);

    SdkExtension::HideBanner();
    EXPECT_EQ(Banner(), nullptr);
    // Shown and hidden again in one frame, before its panel is there: none comes.
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
    // Hiding must also cancel a request whose panel has not arrived yet. The three frames give a
    // late panel time to turn up.
    SdkExtension::HideBanner();
    frames().Step(3);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(OnTipLayer("DemoBannerUI"), 0);
}

TEST_F(DemoAdsTest, TheBannerStaysBehindTipsAndTheOtherAdvertisements) {
    SdkExtension::ShowAD("DrawUI_BtnDraw", [&] { ++rewards; });
    frames().Step();
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
    frames().Step();
    ASSERT_NE(Video(), nullptr);
    ASSERT_NE(Banner(), nullptr);
    // Siblings are drawn in index order, so the lower index puts the banner behind the video
    // although it was requested later.
    EXPECT_LT(Banner()->transform()->GetSiblingIndex(), Video()->transform()->GetSiblingIndex());
}

TEST_F(DemoAdsTest, APanelThatCannotLoadEndsItsAdvertisementInsteadOfLeavingTheGameWaiting) {
    TempDir empty;
    // An empty root folder makes the panels' layouts fail to load. It is set before the requests,
    // and the log is captured before them too, so that both warnings are caught.
    AssetCatalog::Of(world()).SetRoot(empty.Path());
    LogCapture log;
    int closed = 0;
    SdkExtension::ShowAD(
        "DrawUI_BtnDraw", [&] { ++rewards; }, [&] { ++failures; });
    services.sdk->ShowInters("DrawUI", [&] { ++closed; });
    frames().Step(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "The demo video panel could not be shown; DrawUI_BtnDraw ends unwatched"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "The demo interstitial panel could not be shown; DrawUI closes at once"));
}
