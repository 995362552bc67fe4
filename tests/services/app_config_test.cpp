/*
 * Checks how the application's channel is chosen and how it decides whether a build counts as
 * overseas. The tests select a channel by text through AppConfig, read it back, and look at the
 * log for refusals. The overseas check joins two inputs: the selected channel and the sub-channel
 * that the SDK installed in VantaSdk reports. A selection lasts for one run, and restarting the
 * SaveRun brings back the shipped default.
 */
#include "engine/core/log.h"
#include "services/channel/app_config.h"
#include "services/channel/sdk_registry.h"
#include "services/game/common_tool.h"
#include "services/sdk/vanta_sdk.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vanta;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class AppConfigTest : public ::testing::Test {
protected:
    Testing::SaveRun run;
};

// A channel adapter that reports a sub-channel.
class SubChannelSdk final : public BaseSdk {
public:
    // The sub-channel is fixed at construction, so each table row installs a new adapter.
    explicit SubChannelSdk(ChannelName name) : m_Name(name) {}
    void InitSdk(Callback, FailCallback) override {}
    ChannelName GetChannelName() override { return m_Name; }

private:
    ChannelName m_Name;
};

} // namespace

TEST_F(AppConfigTest, TheShippedRecordIsTheDesktopsDefault) {
    const AppConfigAsset& config = AppConfig::Asset();
    EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::Pella);
    EXPECT_EQ(config.VERSION, "1.0.0");
    EXPECT_EQ(config.BUILD_TYPE, BuildType::Release);
    EXPECT_EQ(config.BUILD_DATE_TIME, "230830");
}

TEST_F(AppConfigTest, AChannelIsChosenByNameOrNumberForOneRun) {
    EXPECT_TRUE(AppConfig::SelectChannel("IOSInland"));
    EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::IOSInland);
    EXPECT_TRUE(AppConfig::SelectChannel("7"));
    EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::WeChat);
    // The restart drops the selection, so WeChat gives way to the shipped Pella.
    run.Restart(Testing::UtcMillis(2026, 3, 6));
    EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::Pella);
}

TEST_F(AppConfigTest, AnUnknownChannelIsRefusedWithTheChoicesAndChangesNothing) {
    // Start from a channel other than the default, so that a refusal which reset to Pella would
    // show.
    ASSERT_TRUE(AppConfig::SelectChannel("Google"));
    LogCapture log;
    EXPECT_FALSE(AppConfig::SelectChannel("steam"));
    EXPECT_FALSE(AppConfig::SelectChannel("99"));
    EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::Google);
    const std::vector<Engine::LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    // rfind from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(
        entries[0].text.rfind("Unknown channel \"steam\"; choose one of: Pella (1), Google (2), IOSInland (3), ", 0),
        0u);
    EXPECT_NE(entries[0].text.find("Kuaishou_Lumen (26)"), std::string::npos);
}

TEST_F(AppConfigTest, AnOverseasBuildIsKnownByItsChannelOrItsHuaweiSeaSubChannel) {
    struct Case {
        const char* channel;
        ChannelName reported;
        bool sea;
    };
    // HuaWei_Sea turns Pella and Android_Light into overseas builds but not IOS_Tarn_China, so the
    // sub-channel counts only for some channels.
    const Case cases[] = {
        {"Google", ChannelName::Unknown, true},
        {"IOSOverseas", ChannelName::Unknown, true},
        {"QuillGoogle", ChannelName::Unknown, true},
        {"IOS_Tarn_Sea", ChannelName::Unknown, true},
        {"Pella", ChannelName::HuaWei_Sea, true},
        {"Android_Light", ChannelName::HuaWei_Sea, true},
        {"Pella", ChannelName::Oppo, false},
        {"Android_Light", ChannelName::Unknown, false},
        {"IOS_Tarn_China", ChannelName::HuaWei_Sea, false},
        {"WeChat", ChannelName::Unknown, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(AppConfig::SelectChannel(c.channel));
        VantaSdk::Instance()->InstallSdk(std::make_unique<SubChannelSdk>(c.reported));
        // A new capture for each row keeps an earlier row's flag line from satisfying this one.
        LogCapture log;
        EXPECT_EQ(Scrapfur::CommonTool::IsSeaApp(), c.sea) << c.channel << " " << NameOf(c.reported);
        EXPECT_TRUE(log.Has(LogLevel::Info,
                            c.sea ? "[CommonTool] IsSeaApp flag = true" : "[CommonTool] IsSeaApp flag = false"));
    }
}
