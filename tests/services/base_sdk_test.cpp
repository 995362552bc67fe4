/*
 * Checks what callers of VantaSdk get from a channel that overrides nothing but InitSdk. Calls go
 * through the facade to the BaseSdk defaults, which return a fixed answer or run a callback, and
 * describe themselves in the log while LOG_MODE is on. The tests compare whole logs, so an added,
 * missing or reworded line fails them. Exit is the exception among the defaults: it posts a real
 * SDL quit event when an event queue exists.
 */
#include "engine/core/log.h"
#include "services/sdk/vanta_sdk.h"
#include "support/save_run.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vanta;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// A channel that implements nothing but the one operation every channel must.
class BareSdk final : public BaseSdk {
public:
    // The success callback may be empty, and calling an empty std::function would throw.
    void InitSdk(Callback success, FailCallback) override {
        if (success) success();
    }
};

class BaseSdkTest : public ::testing::Test {
protected:
    BaseSdkTest() {
        VantaSdk::Instance()->InstallSdk(std::make_unique<BareSdk>());
        // LOG_MODE is static and one test turns it off, so it is turned on again for each test.
        VantaSdk::LOG_MODE = true;
    }
    VantaSdk* sdk() { return VantaSdk::Instance(); }

    // Members are built before the constructor's body, so the run is already in place when the
    // channel is installed.
    Testing::SaveRun run;
};

// Keeps the order of the entries but drops their levels, so comparisons cover text and sequence
// only.
std::vector<std::string> Texts(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const Engine::LogEntry& e : log.Entries()) texts.push_back(e.text);
    return texts;
}

} // namespace

TEST_F(BaseSdkTest, WhatAChannelDoesNotImplementIsLoggedAndAnswersNotAvailable) {
    struct Case {
        const char* what;
        std::function<bool()> call; // the answer
        // False means not available, except for the exit dialog, whose default is true.
        bool answer;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"video", [&] { return sdk()->GetVideoFlag(); }, false, {"[BaseSdk] HasVideo 默认返回:false"}},
        {"interstitial", [&] { return sdk()->GetIntersFlag(); }, false, {"[BaseSdk] HasInters 默认返回:false"}},
        {"can record", [&] { return sdk()->CanRecord(); }, false, {"[BaseSdk] CanRecord 不支持！返回false"}},
        {"start record", [&] { return sdk()->StartRecord(); }, false, {"[BaseSdk] StartRecord 不支持！返回false"}},
        {"stop record", [&] { return sdk()->StopRecord(); }, false, {"[BaseSdk] StopRecord 不支持！返回false"}},
        {"record length",
         [&] { return sdk()->GetRecordDuration() != 0.0f; },
         false,
         {"[BaseSdk] GetRecordDuration 不支持！返回0"}},
        {"can share", [&] { return sdk()->CanShareRecord(); }, false, {"[BaseSdk] CanShareRecord 不支持！返回false"}},
        {"side bar", [&] { return sdk()->IsSupportSidebar(); }, false, {"[BaseSdk] IsSupportSidebar 不支持,返回false"}},
        {"from side bar",
         [&] { return sdk()->IsEnterFromSidebar(); },
         false,
         {"[BaseSdk] IsEnterFromSidebar 不支持,返回false"}},
        {"channel name",
         [&] { return sdk()->GetChannelName() != ChannelName::Unknown; },
         false,
         {"[BaseSdk] GetChannelName 未实现！  默认返回:Unknown"}},
        {"exit dialog", [&] { return sdk()->HasExit(); }, true, {"[BaseSdk] HasExit 默认返回：true"}},
        {"login",
         [&] {
             // Calls that return nothing answer false just to fit the table; their log line is the
             // real check. Neither Login callback is expected to run or noted if it does.
             sdk()->Login([] {}, [](const std::string&) {});
             return false;
         },
         false,
         {"[BaseSdk] Login 空实现！"}},
        {"banner",
         [&] {
             sdk()->ShowBanner(BannerType::Top);
             return false;
         },
         false,
         {"[BaseSdk] ShowBanner  空实现！ bannerType：Top"}},
        {"no banner",
         [&] {
             sdk()->HideBanner();
             return false;
         },
         false,
         {"[BaseSdk] HideBanner  空实现！"}},
        {"review",
         [&] {
             sdk()->OpenReview();
             return false;
         },
         false,
         {"[BaseSdk] OpenReview 不支持！空实现"}},
        {"more games",
         [&] {
             sdk()->OpenMoreGame();
             return false;
         },
         false,
         {"[BaseSdk] OpenMoreGame 默认不实现"}},
        {"clear record",
         [&] {
             sdk()->ClearRecord();
             return false;
         },
         false,
         {"[BaseSdk] ClearRecord 不支持！模拟空实现"}},
        {"event",
         [&] {
             // The expected line shows how items are written: the number stays a bare 2, while the
             // bool becomes the quoted text "true".
             sdk()->DoEventMultiple("Gun", KVItems().Add("gun_Sort", 2).Add("flag", true), EventLevel::Level_10);
             return false;
         },
         false,
         {R"([BaseSdk] Track  未实现！ eventName：Gun items：{"gun_Sort":2,"flag":"true"} level：Level_10)"}},
    };
    for (const Case& c : cases) {
        // The capture covers one call only, so the comparison below also catches a default that
        // logs twice.
        LogCapture log;
        EXPECT_EQ(c.call(), c.answer) << c.what;
        std::vector<std::string> expected;
        // The facade's tag comes before each line, so the table lists just the part after it.
        for (const std::string& line : c.logged) expected.push_back("[Vanta] " + line);
        EXPECT_EQ(Texts(log), expected) << c.what;
    }
}

