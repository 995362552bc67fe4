// The launch scene from start-up to the home panel: the platform layer and the services in their
// order, the loading bar's two phases, the notices and the debug taps.
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/persistence/save_kit.h"
#include "launch_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

const std::vector<std::string> kLaunchLines = {"***** 游戏开始 *****", "登录成功.", "首页资源加载完成.",
                                               "开始加载首场景.", "首场景加载完成."};

/// Where the launch lines stand in the log, in the order they were first written.
std::vector<std::string> LaunchLinesInOrder(const LogCapture& log) {
    std::vector<std::string> seen;
    for (const Engine::LogEntry& entry : log.Entries()) {
        for (const std::string& line : kLaunchLines)
            if (entry.text == line) seen.push_back(line);
    }
    return seen;
}

} // namespace

TEST(Launch, StartsTheServicesAfterTheLoginAndEndsOnTheHomePanelWithItsReports) {
    LogCapture log;
    LaunchRun::Run run;
    ASSERT_TRUE(run.LaunchToHome());
    EXPECT_EQ(LaunchLinesInOrder(log), kLaunchLines);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);

    // The platform first, the two flags asked once, then the services: the save data is keyed.
    const std::vector<std::string> platform(run.sdk->calls.begin(), run.sdk->calls.begin() + 4);
    EXPECT_EQ(platform, (std::vector<std::string>{"InitSdk", "Login", "GetVideoFlag", "GetIntersFlag"}));
    EXPECT_EQ(VantaFramework::SaveKit::Prefix(), "Scrapfur_");

    const std::vector<std::string> ui = run.sdk->Tracks("UI");
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_EQ(ui[0], R"(Track UI {"ui_Panel":"LoadingUI","ui_Action":"show","ui_From":"GameLunch"})");
    // Well under a second on the test clock: the whole seconds are 0.
    EXPECT_EQ(
        ui[1].rfind(R"(Track UI {"ui_Panel":"HomeUI","ui_Action":"show","ui_From":"LoadingUI","ui_LoadingTime":0)", 0),
        0u)
        << ui[1];

    // The launch scene and its loading screen are gone; the UI manager stays with the home panel.
    run.run.StepFrame();
    EXPECT_EQ(run.Loading(), nullptr);
    EXPECT_EQ(run.world().FindByName("Lunch"), nullptr);
    EXPECT_EQ(run.Home()->transform()->parent(),
              VantaFramework::Korvo::UI()->LayerRoot(VantaFramework::UILayer::Bottom));
    EXPECT_NE(run.world().FindByName("HomeBackdrop"), nullptr);
}

TEST(Launch, OnTheChannelThatLogsInItselfNoPlatformCallComesBeforeLoginSucc) {
    LogCapture log;
    LaunchRun::Run run("IOSInland");
    ASSERT_TRUE(run.LaunchToHome());
    EXPECT_FALSE(run.sdk->Has("InitSdk"));
    EXPECT_FALSE(run.sdk->Has("Login"));
    ASSERT_FALSE(run.sdk->calls.empty());
    EXPECT_EQ(run.sdk->calls.front(), "GetVideoFlag");
    EXPECT_EQ(LaunchLinesInOrder(log), kLaunchLines);
}

