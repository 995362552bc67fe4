/*
 * Drives the save stores through whole runs: a SaveRun starts them, the tests change values
 * through the DataMgr accessors, and results are checked both as the getters report them and as
 * the keys on disk hold them. Restart begins another run over the same save at a given time, so a
 * value that survives it must have been stored. The accessors are static and reach the stores of
 * the current run, so Start has to come before them. The last tests change where the tables come
 * from: a source that finds nothing, files under the asset root, or the shipped set with one table
 * broken.
 */
#include "data/save/data_mgr.h"
#include "data/save/today.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "support/save_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::SaveRun;

namespace {

// Every key of the save, each behind the prefix.
const std::set<std::string> kEveryKey = {
    "Scrapfur_activityCompleteCountList",
    "Scrapfur_saveCompletedActivity",
    "Scrapfur_canFreeDraw",
    "Scrapfur_signInTimes",
    "Scrapfur_lastSignInDay",
    "Scrapfur_saveSignAward",
    "Scrapfur_exp",
    "Scrapfur_saveMilitaryRankAwardList",
    "Scrapfur_coin",
    "Scrapfur_diamond",
    "Scrapfur_currentSelectRoleID",
    "Scrapfur_limitedRoleRemainTime",
    "Scrapfur_limitedRoleArray",
    "Scrapfur_saveHideRoleTable",
    "Scrapfur_saveRoleTableList",
    "Scrapfur_saveTalentTable",
    "Scrapfur_userName",
    "Scrapfur_allGameTimes",
    "Scrapfur_isNewUser",
    "Scrapfur_currentSelectWeaponID",
    "Scrapfur_goldWeaponID",
    "Scrapfur_lastRefreshGoldWeaponDay",
    "Scrapfur_saveWeaponTables",
};

} // namespace

