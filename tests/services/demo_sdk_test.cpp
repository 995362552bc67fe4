/*
 * Checks the demo channel's simulated ads, login and exit. Ad requests go through SdkExtension or
 * the SDK itself; with no presenter installed a count-down in world time ends a video, and with
 * one installed the panel's answer does. Either way the result reaches the caller on a later
 * frame, so tests must step the world before they look for it. DemoSdkSettings decides whether
 * videos are available, fail or run for a given time, and those settings last for one run.
 */
#include "engine/core/log.h"
#include "services/demo/demo_ad_presenter.h"
#include "services/demo/demo_sdk.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/game/sdk_extension.h"
#include "services_run.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vanta;
using Engine::LogCapture;
using Engine::LogLevel;
using Scrapfur::SdkExtension;
using Testing::ServicesRun;

namespace {

// A stand-in for the screens' panel: remembers what it was asked to show and lets the test play
// the person in front of it.
struct FakePresenter {
    std::vector<std::string> shown;
    // Holds the answer callback of the latest video, so the test decides when and how it ends. It
    // stays callable after use, which lets a test answer twice.
    DemoAdPresenter::VideoFinished finishVideo;
    std::function<void()> closeInters;

    DemoAdPresenter::Handlers Handlers() {
        DemoAdPresenter::Handlers handlers;
        // The handlers capture this, so the FakePresenter must stay alive and in place for as long
        // as they can be called.
        handlers.showVideo = [this](const std::string& scene, float seconds, DemoAdPresenter::VideoFinished finished) {
            shown.push_back(fmt::format("video {} {}s", scene, seconds));
            finishVideo = std::move(finished);
        };
        handlers.showInters = [this](const std::string& scene, std::function<void()> closed) {
            shown.push_back("inters " + scene);
            closeInters = std::move(closed);
        };
        handlers.showBanner = [this](BannerType type) {
            shown.push_back(std::string("banner ") + std::string(NameOf(type)));
        };
        handlers.hideBanner = [this] { shown.push_back("no banner"); };
        return handlers;
    }
};

class DemoSdkTest : public ::testing::Test {
protected:
    Testing::TestWorld& world() { return services.run.world(); }
    void SetVideo(DemoVideoMode mode, float seconds = 3.0f) {
        // Starts from default settings, so each call also resets whatever an earlier one changed,
        // interstitials included.
        DemoSdkSettings settings;
        settings.video = mode;
        settings.videoSeconds = seconds;
        DemoSdkSettings::Set(settings);
    }

    ServicesRun services;
    // The test framework builds a new fixture for each test, so both counters start at zero.
    int rewards = 0;
    int failures = 0;
};

} // namespace

