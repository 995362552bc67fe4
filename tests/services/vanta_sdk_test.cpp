/*
 * Checks the VantaSdk facade: which implementation it creates for a channel, how it passes
 * requests on, and how it matches the channel's answers to the callbacks. The first Instance()
 * call creates the implementation, so a test selects a channel or registers a class before it,
 * while InstallSdk replaces the implementation afterwards. RecordingSdk notes the requests it gets
 * and leaves videos and interstitials unanswered, so a test plays the answers itself through calls
 * such as OnRewardVideoCallBack. Facade switches, the registry and the video event are reached
 * statically, so they are not tied to one test object.
 */
#include "engine/core/log.h"
#include "services/channel/app_config.h"
#include "services/channel/channel_binding.h"
#include "services/channel/sdk_registry.h"
#include "services/demo/demo_sdk.h"
#include "services/sdk/vanta_sdk.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Vanta;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// What the facade asked of its implementation; the test plays the channel's answers.
class RecordingSdk final : public BaseSdk {
public:
    void OnCreate() override {
        ++created;
        // Notes whether the facade was already attached when OnCreate ran, which an adapter needs
        // if it uses facade() during its own creation.
        attached = facade() != nullptr;
    }
    void InitSdk(Callback success, FailCallback) override {
        calls.push_back("InitSdk");
        // Answers at once, inside the call, and the failure callback is dropped.
        if (success) success();
    }
    // Only the request is noted. The video stays open until the test reports its end through the
    // facade.
    void ShowVideo(const std::string& sceneName) override { calls.push_back("ShowVideo " + sceneName); }
    void ShowInters(const std::string& sceneName) override { calls.push_back("ShowInters " + sceneName); }

    int created = 0;
    bool attached = false;
    std::vector<std::string> calls;
};

class VantaSdkTest : public ::testing::Test {
protected:
    // The registry outlives the fixture, and the factory registered below captures a local
    // variable by reference, so it must be gone before another test creates the facade.
    ~VantaSdkTest() override { SdkRegistry::Unregister("PellaSdk"); }

    /// The facade with a recording implementation in place of the demo one.
    RecordingSdk& Recording() {
        auto owned = std::make_unique<RecordingSdk>();
        // The reference is taken before ownership moves to the facade and is good only until
        // another implementation is installed.
        RecordingSdk& sdk = *owned;
        VantaSdk::Instance()->InstallSdk(std::move(owned));
        return sdk;
    }

    Testing::SaveRun run;
};

} // namespace

TEST_F(VantaSdkTest, AChannelWithoutABindingRunsOnTheDemoImplementation) {
    // Selected before the first Instance() call, since that call reads the channel to choose the
    // implementation.
    ASSERT_TRUE(AppConfig::SelectChannel("Google"));
    // Opened before Instance(), because the lines checked below are logged while the facade is
    // being made.
    LogCapture log;
    VantaSdk* sdk = VantaSdk::Instance();
    EXPECT_TRUE(log.Has(LogLevel::Info, "[VantaSdk] Channel:Google"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "未绑定SDK Class Channel:Google 采用默认实现：DemoSdk"));
    EXPECT_NE(dynamic_cast<DemoSdk*>(sdk->sdk()), nullptr);
    // A second call returns the same facade.
    EXPECT_EQ(VantaSdk::Instance(), sdk);
    EXPECT_TRUE(sdk->gameObject()->IsAlive());
}

TEST_F(VantaSdkTest, ABoundChannelWhoseAdapterIsNotInThisBuildSaysSoAndRunsOnTheDemo) {
    LogCapture log;
    VantaSdk* sdk = VantaSdk::Instance(); // the shipped channel, Pella, is bound
    EXPECT_TRUE(log.Has(LogLevel::Info, "[VantaSdk] Channel:Pella"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "SDK Class PellaSdk 未注册 Channel:Pella 采用默认实现：DemoSdk"));
    // The missing adapter is a warning here. The error about an unbound channel must stay out, so
    // the log tells the two causes of the demo fallback apart.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "未绑定"), 0);
    EXPECT_NE(dynamic_cast<DemoSdk*>(sdk->sdk()), nullptr);
}

