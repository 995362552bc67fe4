/*
 * Checks the game's advertising calls from SdkExtension down to the installed implementation. A
 * test picks how the channel behaves, by installing an implementation or by changing the demo
 * settings, then calls ShowAD, ShowInters or ShowBanner. The outcome is read from the callbacks,
 * the analytics lines, the log, or the scenes that IntersSdk recorded.
 */
#include "data/tables/operation_mgr.h"
#include "engine/core/log.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/demo/vanta_test_sdk.h"
#include "services/game/sdk_extension.h"
#include "services_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::ServicesRun;

namespace {

// Interstitials ready or not, as told; records what the game asked for.
class IntersSdk final : public Vanta::VantaTestSdk {
public:
    explicit IntersSdk(bool ready) : m_Ready(ready) {}
    bool GetIntersFlag() override { return m_Ready; }
    void ShowInters(const std::string& sceneName) override { shown.push_back(sceneName); }

    std::vector<std::string> shown;

private:
    bool m_Ready;
};

class SdkExtensionAdsTest : public ::testing::Test {
protected:
    // The filter list is static and outlives the fixture, so it is emptied here; otherwise the
    // scenes one test filters would stay filtered in the next.
    ~SdkExtensionAdsTest() override { OperationMgr::rc_inter_close.clear(); }

    ServicesRun services;
};

} // namespace

TEST_F(SdkExtensionAdsTest, AVideoThatSucceedsIsReportedBeforeTheRewardRuns) {
    services.sdk->InstallSdk(std::make_unique<Vanta::VantaTestSdk>());
    std::vector<std::string> seenAtReward;
    // The callback copies the analytics lines that exist at the moment it runs. Had the report
    // been written after the reward, the copy would be empty and the size check below would stop
    // the test.
    SdkExtension::ShowAD("DrawUI_BtnDraw", [&] {
        for (const auto& line : services.AnalyticsLines()) seenAtReward.push_back(line["fields"].dump());
    });
    ASSERT_EQ(seenAtReward.size(), 1u);
    EXPECT_EQ(seenAtReward[0], R"({"scene":"DrawUI_BtnDraw","ad_action":"videoSuccess","num":1})");
}

TEST_F(SdkExtensionAdsTest, AVideoWithoutASuccessCallbackIsStillReported) {
    services.sdk->InstallSdk(std::make_unique<Vanta::VantaTestSdk>());
    SdkExtension::ShowAD("ZombieMode_Rebirth");
    EXPECT_EQ(services.LastFields().dump(), R"({"scene":"ZombieMode_Rebirth","ad_action":"videoSuccess","num":1})");
}

TEST_F(SdkExtensionAdsTest, AFailedVideoRunsOnlyTheFailureAndReportsNothing) {
    // No implementation is installed here, so the demo one made by the fixture answers, and these
    // settings make its videos fail.
    Vanta::DemoSdkSettings settings;
    settings.video = Vanta::DemoVideoMode::AlwaysFail;
    Vanta::DemoSdkSettings::Set(settings);
    int rewards = 0, failures = 0;
    SdkExtension::ShowAD(
        "ShopUI_BtnUnlockRole", [&] { ++rewards; }, [&] { ++failures; });
    // Time is stepped so that an answer arriving some frames later is in before the counters are
    // read.
    services.run.world().StepSeconds(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(services.AnalyticsLines().empty());
}

TEST_F(SdkExtensionAdsTest, AFilteredSceneNeverShowsAnInterstitialEvenWhenOneIsReady) {
    auto owned = std::make_unique<IntersSdk>(true);
    // The plain pointer is taken before ownership moves to the facade, and stays usable only while
    // this implementation remains installed.
    IntersSdk* sdk = owned.get();
    services.sdk->InstallSdk(std::move(owned));
    OperationMgr::rc_inter_close = {"ShopUI", "RoleDead2"};

    LogCapture log;
    SdkExtension::ShowInters("ShopUI");
    SdkExtension::ShowInters("RoleDead2");
    // The implementation reports an interstitial as ready, so only the filter list can explain why
    // nothing was shown.
    EXPECT_TRUE(sdk->shown.empty());
    EXPECT_TRUE(log.Has(LogLevel::Info, "过滤插屏显示:ShopUI"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "过滤插屏显示:RoleDead2"));
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "显示插屏"), 0);

    // "DrawUI" is not in the list, so the same setup now lets the request through, which shows
    // that the filter goes by scene.
    SdkExtension::ShowInters("DrawUI");
    EXPECT_EQ(sdk->shown, std::vector<std::string>{"DrawUI"});
    EXPECT_TRUE(log.Has(LogLevel::Info, "显示插屏"));
}

TEST_F(SdkExtensionAdsTest, AnInterstitialThatIsNotReadyIsNotAskedFor) {
    auto owned = std::make_unique<IntersSdk>(false);
    IntersSdk* sdk = owned.get();
    services.sdk->InstallSdk(std::move(owned));
    LogCapture log;
    SdkExtension::ShowInters("MatchUI");
    EXPECT_TRUE(log.Has(LogLevel::Info, "插屏尚未准备好"));
    EXPECT_TRUE(sdk->shown.empty());
}

TEST_F(SdkExtensionAdsTest, BannersAreLoggedAndForwarded) {
    // Opened after the fixture has started the services, so the start-up lines stay out of the
    // exact list compared below.
    LogCapture log;
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
    SdkExtension::HideBanner();
    const std::vector<Engine::LogEntry> entries = log.Entries();
    std::vector<std::string> texts;
    for (const auto& e : entries) texts.push_back(e.text);
    // For both calls the game's own line comes before the facade's. The "[Vanta]" lines appear
    // because ServicesRun turns LOG_MODE on.
    EXPECT_EQ(texts, (std::vector<std::string>{"显示banner", "[Vanta] [DemoSdk] ShowBanner bannerType：Bottom",
                                               "隐藏banner", "[Vanta] [DemoSdk] HideBanner"}));
}
