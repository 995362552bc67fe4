/*
 * Runs the saved gun list through unlocking, upgrading, selecting and the gold gun offer. Each
 * test works on `DataMgr::weapon()` after the fixture has started a run, then compares the answers
 * with the text that reached disk. Gun 1 is owned from the start, which is why it appears in
 * expected lists without being unlocked.
 */
#include "data/save/data_mgr.h"
#include "data/save/today.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

#include <set>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Table::SaveWeaponTable;
using Testing::SaveRun;

namespace {

class SaveWeaponTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each body begins after its own
    // `Start()`.
    SaveWeaponTest() { run.Start(); }
    SaveWeapon& weapon() { return DataMgr::weapon(); }

    SaveRun run;
};

} // namespace

TEST_F(SaveWeaponTest, UnlockingAppendsANewGunOnce) {
    // Unlocking an owned gun is refused and writes nothing, so the key is still absent from disk.
    EXPECT_FALSE(weapon().UnlockWeapon(1));
    EXPECT_FALSE(run.KeysOnDisk().contains("Scrapfur_saveWeaponTables"));
    EXPECT_TRUE(weapon().UnlockWeapon(9));
    EXPECT_TRUE(weapon().UnlockWeapon(4));
    EXPECT_FALSE(weapon().UnlockWeapon(9));
    // Records stay in unlock order, 9 before 4, and the second unlock of 9 adds none.
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveWeaponTables"),
              R"([{"weaponID":1,"lv":0},{"weaponID":9,"lv":0},{"weaponID":4,"lv":0}])");
    EXPECT_TRUE(weapon().HasWeapon(4));
    SaveWeaponTable record;
    EXPECT_TRUE(weapon().TryGetSaveWeaponTable(9, record));
    EXPECT_EQ(record, SaveWeaponTable(9, 0));
    EXPECT_FALSE(weapon().TryGetSaveWeaponTable(2, record));
}

TEST_F(SaveWeaponTest, LevelsStayWithinZeroAndFive) {
    struct Case {
        int up, to;
    };
    // The steps build on each other, so their order matters: 0+1=1, 1+3=4, 4+3=7 held at 5, 5-2=3,
    // 3-9=-6 held at 0.
    const Case steps[] = {{1, 1}, {3, 4}, {3, 5}, {-2, 3}, {-9, 0}};
    for (const Case& c : steps) {
        weapon().UpgradeWeapon(1, c.up);
        EXPECT_EQ(weapon().GetSaveWeaponTable(1).lv, c.to) << c.up;
    }
    weapon().UpgradeWeaponToMax(1);
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveWeaponTables"), R"([{"weaponID":1,"lv":5}])");
}

TEST_F(SaveWeaponTest, UpgradingAGunNotOwnedIsLoggedAndChangesNothing) {
    LogCapture log;
    weapon().UpgradeWeapon(6, 1);
    weapon().UpgradeWeaponToMax(6);
    // Two because each refused call logs the same line once.
    EXPECT_EQ(log.Count(LogLevel::Error, "未拥有武器:6,不能进行升级!"), 2);
    EXPECT_FALSE(weapon().HasWeapon(6));
    EXPECT_FALSE(run.KeysOnDisk().contains("Scrapfur_saveWeaponTables"));
}

TEST_F(SaveWeaponTest, AGunNotOwnedShowsAsLevelZeroWithoutBeingSaved) {
    EXPECT_EQ(weapon().GetSaveWeaponTable(6), SaveWeaponTable(6, 0));
    EXPECT_FALSE(weapon().HasWeapon(6));

    weapon().SetCurrentSelectWeaponID(6);
    const SaveWeapon::SelectedWeapon selected = weapon().GetCurrentSelectWeaponTable();
    ASSERT_NE(selected.table, nullptr);
    EXPECT_EQ(selected.table->ID, 6);
    // The table record exists for any gun in the table, while the save half stays empty until the
    // gun is owned.
    EXPECT_EQ(selected.save, std::nullopt);
}

TEST_F(SaveWeaponTest, GunsBelowTheTopLevelAreListedInOwnershipOrder) {
    weapon().UnlockWeapon(7);
    weapon().UnlockWeapon(3);
    weapon().UnlockWeapon(12);
    weapon().UpgradeWeaponToMax(3);
    EXPECT_EQ(weapon().GetAllUnMaxLvWeapon(), (std::vector<std::int32_t>{1, 7, 12}));
}

TEST_F(SaveWeaponTest, TheGoldGunIsDrawnAtEachReadingUntilTheOfferIsUsed) {
    weapon().UnlockWeapon(7);
    weapon().UnlockWeapon(3);
    weapon().UpgradeWeaponToMax(3);
    // A fixed seed makes the hundred draws repeatable; gun 3 is at the top level and must not turn
    // up.
    Engine::Random::InitState(11);
    std::set<int> offered;
    for (int i = 0; i < 100; ++i) offered.insert(weapon().GoldWeaponID());
    EXPECT_EQ(offered, (std::set<int>{1, 7}));
    EXPECT_FALSE(run.KeysOnDisk().contains("Scrapfur_goldWeaponID"));

    weapon().UpgradeWeaponToMax(1);
    weapon().UpgradeWeaponToMax(7);
    EXPECT_EQ(weapon().GoldWeaponID(), -1); // nothing left to raise
}

TEST_F(SaveWeaponTest, AStoredGoldGunWinsOverTheDay) {
    // Gun 5 was not unlocked, so a 5 can only be the stored value and not a draw.
    weapon().SetGoldWeaponID(5);
    weapon().SetLastRefreshGoldWeaponDay(Today());
    EXPECT_EQ(weapon().GoldWeaponID(), 5);
    weapon().SetGoldWeaponID(-1);
    // Gun 1 could still be raised, yet a stored -1 dated today is not replaced by a new draw.
    EXPECT_EQ(weapon().GoldWeaponID(), -1);
}

TEST_F(SaveWeaponTest, TheTableIsListedInFileOrder) {
    const std::vector<Table::WeaponTable> shipped =
        Table::ParseWeaponTable(*LoadTableAsset("Config/WeaponTable"), "Config/WeaponTable");
    // The loop indexes both lists by the size of one, so a mismatch has to stop the test here.
    ASSERT_EQ(weapon().GetAllWeaponTable().size(), shipped.size());
    for (size_t i = 0; i < shipped.size(); ++i) EXPECT_EQ(weapon().GetAllWeaponTable()[i]->ID, shipped[i].ID);

    const Table::WeaponTable* record = nullptr;
    EXPECT_TRUE(weapon().TryGetWeaponTable(shipped.back().ID, record));
    EXPECT_EQ(record->Name, shipped.back().Name);
    EXPECT_FALSE(weapon().TryGetWeaponTable(99, record));
    EXPECT_EQ(weapon().GetWeaponTable(99), nullptr);
}