TEST_F(VantaSdkTest, ABoundChannelGetsItsRegisteredClassAttachedAndCreatedOnce) {
    RecordingSdk* made = nullptr;
    // Registered under the class name that the Pella channel is bound to, and before Instance(),
    // which is when the name is looked up. The factory leaves a plain pointer in made so the test
    // can compare it with what the facade holds.
    SdkRegistry::Register("PellaSdk", [&made] {
        auto sdk = std::make_unique<RecordingSdk>();
        made = sdk.get();
        return sdk;
    });
    VantaSdk* sdk = VantaSdk::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(sdk->sdk(), made);
    EXPECT_EQ(made->created, 1);
    EXPECT_TRUE(made->attached);
    // Asking for the facade again must not run OnCreate a second time, so the counter stays at 1.
    VantaSdk::Instance();
    EXPECT_EQ(made->created, 1);
}

TEST_F(VantaSdkTest, EveryBoundChannelNamesAnAdapterClassAndATagOfItsOwn) {
    const std::set<AppChannel> bound = {AppChannel::WeChat_Lumen,
                                        AppChannel::Vivo_Lumen,
                                        AppChannel::Oppo_Lumen,
                                        AppChannel::QuillGoogle,
                                        AppChannel::Pella,
                                        AppChannel::Android_Light,
                                        AppChannel::Douyin_Lumen_Android,
                                        AppChannel::Douyin_Lumen_IOS,
                                        AppChannel::IOS_Tarn_China,
                                        AppChannel::IOS_Tarn_Sea,
                                        AppChannel::Kuaishou_Lumen_Android,
                                        AppChannel::Kuaishou_Lumen,
                                        AppChannel::Huawei_Lumen,
                                        AppChannel::Bilibili_Lumen};
    std::set<std::string_view> tags;
    for (AppChannel channel : AllAppChannels()) {
        const ChannelBinding* binding = FindChannelBinding(channel);
        // Compares in both directions: a listed channel without a binding fails, and so does a
        // bound channel that is not listed. A newly bound channel therefore has to be added to the
        // set above.
        EXPECT_EQ(binding != nullptr, bound.contains(channel)) << NameOf(channel);
        if (!binding) continue;
        EXPECT_FALSE(binding->className.empty()) << NameOf(channel);
        // insert() reports false for a tag that is already in the set, so two channels sharing a
        // tag fail at the second one, by name.
        EXPECT_TRUE(tags.insert(binding->abbreviation).second) << NameOf(channel);
    }
}

TEST_F(VantaSdkTest, AVideoEndsOnceWithTheCallbacksOfTheLatestRequest) {
    RecordingSdk& channel = Recording();
    VantaSdk* sdk = VantaSdk::Instance();
    std::vector<std::string> happened;
    VantaSdk::OnVideoRewardSuccessEvent.AddListener(
        [&](const std::string& scene) { happened.push_back("event " + scene); });

    sdk->ShowVideo(
        "A", [&] { happened.push_back("success A"); }, [&] { happened.push_back("fail A"); });
    // B is requested while A is still open. Both requests reach the channel, but B's callbacks
    // take the place of A's, so neither of A's ever runs.
    sdk->ShowVideo(
        "B", [&] { happened.push_back("success B"); }, [&] { happened.push_back("fail B"); });
    EXPECT_EQ(channel.calls, (std::vector<std::string>{"ShowVideo A", "ShowVideo B"}));
    // The first report runs B's success callback, then raises the event with scene "B". That uses
    // up the request, so the repeated success and the late failure find nothing to run.
    sdk->OnRewardVideoCallBack(true);
    sdk->OnRewardVideoCallBack(true); // a channel that reports twice grants once
    sdk->InvokeVideoFail();
    EXPECT_EQ(happened, (std::vector<std::string>{"success B", "event B"}));

    happened.clear();
    // The failure ends request C, so the success that follows raises no event even though it comes
    // from the channel side.
    sdk->ShowVideo("C", nullptr, [&] { happened.push_back("fail C"); });
    sdk->InvokeVideoFail();
    sdk->InvokeVideoSuccess();
    EXPECT_EQ(happened, std::vector<std::string>{"fail C"});

    // No failure callback given: a failure runs nothing, and no success event.
    happened.clear();
    sdk->ShowVideo(
        "D", [&] { happened.push_back("success D"); }, nullptr);
    sdk->OnRewardVideoCallBack(false);
    EXPECT_TRUE(happened.empty());
}