TEST(SaveFirstRun, WritesOnlyTheDailyStartAndShowsTheDefaults) {
    SaveRun run;
    // Opened before Start, so that entries logged while the stores load are captured too.
    LogCapture log;
    run.Start();

    // Starting a run counts the day's sign-in, which writes these two keys. The other defaults
    // checked below are answered without having been stored.
    EXPECT_EQ(run.KeysOnDisk(), (std::set<std::string>{"Scrapfur_signInTimes", "Scrapfur_lastSignInDay"}));
    const Engine::PreferenceMap disk = run.OnDisk();
    EXPECT_EQ(std::get<std::int32_t>(disk.at("Scrapfur_signInTimes")), 1);
    EXPECT_EQ(std::get<std::int32_t>(disk.at("Scrapfur_lastSignInDay")), Today());
    // The streamed part is evaluated only when the expectation fails, which is when the list has
    // an entry, so front() is not called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;

    SaveActivity& activity = DataMgr::activity();
    EXPECT_TRUE(activity.isFirstLoginInToday);
    EXPECT_EQ(activity.SignInTimes(), 1);
    EXPECT_TRUE(activity.CanFreeDraw());
    for (int i = 0; i < SaveActivity::ActivityCount; ++i) {
        EXPECT_EQ(activity.GetActivityCompleteCount(i), 0);
        EXPECT_FALSE(activity.GetActivityReceiveStatus(i));
    }
    EXPECT_FALSE(activity.IsReceivedSignInAward(0));

    EXPECT_EQ(DataMgr::militaryRank().Exp(), 0);
    // Levels count from 1, so no experience at all still gives a level.
    EXPECT_EQ(DataMgr::militaryRank().MilitaryRankLevel(), 1);
    EXPECT_EQ(DataMgr::resources().Coin(), 0);
    EXPECT_EQ(DataMgr::resources().Diamond(), 0);

    SaveRole& role = DataMgr::role();
    EXPECT_EQ(role.CurrentSelectRoleID(), 1);
    EXPECT_EQ(role.GetRoleCount(), 1);
    // Fighter 1 is owned from the start with no stars, although the list of owned fighters is not
    // on disk yet.
    EXPECT_EQ(role.GetSaveRoleTable(1), Table::SaveRoleTable(1, 0));
    ASSERT_NE(role.GetCurrentSelectRoleTable(), nullptr);
    EXPECT_EQ(role.GetCurrentSelectRoleTable()->ID, 1);
    // The offer time begins at the top of its range, 0 to 86399, and can only be lowered from
    // there.
    EXPECT_EQ(role.LimitedRoleRemainTime(), 86399);
    EXPECT_EQ(role.GetThanosGemCount(), 0);

    EXPECT_EQ(DataMgr::talent().AllTalent(), 0);
    EXPECT_EQ(DataMgr::talent().AvailableTalent(), 0);
    EXPECT_TRUE(DataMgr::talent().GetSortTalentID().empty());

    EXPECT_EQ(DataMgr::userInfo().userName.Value(), "我");
    EXPECT_EQ(DataMgr::userInfo().allGameTimes.Value(), 0);
    EXPECT_TRUE(DataMgr::userInfo().isNewUser.Value());
    const std::vector<Table::NickTable>& nicks = DataMgr::userInfo().GetAllNickTable();
    ASSERT_FALSE(nicks.empty());
    const std::string nick = DataMgr::userInfo().GetRandomNick();
    // The nick is drawn at random, so the test can only ask that it is the CN text of some row.
    EXPECT_TRUE(std::ranges::any_of(nicks, [&](const Table::NickTable& n) { return n.CN == nick; })) << nick;

    SaveWeapon& weapon = DataMgr::weapon();
    EXPECT_EQ(weapon.CurrentSelectWeaponID(), 1);
    EXPECT_EQ(weapon.GetAllUnMaxLvWeapon(), std::vector<std::int32_t>{1});
    const SaveWeapon::SelectedWeapon selected = weapon.GetCurrentSelectWeaponTable();
    // ASSERT ends the test here on null; an EXPECT would go on to read through the pointer.
    ASSERT_NE(selected.table, nullptr);
    EXPECT_EQ(selected.table->ID, 1);
    EXPECT_EQ(selected.save, Table::SaveWeaponTable(1, 0));
    // Stays -1 as long as no refresh day has been set in this save.
    EXPECT_EQ(weapon.LastRefreshGoldWeaponDay(), -1);

    // Reading writes nothing.
    EXPECT_EQ(run.KeysOnDisk().size(), 2u);
}