TEST(Launch, AFailedInitialisationOrLoginStopsOnTheLoadingScreen) {
    struct Case {
        bool initSucceeds;
        bool loginSucceeds;
        LogLevel level;
        const char* line;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, true, LogLevel::Error, "初始化SDK失败.", {"InitSdk"}},
        {true, false, LogLevel::Warning, "登录失败.", {"InitSdk", "Login"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LogCapture log;
        LaunchRun::Run run;
        run.sdk->initSucceeds = c.initSucceeds;
        run.sdk->loginSucceeds = c.loginSucceeds;
        run.Launch();
        run.run.Step(300);
        EXPECT_EQ(log.Count(c.level, c.line), 1);
        EXPECT_EQ(run.sdk->calls, c.calls); // no flags asked, no reports
        EXPECT_FALSE(log.Has(LogLevel::Info, "登录成功."));
        ASSERT_NE(run.Loading(), nullptr);
        EXPECT_EQ(run.Loading()->process(), 0.0f);
        EXPECT_EQ(run.world().activeSceneName(), "Launch");
    }
}

TEST(Launch, TheBarCreepsUntilTheHomePanelIsPreloadedThenRunsToNinetyAndFromThereAtOneUnitASecond) {
    LogCapture log;
    LaunchRun::Run run;
    run.Launch();
    std::vector<float> first, second; // the bar at the end of each frame, before and after the scene load began
    for (int frame = 0; frame < 200 && run.world().activeSceneName() != "Home"; ++frame) {
        run.run.StepFrame();
        LoadingUI* loading = run.Loading();
        if (!loading) continue;
        (log.Has(LogLevel::Info, "开始加载首场景.") ? second : first).push_back(loading->process());
    }
    ASSERT_EQ(run.world().activeSceneName(), "Home");
    ASSERT_GE(first.size(), 3u);

    // The first frame runs the launch sequence: its step comes before the preload can arrive.
    EXPECT_FLOAT_EQ(first[0], 0.001f);
    // The panel's template arrives a frame later; from then on three frame times a frame.
    EXPECT_NEAR(first[1] - first[0], 0.06f, 1e-5);
    for (float process : first) EXPECT_LE(process, 0.9f);
    EXPECT_FLOAT_EQ(first.back(), 0.9f);

    // "Home" has no preloads and is ready a frame after it is asked for, but the bar still
    // climbs the last tenth at one unit per second (frames of 0.02 s) before the scene activates.
    float previous = 0.9f;
    size_t frames = 0;
    for (; frames < second.size() && previous < 1.0f; ++frames) {
        const float step = second[frames] - previous;
        // The step that reaches 1 is cut there (after five float steps of 0.02 that may be a hair).
        if (second[frames] < 1.0f) {
            EXPECT_NEAR(step, 0.02f, 1e-5) << "frame " << frames;
        }
        EXPECT_GT(step, 0.0f);
        EXPECT_LE(step, 0.02f + 1e-5);
        previous = second[frames];
    }
    EXPECT_EQ(previous, 1.0f);
    EXPECT_GE(frames, 5u);
    EXPECT_LE(frames, 6u);
    EXPECT_EQ(second.size(), frames + 1); // one more frame at 1: it activates the scene
    EXPECT_NE(run.Home(), nullptr);
}

TEST(Launch, WithoutTheHomePanelTheBarCreepsToNinetyAndWaitsThere) {
    LogCapture log;
    LaunchRun::Run run;
    run.Launch();
    run.run.StepFrame(); // the loading screen is up and asks for the home panel
    // The panel's layout is not in this folder: its preload comes back empty.
    Engine::AssetCatalog::Of(run.world()).SetRoot(SCRAPFUR_TEST_FIXTURES "/assets");
    run.run.Step(399);
    ASSERT_NE(run.Loading(), nullptr);
    EXPECT_NEAR(run.Loading()->process(), 0.4f, 0.002f); // 0.001 a frame
    run.run.Step(800);
    EXPECT_FLOAT_EQ(run.Loading()->process(), 0.9f);
    EXPECT_EQ(log.Count(LogLevel::Error, "首页资源加载失败."), 1);
    EXPECT_FALSE(log.Has(LogLevel::Info, "开始加载首场景."));
    EXPECT_EQ(run.world().activeSceneName(), "Launch");
}

TEST(Launch, TheBarsRunnerStandsAtTheFillsEdgeAndTheMessageShowsTheWholePercent) {
    LaunchRun::Run run;
    run.Launch();
    run.run.StepFrame();
    LoadingUI* loading = run.Loading();
    ASSERT_NE(loading, nullptr);
    const float width = loading->imgFill->gameObject()->rectTransform()->size().x;
    ASSERT_GT(width, 0);
    for (float process : {0.0f, 0.25f, 0.9f, 1.0f}) {
        loading->SetFill(process);
        EXPECT_FLOAT_EQ(loading->imgFill->fillAmount(), process);
        EXPECT_FLOAT_EQ(loading->imgRole->anchoredPosition().x, width * process);
        EXPECT_FLOAT_EQ(loading->imgRole->anchoredPosition().y, 0);
    }
    EXPECT_EQ(LoadingUI::MessageOf(0.001f), "Loading... 00%");
    EXPECT_EQ(LoadingUI::MessageOf(0.07f), "Loading... 07%");
    EXPECT_EQ(LoadingUI::MessageOf(0.9f), "Loading... 90%");
    EXPECT_EQ(LoadingUI::MessageOf(1.0f), "Loading... 100%");
}

TEST(Launch, TheNoticesShowOnEveryChannelButPella) {
    struct Case {
        const char* channel;
        bool shown;
    };
    for (const Case& c : {Case{"Pella", false}, Case{"IOSInland", true}, Case{"Google", true}}) {
        SCOPED_TRACE(c.channel);
        LaunchRun::Run run(c.channel);
        run.Launch();
        run.run.StepFrame();
        LoadingUI* loading = run.Loading();
        ASSERT_NE(loading, nullptr);
        ASSERT_NE(loading->imgTip.get(), nullptr);
        ASSERT_NE(loading->objAuthentication.get(), nullptr);
        EXPECT_EQ(loading->imgTip->activeSelf(), c.shown);
        EXPECT_EQ(loading->objAuthentication->activeSelf(), c.shown);
    }
}

TEST(Launch, FourTapsOnEachDebugTargetShowTheVersion) {
    struct Case {
        int first;
        int second;
        bool opens;
    };
    for (const Case& c :
         {Case{4, 4, true}, Case{3, 10, false}, Case{10, 3, false}, Case{0, 0, false}, Case{6, 4, true}}) {
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.second);
        LogCapture log;
        LaunchRun::Run run;
        run.Launch();
        run.run.StepFrame(); // the login ran: the targets are bound
        LoadingUI* loading = run.Loading();
        ASSERT_NE(loading, nullptr);
        ASSERT_NE(loading->btnTests[0].get(), nullptr);
        ASSERT_NE(loading->btnTests[1].get(), nullptr);
        EXPECT_FALSE(loading->txtVersion->gameObject()->activeSelf());
        for (int i = 0; i < c.first; ++i) loading->btnTests[0]->onClick().Invoke();
        for (int i = 0; i < c.second; ++i) loading->btnTests[1]->onClick().Invoke();
        EXPECT_EQ(loading->txtVersion->gameObject()->activeSelf(), c.opens);
        EXPECT_EQ(log.Has(LogLevel::Info, "Debug Model Open."), c.opens);
        if (c.opens) {
            EXPECT_EQ(loading->txtVersion->text(), "Version 1.0.10");
        }
    }
}
