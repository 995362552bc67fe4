/*
 * Checks what each report of SdkExtension writes to the analytics file. A test prepares the save
 * through DataMgr, calls a report, and reads the file back through ServicesRun as ordered JSON, so
 * a dump shows the fields in the order they were written. Some reports also depend on stored
 * state: gun reports on the gun table and the gun's level, game reports on the selected equipment,
 * the rank and a play count that each one raises.
 */
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "services/game/sdk_extension.h"
#include "services_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::ServicesRun;

namespace {

// The battle's own record, as the results screen fills it.
struct BattleEndScore {
    // Member order matters to the brace initialisation further down: BattleEndScore{93, 12, 4, 1}
    // sets the time to 93, kills to 12, deaths to 4 and mvp to 1.
    int endScore_time = 0;
    int endScore_killnum = 0;
    int endScore_dienum = 0;
    int endScore_mvp = 0;
};

class SdkExtensionReportsTest : public ::testing::Test {
protected:
    ServicesRun services;
};

} // namespace

TEST_F(SdkExtensionReportsTest, EachReportIsOneLineWithItsEventItsFieldsInOrderAndLevel10) {
    // Gun 2 is unlocked and raised but stays short of its top level, so the lvUp_ByAD row below
    // gets gun_UpLv and no isMax.
    DataMgr::weapon().UnlockWeapon(2);
    DataMgr::weapon().UpgradeWeapon(2, 3);
    struct Case {
        const char* what;
        std::function<void()> report;
        const char* event;
        const char* fields;
    };
    // Two rows show fields that are left out: a loading time of -1 drops ui_LoadingTime, and
    // gun_Equip drops the level passed as the last argument. The rows are kept as callables so
    // that each report runs inside the loop, between the two counts.
    const Case cases[] = {
        {"panel with a loading time", [] { SdkExtension::ReportUIEvent("ShopUI", "HomeUI", 0.5f); }, "UI",
         R"({"ui_Panel":"ShopUI","ui_Action":"show","ui_From":"HomeUI","ui_LoadingTime":0.5})"},
        {"panel without one", [] { SdkExtension::ReportUIEvent("LoadingUI", "GameLunch", -1); }, "UI",
         R"({"ui_Panel":"LoadingUI","ui_Action":"show","ui_From":"GameLunch"})"},
        {"coins", [] { SdkExtension::ReportResEvent(Table::ResourcesType::coin, 120, SS_Res::get_Game); }, "res",
         R"({"res_Type":"coin","res_Number":120,"res_Action":"get_Game"})"},
        {"diamonds", [] { SdkExtension::ReportResEvent(Table::ResourcesType::diamond, 150, SS_Res::use_BuyGun); },
         "res", R"({"res_Type":"diamond","res_Number":150,"res_Action":"use_BuyGun"})"},
        {"gun equipped", [] { SdkExtension::ReportGunEvent(2, SS_Gun::gun_Equip, 1); }, "Gun",
         R"({"gun_Name":"左轮手枪","gun_Sort":2,"gun_Action":"gun_Equip"})"},
        {"gun upgraded below the top", [] { SdkExtension::ReportGunEvent(2, SS_Gun::lvUp_ByAD, 1); }, "Gun",
         R"({"gun_Name":"左轮手枪","gun_Sort":2,"gun_Action":"lvUp_ByAD","gun_UpLv":1})"},
        {"fighter", [] { SdkExtension::ReportRoleEvent("团团", SS_Role::get_Video); }, "role",
         R"({"role_Name":"团团","role_Action":"get_Video"})"},
        {"video button", [] { SdkExtension::Report_RewardAd_BtnClick("DrawUI_BtnDraw"); }, "xa_rewardAd",
         R"({"scene":"DrawUI_BtnDraw","ad_action":"btnClick"})"},
        {"video success", [] { SdkExtension::Report_RewardAd_VideoSuccess("DrawUI_BtnDraw"); }, "xa_rewardAd",
         R"({"scene":"DrawUI_BtnDraw","ad_action":"videoSuccess","num":1})"},
    };
    for (const Case& c : cases) {
        // All rows write to the same file, so the count is taken before each report and must grow
        // by exactly one.
        const size_t before = services.AnalyticsLines().size();
        c.report();
        const auto lines = services.AnalyticsLines();
        // An ASSERT, because back() on an empty vector is undefined.
        ASSERT_EQ(lines.size(), before + 1) << c.what;
        EXPECT_EQ(lines.back()["type"], "event") << c.what;
        EXPECT_EQ(lines.back()["event"], c.event) << c.what;
        EXPECT_EQ(lines.back()["level"], "Level_10") << c.what;
        EXPECT_EQ(lines.back()["fields"].dump(), c.fields) << c.what;
    }
}