TEST_F(DemoSdkTest, LaunchGoesOnAtOnceAndTheBackKeyQuits) {
    int initialised = 0, loggedIn = 0;
    LogCapture log;
    // Both callbacks must run inside their calls, as no frame is stepped before the counts are
    // read.
    services.sdk->InitSdk([&] { ++initialised; }, [](const std::string&) { FAIL(); });
    services.sdk->Login([&] { ++loggedIn; }, [](const std::string&) { FAIL(); });
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[Vanta] InitSdk 直接成功"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "[Vanta] Login 直接成功"));

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Clears earlier quit events, so the one counted below comes from this Exit.
    SDL_FlushEvent(SDL_QUIT);
    ASSERT_TRUE(services.sdk->HasExit());
    services.sdk->Exit();
    SDL_Event event;
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(DemoSdkTest, UnattendedAVideoRewardsAfterItsCountDownNeverInsideTheCall) {
    SetVideo(DemoVideoMode::Available, 3.0f);
    ASSERT_TRUE(services.sdk->GetVideoFlag());
    SdkExtension::ShowAD("SummarizeUI_BtnDoubleReward", [&] { ++rewards; });
    EXPECT_EQ(rewards, 0);
    // The video lasts 3 s: at 2.9 s nothing is due yet, and the next 0.2 s brings it to 3.1 s and
    // pays the reward.
    world().StepSeconds(2.9);
    EXPECT_EQ(rewards, 0);
    world().StepSeconds(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(services.LastFields()["ad_action"], "videoSuccess");
    // Running on well past the end shows that the count-down pays once and does not repeat.
    world().StepSeconds(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(DemoSdkTest, AZeroLengthVideoStillEndsOnTheNextFrame) {
    SetVideo(DemoVideoMode::Available, 0.0f);
    SdkExtension::ShowAD("DrawUI_BtnDraw", [&] { ++rewards; });
    EXPECT_EQ(rewards, 0);
    // Even with no time to wait, the reward needs one frame and never arrives inside ShowAD.
    world().Step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(DemoSdkTest, ANewerVideoReplacesTheOneOnShow) {
    SetVideo(DemoVideoMode::Available, 3.0f);
    int first = 0;
    SdkExtension::ShowAD("ShopUI_BtnUnlockRole", [&] { ++first; });
    world().StepSeconds(2);
    SdkExtension::ShowAD("ShopUI_BtnUnLockWeapon", [&] { ++rewards; });
    world().StepSeconds(1.5); // the first one's count-down would have ended here
    EXPECT_EQ(first + rewards, 0);
    // The newer video has now run 1.5 + 2 = 3.5 s, past its own 3 s, while the replaced one never
    // pays.
    world().StepSeconds(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(rewards, 1);
}

TEST_F(DemoSdkTest, VideosCanBeMadeUnavailableOrFailing) {
    SetVideo(DemoVideoMode::Unavailable);
    EXPECT_FALSE(services.sdk->GetVideoFlag());
    SetVideo(DemoVideoMode::AlwaysFail);
    // AlwaysFail still reports a video as available, so callers go on to show it and meet the
    // failure there.
    EXPECT_TRUE(services.sdk->GetVideoFlag());
    SdkExtension::ShowAD(
        "DrawUI_BtnDraw", [&] { ++rewards; }, [&] { ++failures; });
    EXPECT_EQ(failures, 0);
    world().Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(rewards, 0);
    // A failed video writes no analytics line.
    EXPECT_TRUE(services.AnalyticsLines().empty());
}

TEST_F(DemoSdkTest, AnInvalidVideoLengthBecomesZeroWithAWarning) {
    LogCapture log;
    // The value is corrected when it is set, so Current() already returns zero and the warning
    // names the rejected -2.
    SetVideo(DemoVideoMode::Available, -2.0f);
    EXPECT_EQ(DemoSdkSettings::Current().videoSeconds, 0.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Demo video length -2"), 1);
}

TEST_F(DemoSdkTest, ThePresentersVideoRewardsWhenItsCountDownRunsOutAndNotWhenClosedEarly) {
    FakePresenter presenter;
    DemoAdPresenter::Install(world().world(), presenter.Handlers());
    SetVideo(DemoVideoMode::Available, 4.0f);

    SdkExtension::ShowAD(
        "GoldWeaponUI_BtnGoldWeapon", [&] { ++rewards; }, [&] { ++failures; });
    EXPECT_EQ(presenter.shown, std::vector<std::string>{"video GoldWeaponUI_BtnGoldWeapon 4s"});
    world().StepSeconds(10); // the panel decides, not the clock
    EXPECT_EQ(rewards + failures, 0);
    // True means the video was watched to the end and false, further down, that it was closed
    // early.
    presenter.finishVideo(true);
    EXPECT_EQ(rewards, 0); // delivered on the next frame
    world().Step();
    EXPECT_EQ(rewards, 1);
    presenter.finishVideo(true); // a second answer is ignored
    world().Step();
    EXPECT_EQ(rewards, 1);

    // A new request after the ignored answer gets a callback of its own, so it can end separately
    // and fail.
    SdkExtension::ShowAD(
        "GoldWeaponUI_BtnGoldWeapon", [&] { ++rewards; }, [&] { ++failures; });
    presenter.finishVideo(false);
    world().Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(services.AnalyticsLines().size(), 1u); // one success report, none for the closed one
}

TEST_F(DemoSdkTest, AnInterstitialClosesThroughTheFacadesCloseCallback) {
    int closed = 0;
    services.sdk->ShowInters("ShopUI", [&] { ++closed; });
    EXPECT_EQ(closed, 0);
    world().Step();
    EXPECT_EQ(closed, 1); // unattended: at once, on the next frame

    FakePresenter presenter;
    // Installing a presenter takes over from the unattended behaviour for the next interstitial.
    DemoAdPresenter::Install(world().world(), presenter.Handlers());
    services.sdk->ShowInters("RankUI", [&] { ++closed; });
    EXPECT_EQ(presenter.shown, std::vector<std::string>{"inters RankUI"});
    // Ten frames pass without a close, because the panel now has to report it.
    world().Step(10);
    EXPECT_EQ(closed, 1);
    presenter.closeInters();
    world().Step();
    EXPECT_EQ(closed, 2);
}

TEST_F(DemoSdkTest, InterstitialsCanBeTurnedOff) {
    DemoSdkSettings settings;
    settings.interstitials = false;
    DemoSdkSettings::Set(settings);
    LogCapture log;
    // With interstitials off, the request ends in a log line saying that none is ready.
    SdkExtension::ShowInters("ShopUI");
    EXPECT_TRUE(log.Has(LogLevel::Info, "插屏尚未准备好"));
}

TEST_F(DemoSdkTest, BannersShowOnThePresenterUntilHidden) {
    FakePresenter presenter;
    DemoAdPresenter::Install(world().world(), presenter.Handlers());
    // Banner calls reach the presenter at once, without a frame in between, and in the order they
    // were made.
    SdkExtension::ShowBanner(BannerType::Bottom);
    SdkExtension::HideBanner();
    SdkExtension::ShowBanner(BannerType::Top);
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"banner Bottom", "no banner", "banner Top"}));
}

TEST_F(DemoSdkTest, SettingsEndWithTheRun) {
    // Both values differ from the defaults, Available and 3 s, so the checks after the restart
    // prove a real reset.
    SetVideo(DemoVideoMode::Unavailable, 9.0f);
    services.run.Restart(Testing::UtcMillis(2026, 3, 6));
    EXPECT_EQ(DemoSdkSettings::Current().video, DemoVideoMode::Available);
    EXPECT_EQ(DemoSdkSettings::Current().videoSeconds, 3.0f);
}