// Start writes the two sign-in keys and the 21 calls below write one key each, which makes the 23
// names of kEveryKey. A key added to the save needs its name in that set and a call here that
// writes it.
TEST(SaveFirstRun, EveryChangeIsStoredUnderItsKeyAndReadByTheNextRun) {
    SaveRun run;
    run.Start();
    SaveActivity& activity = DataMgr::activity();
    activity.AddActivityCompleteCount(3);
    activity.SetActivityReceiveStatus(1);
    activity.SetCanFreeDraw(false);
    activity.SetReceiveSignInAwardStatus(0);
    DataMgr::militaryRank().SetExp(40);
    DataMgr::militaryRank().ReceiveMilitaryRankAward(2);
    DataMgr::resources().SetCoin(120);
    DataMgr::resources().SetDiamond(30);
    SaveRole& role = DataMgr::role();
    role.UnlockRole(2);
    role.SetCurrentSelectRoleID(2);
    role.SetLimitedRoleRemainTime(500);
    // This getter is what writes limitedRoleArray, because the first read draws the offer. The
    // result is random, so it is kept for comparison with the next run.
    const std::vector<std::int32_t> offer = role.GetLimitedRoleList();
    role.GetThanosGem(4);
    DataMgr::talent().AddTalent(3);
    DataMgr::userInfo().userName.SetValue("阿狸");
    DataMgr::userInfo().allGameTimes.SetValue(7);
    DataMgr::userInfo().isNewUser.SetValue(false);
    SaveWeapon& weapon = DataMgr::weapon();
    weapon.UnlockWeapon(3);
    weapon.SetCurrentSelectWeaponID(3);
    weapon.SetGoldWeaponID(3);
    weapon.SetLastRefreshGoldWeaponDay(Today());

    EXPECT_EQ(run.KeysOnDisk(), kEveryKey);
    // The count is raised at index 3, the fourth place, and the list is stored at its full length
    // of five with the zeros included.
    EXPECT_EQ(run.TextOnDisk("Scrapfur_activityCompleteCountList"), "[0,0,0,1,0]");
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveCompletedActivity"), "[false,true,false,false,false]");
    // The first change stores the whole list, so the record of fighter 1, owned by default until
    // now, reaches the disk together with that of fighter 2.
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveRoleTableList"), R"([{"id":1,"star":0},{"id":2,"star":0}])");
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveWeaponTables"), R"([{"weaponID":1,"lv":0},{"weaponID":3,"lv":0}])");
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveTalentTable"),
              R"({"allTalent":3,"availableTalent":3,"unLockTalentNode":[]})");
    // The list holds the number of the gem itself, here 4, not a count of gems.
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveHideRoleTable"), R"({"gemList":[4],"canUnlockList":[]})");
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveSignAward"), "[0]");
    // This flag is stored as an integer, so false has to read back as 0.
    EXPECT_EQ(std::get<std::int32_t>(run.OnDisk().at("Scrapfur_isNewUser")), 0);

    // The new time must fall on the same day as the first run, because the last check compares the
    // stored refresh day with a fresh Today().
    run.Restart(Testing::UtcMillis(2026, 3, 5, 20));
    EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(3), 1);
    EXPECT_TRUE(DataMgr::activity().GetActivityReceiveStatus(1));
    EXPECT_FALSE(DataMgr::activity().CanFreeDraw());
    EXPECT_TRUE(DataMgr::activity().IsReceivedSignInAward(0));
    EXPECT_EQ(DataMgr::militaryRank().Exp(), 40);
    EXPECT_TRUE(DataMgr::militaryRank().IsReceivedMilitaryRankAward(2));
    EXPECT_EQ(DataMgr::resources().Coin(), 120);
    EXPECT_EQ(DataMgr::resources().Diamond(), 30);
    EXPECT_TRUE(DataMgr::role().HasRole(2));
    EXPECT_EQ(DataMgr::role().CurrentSelectRoleID(), 2);
    EXPECT_EQ(DataMgr::role().LimitedRoleRemainTime(), 500);
    // An equal list shows that the offer was read back from the save and not drawn again.
    EXPECT_EQ(DataMgr::role().GetLimitedRoleList(), offer);
    EXPECT_TRUE(DataMgr::role().HasThanosGem(4));
    EXPECT_EQ(DataMgr::talent().AvailableTalent(), 3);
    EXPECT_EQ(DataMgr::userInfo().userName.Value(), "阿狸");
    EXPECT_EQ(DataMgr::userInfo().allGameTimes.Value(), 7);
    EXPECT_FALSE(DataMgr::userInfo().isNewUser.Value());
    EXPECT_TRUE(DataMgr::weapon().HasWeapon(3));
    EXPECT_EQ(DataMgr::weapon().CurrentSelectWeaponID(), 3);
    EXPECT_EQ(DataMgr::weapon().GoldWeaponID(), 3);
    EXPECT_EQ(DataMgr::weapon().LastRefreshGoldWeaponDay(), Today());
}

TEST(SaveFirstRun, ASecondInitKeepsTheStoresOfTheRun) {
    SaveRun run;
    run.Start();
    // The address identifies the store object: if the second Start built new stores while the old
    // ones were still held, the comparison below would see a different one.
    SaveRole* stores = &DataMgr::role();
    LogCapture log;
    run.Start();
    EXPECT_EQ(&DataMgr::role(), stores);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "DataMgr.Init ran again; the stores of this run stay as they are"));
    // The sign-in of the day was counted by the first Start; a second load that counted again
    // would give 2.
    EXPECT_EQ(DataMgr::activity().SignInTimes(), 1);
}