TEST_F(SdkExtensionReportsTest, AGunUpgradedToTheTopLevelEndsItsFieldsWithIsMax) {
    // The save has to hold the top level before the report runs. The 5 passed in goes out as
    // gun_UpLv, and isMax follows as the last field.
    DataMgr::weapon().UpgradeWeaponToMax(1);
    SdkExtension::ReportGunEvent(1, SS_Gun::lvUp_ByCoin, 5);
    EXPECT_EQ(services.LastFields().dump(),
              R"({"gun_Name":"新手手枪","gun_Sort":1,"gun_Action":"lvUp_ByCoin","gun_UpLv":5,"isMax":1})");

    // Only the "lvUp" actions look at the level.
    SdkExtension::ReportGunEvent(1, SS_Gun::gun_Equip, 5);
    EXPECT_EQ(services.LastFields().dump(), R"({"gun_Name":"新手手枪","gun_Sort":1,"gun_Action":"gun_Equip"})");
}

TEST_F(SdkExtensionReportsTest, AGunNotInTheTableIsLoggedAndNotReported) {
    LogCapture log;
    // Gun 99 has no row to take a name from, so the report ends in a warning that names the action
    // and the id, and no line is written.
    SdkExtension::ReportGunEvent(99, SS_Gun::gun_Equip, 1);
    EXPECT_TRUE(services.AnalyticsLines().empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Gun event gun_Equip not reported: no gun 99 in the table"));
}

TEST_F(SdkExtensionReportsTest, AGameEventCarriesTheEquipmentAndRankAndTheEndFiguresOnlyAtTheEnd) {
    // These three settings supply the playerInfo fields: fighter 2 gives "团团", gun 2 gives "左轮手枪",
    // and 5 experience gives the rank "2_上等兵".
    DataMgr::role().SetCurrentSelectRoleID(2);
    DataMgr::weapon().SetCurrentSelectWeaponID(2);
    DataMgr::militaryRank().SetExp(5);

    // The first game event of a fresh save carries a play count of 0. The count rises with the
    // event itself, which is why the next one carries 1.
    SdkExtension::ReportGameEvent("Team", SS_Game::match);
    EXPECT_EQ(services.LastFields().dump(),
              R"({"game_Mode":"Team","game_Action":"match","game_PlayCount":0,"playerInfo_role":"团团",)"
              R"("playerInfo_gun":"左轮手枪","playerInfo_rank":"2_上等兵"})");

    // The end figures are appended after the player fields in the order time, kills, deaths, mvp,
    // here 93, 12, 4 and 1.
    SdkExtension::ReportGameEvent("Team", SS_Game::end_Win, EndFiguresOf(BattleEndScore{93, 12, 4, 1}));
    EXPECT_EQ(services.LastFields().dump(),
              R"({"game_Mode":"Team","game_Action":"end_Win","game_PlayCount":1,"playerInfo_role":"团团",)"
              R"("playerInfo_gun":"左轮手枪","playerInfo_rank":"2_上等兵","endScore_time":93,)"
              R"("endScore_killnum":12,"endScore_dienum":4,"endScore_mvp":1})");

    // Figures given with an action that is not an end are not sent.
    SdkExtension::ReportGameEvent("Biochemical", SS_Game::game_RevivePanel, GameEndFigures{5, 5, 5, 0});
    EXPECT_FALSE(services.LastFields().contains("endScore_time"));
}

TEST_F(SdkExtensionReportsTest, EveryGameEventRaisesTheStoredPlayCountWhateverItsAction) {
    const SS_Game actions[] = {
        SS_Game::show,        SS_Game::match, SS_Game::end_Win, SS_Game::end_Lose, SS_Game::game_RevivePanel,
        SS_Game::game_Revived};
    // Holds the count before the event at the top of the loop and the count after it once raised.
    // The first round sees 0 in the event and 1 in the save; after six actions both the save and
    // this variable stand at 6.
    int expected = 0;
    for (SS_Game action : actions) {
        SdkExtension::ReportGameEvent("Single", action);
        EXPECT_EQ(services.LastFields()["game_PlayCount"], expected) << NameOf(action);
        ++expected;
        EXPECT_EQ(DataMgr::userInfo().allGameTimes.Value(), expected) << NameOf(action);
    }
    // Saved as it rises: the next run goes on counting.
    services.run.Restart(Testing::UtcMillis(2026, 3, 6));
    // Read through the save data of the restarted run, so a count kept only in memory would fail
    // here.
    EXPECT_EQ(DataMgr::userInfo().allGameTimes.Value(), expected);
}

TEST_F(SdkExtensionReportsTest, UserPropertiesGoOnALineOfTheirOwnWhileTheSwitchIsOn) {
    Vanta::KVItems rank;
    rank.Add(SS_Field::rc_rank, "2_上等兵");
    SdkExtension::ReportUserInfoEvent(rank);
    auto lines = services.AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["type"], "userProperty");
    // User properties are told apart by their type and have no event name, unlike the lines that
    // the other reports write.
    EXPECT_FALSE(lines[0].contains("event"));
    EXPECT_EQ(lines[0]["fields"].dump(), R"({"rc_rank":"2_上等兵"})");

    LogCapture log;
    // With the switch off the same call must leave the file at one line and log that it skipped
    // the report.
    Vanta::VantaSdk::UserPropertyIsEnable = false;
    SdkExtension::ReportUserInfoEvent(rank);
    EXPECT_EQ(services.AnalyticsLines().size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[Vanta] [VantaSdk] 用户属性开关已关闭，略过上报"));
}
