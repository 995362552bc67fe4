/*
 * Checks where analytics events are written and what the log says when they cannot be. Events go
 * in through SdkExtension's report calls; the tests then read the named file back or count the
 * warnings that LogCapture caught. The path is static state of AnalyticsFile, so each test settles
 * it, by naming a file or closing the store, before its first report.
 */
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "services/analytics/analytics_file.h"
#include "services/game/sdk_extension.h"
#include "services_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Vanta;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::ServicesRun;

namespace {

class AnalyticsFileTest : public ::testing::Test {
protected:
    ServicesRun services;
    TempDir elsewhere;
};

} // namespace

TEST_F(AnalyticsFileTest, EventsLandBesideTheSaveUnlessAnotherFileIsNamed) {
    EXPECT_EQ(AnalyticsFile::Path().filename(), "analytics.jsonl");
    EXPECT_EQ(AnalyticsFile::Path().parent_path(), Engine::PreferenceStore::Current().FilePath().parent_path());

    const std::filesystem::path named = elsewhere.Path() / "logs" / "events.jsonl";
    // Nothing here creates the logs folder, so writing the event has to create it.
    AnalyticsFile::SetPath(named);
    Scrapfur::SdkExtension::Report_RewardAd_BtnClick("DrawUI_BtnDraw");
    ASSERT_TRUE(std::filesystem::exists(named));
    EXPECT_EQ(Testing::ReadTextFile(named.string()),
              R"({"time":1772712000000,"type":"event","event":"xa_rewardAd","level":"Level_10",)"
              R"("fields":{"scene":"DrawUI_BtnDraw","ad_action":"btnClick"}})"
              "\n");

    // An empty path drops the named file and brings back the default beside the save.
    AnalyticsFile::SetPath({});
    EXPECT_EQ(AnalyticsFile::Path().parent_path(), Engine::PreferenceStore::Current().FilePath().parent_path());
}

TEST_F(AnalyticsFileTest, AFileThatCannotBeWrittenIsOneWarningNotOnePerEvent) {
    // A folder where the file should be: it can never be opened for writing.
    const std::filesystem::path blocked = elsewhere.Path() / "blocked.jsonl";
    std::filesystem::create_directories(blocked);
    AnalyticsFile::SetPath(blocked);
    LogCapture log;
    // Six reports of two kinds fail here, yet a single warning is expected, so the notice belongs
    // to the file and not to the event or its kind.
    for (int i = 0; i < 5; ++i) Scrapfur::SdkExtension::ReportUIEvent("ShopUI", "HomeUI", -1);
    Scrapfur::SdkExtension::ReportUserInfoEvent(KVItems().Add("rc_rank", "1_列兵"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Analytics are not recorded: " + blocked.string()), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, ""), 1);
}

TEST_F(AnalyticsFileTest, WithoutADataFolderNothingIsWrittenAndOneLineSaysSo) {
    // With the store closed there is no folder to derive a path from, so Path() comes back empty.
    Engine::PreferenceStore::Current().Close();
    LogCapture log;
    Scrapfur::SdkExtension::Report_RewardAd_BtnClick("DrawUI_BtnDraw");
    Scrapfur::SdkExtension::Report_RewardAd_BtnClick("DrawUI_BtnDraw");
    EXPECT_EQ(AnalyticsFile::Path(), std::filesystem::path());
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Analytics are not recorded: no data folder"), 1);
}