TEST(SaveFirstRun, TheStoresGoWithTheRun) {
    SaveRun run;
    run.Start();
    EXPECT_TRUE(DataMgr::IsInitialized());
    run.Restart(Testing::UtcMillis(2026, 3, 5, 13));
    EXPECT_TRUE(DataMgr::IsInitialized());
    // The first run of a day has this flag set. The restart falls on the same day and finds that
    // day already saved, so false here shows that the store was built anew from the disk.
    EXPECT_FALSE(DataMgr::activity().isFirstLoginInToday);
}

TEST(SaveFirstRunDeathTest, AStoreReachedBeforeInitIsAProgrammingError) {
    // The threadsafe style runs the test binary again for the child process instead of going on
    // from a plain fork, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No SaveRun exists in this test, so the accessor has no stores to return. The text is matched
    // against what the dying process prints to stderr.
    EXPECT_DEATH(DataMgr::weapon(), "used before DataMgr.Init");
}

TEST(SaveFirstRun, MissingTablesLeaveEmptyTablesAndTheSaveWorks) {
    SaveRun run;
    // The source is asked for a table by name and answers nullopt each time, so not one table is
    // found.
    run.Start([](std::string_view) -> std::optional<std::string> { return std::nullopt; });

    // Ownership comes from the save and not from the table: fighter 1 is owned here although no
    // row describes it.
    EXPECT_TRUE(DataMgr::role().HasRole(1));
    EXPECT_EQ(DataMgr::role().GetCurrentSelectRoleTable(), nullptr);
    EXPECT_TRUE(DataMgr::role().GetAllRoleTable().empty());
    EXPECT_EQ(DataMgr::role().GetRandomLockRoleID({}), -1);
    EXPECT_EQ(DataMgr::militaryRank().MilitaryRankLevel(), 1);
    EXPECT_EQ(DataMgr::militaryRank().GetCurrentMilitaryRankTable(), nullptr);
    EXPECT_EQ(DataMgr::militaryRank().GetNextMilitaryRankTable(), nullptr);
    EXPECT_EQ(DataMgr::userInfo().GetRandomNick(), "");
    EXPECT_TRUE(DataMgr::weapon().GetAllWeaponTable().empty());
    // The result is a struct returned by value, so it exists without a table and only its table
    // pointer is null.
    EXPECT_EQ(DataMgr::weapon().GetCurrentSelectWeaponTable().table, nullptr);
    EXPECT_TRUE(DataMgr::weapon().HasWeapon(1));
    DataMgr::resources().SetCoin(5);
    EXPECT_EQ(DataMgr::resources().Coin(), 5);
}

TEST(SaveFirstRun, TablesComeFromTheAssetCatalogue) {
    SaveRun run;
    TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Config");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Start reads it.
    std::ofstream(assets.Path() / "Config" / "RoleTable.json")
        << R"([{"ID": 1, "Name": "a", "Hp": 400, "Price": 0, "Res": "A", "Unlock": 0, "Quality": 0}])";
    // Has to come before Start, since that is when the tables are loaded. Start without a source
    // of its own then reads from this root.
    Engine::AssetCatalog::Of(run.world().world()).SetRoot(assets.Path());

    LogCapture log;
    run.Start();
    EXPECT_EQ(DataMgr::role().GetAllRoleTable().size(), 1u);
    // Only the role table was put there, so the weapon table is reported by its name without the
    // extension and stays empty.
    EXPECT_TRUE(log.Has(LogLevel::Error, "Asset not found: Config/WeaponTable"));
    EXPECT_TRUE(DataMgr::weapon().GetAllWeaponTable().empty());
}

TEST(SaveFirstRun, ABrokenTableIsLoggedAndTheOthersLoad) {
    SaveRun run;
    LogCapture log;
    // Replaces one table with JSON that breaks off after the opening brackets; the others keep
    // their shipped text.
    run.Start(Testing::ShippedTablesExcept({{"Config/WeaponTable", "[{"}}));
    EXPECT_TRUE(DataMgr::weapon().GetAllWeaponTable().empty());
    // One broken table gives exactly one error entry that names it.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Config/WeaponTable"), 1);
    EXPECT_NE(DataMgr::role().GetRoleTable(1), nullptr);
}