TEST_F(VantaSdkTest, AnInterstitialsCloseCallbackRunsOnceWhenTheChannelReportsTheClose) {
    RecordingSdk& channel = Recording();
    VantaSdk* sdk = VantaSdk::Instance();
    int closedFirst = 0, closedSecond = 0;
    sdk->ShowInters("ShopUI", [&] { ++closedFirst; });
    // The second request replaces the first one's close callback, just as with videos, although
    // both requests reach the channel.
    sdk->ShowInters("RankUI", [&] { ++closedSecond; });
    EXPECT_EQ(channel.calls, (std::vector<std::string>{"ShowInters ShopUI", "ShowInters RankUI"}));
    // The first close runs the callback of "RankUI" and clears it; the second close finds none, so
    // the counter stays at 1.
    sdk->OnExtraCallBack(CallBackCode::IntersOnClose, "");
    sdk->OnExtraCallBack(CallBackCode::IntersOnClose, "");
    EXPECT_EQ(closedFirst, 0);
    EXPECT_EQ(closedSecond, 1);
}

TEST_F(VantaSdkTest, WithoutAnImplementationQueriesSayNoAndActionsDoNothing) {
    VantaSdk* sdk = VantaSdk::Instance();
    // Takes the demo implementation away and leaves the facade with none. The log capture opens
    // after this, so it sees only what the calls below would log.
    sdk->InstallSdk(nullptr);
    LogCapture log;
    int called = 0;
    auto count = [&] { ++called; };
    // Failure callbacks share the counter with the success ones, so a total of 0 shows that a
    // missing implementation is not reported as a failure either.
    auto countFail = [&](const std::string&) { ++called; };
    sdk->InitSdk(count, countFail);
    sdk->Login(count, countFail);
    sdk->ShowVideo("DrawUI_BtnDraw", count, count);
    sdk->ShowInters("ShopUI", count);
    sdk->ShareRecord(count, countFail, count, "t", {});
    sdk->NavigateToSidebar(count, countFail);
    sdk->ShowBanner(BannerType::Bottom);
    sdk->Exit();
    sdk->DoEventMultiple("UI", KVItems().Add("k", 1), EventLevel::Level_10);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(sdk->GetVideoFlag());
    EXPECT_FALSE(sdk->GetIntersFlag());
    EXPECT_FALSE(sdk->HasExit());
    EXPECT_FALSE(sdk->CanRecord());
    EXPECT_FALSE(sdk->CanShareRecord());
    EXPECT_FALSE(sdk->IsSupportSidebar());
    EXPECT_EQ(sdk->GetRecordDuration(), 0.0f);
    EXPECT_EQ(sdk->GetChannelName(), ChannelName::Unknown);
    // Not even a diagnostic line is written for these calls.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VantaSdkTest, TheFacadesDiagnosticsShowOnlyInLogModeAndTheModeEndsWithTheRun) {
    LogCapture log;
    // LOG_MODE is off at the start of a run, so the first probe leaves no entry.
    VantaSdk::Log("probe");
    EXPECT_TRUE(log.Entries().empty());
    VantaSdk::LOG_MODE = true;
    VantaSdk::Log("probe");
    EXPECT_TRUE(log.Has(LogLevel::Info, "[Vanta] probe"));

    // Each of the three static settings is moved away from its starting state first, so the checks
    // after the restart can tell a reset from a value that never changed. The listener, for
    // example, takes the count from 0 to 1, and the restart must bring it back to 0.
    VantaSdk::Instance();
    VantaSdk::UserPropertyIsEnable = false;
    VantaSdk::OnVideoRewardSuccessEvent.AddListener([](const std::string&) {});
    run.Restart(Testing::UtcMillis(2026, 3, 6));
    EXPECT_FALSE(VantaSdk::LOG_MODE);
    EXPECT_TRUE(VantaSdk::UserPropertyIsEnable);
    EXPECT_EQ(VantaSdk::OnVideoRewardSuccessEvent.ListenerCount(), 0u);
}