TEST_F(BaseSdkTest, WhatAChannelCannotDoEndsInItsFailureCallback) {
    std::vector<std::string> happened;
    LogCapture log;
    // Each callback adds its own word to one list, which shows both which callback ran and in what
    // order. No frame is stepped, so the defaults must call back before they return.
    sdk()->ShowVideo(
        "DrawUI_BtnDraw", [&] { happened.push_back("video success"); }, [&] { happened.push_back("video fail"); });
    // An interstitial has no failure callback; its close callback runs even though nothing was
    // shown, so a caller waiting for it can go on.
    sdk()->ShowInters("ShopUI", [&] { happened.push_back("inters closed"); });
    sdk()->ShareRecord([&] { happened.push_back("shared"); }, [&](const std::string& why) { happened.push_back(why); },
                       [&] { happened.push_back("cancelled"); }, "掌上鏖战", {"掌上鏖战"});
    sdk()->NavigateToSidebar([&] { happened.push_back("side bar"); },
                             [&](const std::string& why) { happened.push_back(why); });
    // The two reasons differ in wording: "no support" comes from ShareRecord and "not support"
    // from NavigateToSidebar.
    EXPECT_EQ(happened, (std::vector<std::string>{"video fail", "inters closed", "no support", "not support"}));
    EXPECT_EQ(Texts(log), (std::vector<std::string>{
                              "[Vanta] [BaseSdk] ShowVideo 空实现！sceneName：DrawUI_BtnDraw 触发失败回调",
                              "[Vanta] [BaseSdk] ShowInters  空实现！ sceneName：ShopUI",
                              "[Vanta] [BaseSdk] ShowInters  触发onclose",
                              "[Vanta] [BaseSdk] ShareRecord 不支持！ title：掌上鏖战 topics：掌上鏖战",
                              "[Vanta] [BaseSdk] NavigateToSidebar 不支持，触发失败回调",
                          }));
}

TEST_F(BaseSdkTest, TheDefaultsAreSilentOutsideLogMode) {
    // Set after the fixture's constructor, which turned it on. The calls below still answer as
    // before but must leave no entry.
    VantaSdk::LOG_MODE = false;
    LogCapture log;
    sdk()->GetVideoFlag();
    sdk()->ShowBanner(BannerType::Bottom);
    sdk()->HasExit();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BaseSdkTest, ExitAsksTheWindowsLoopToQuitAndSaysSoWhenThereIsNone) {
    LogCapture log;
    sdk()->Exit(); // headless: no event queue
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[BaseSdk] Exit: no application window to close"));

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Removes quit events that are already queued, so the one found below must come from Exit.
    SDL_FlushEvent(SDL_QUIT);
    // Drops the warning from the headless call, since the last check expects no warning about
    // Exit.
    log.Clear();
    sdk()->Exit();
    SDL_Event event;
    // SDL_GETEVENT takes the event out of the queue and returns how many it took. It has to happen
    // before the events subsystem is shut down, because that empties the queue.
    const int quits = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[Vanta] [BaseSdk] Exit 退出应用"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Exit"), 0);
}
