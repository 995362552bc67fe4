/*
 * Exercises the fighters of the save against a small role table of its own: owning them, their
 * stars, the listing, the limited offer and the hidden fighters. What is owned lives in the save
 * while the descriptions live in the table, so a fighter can be owned without a row and selected
 * without being owned. The limited offer joins both, drawing from rows whose fighters are not
 * owned yet. Tests that need a particular save store the text first and then restart, because a
 * stored value is read when a run starts.
 */
#include "data/save/data_mgr.h"
#include "data/tables/operation_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/korvo.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Table::SaveRoleTable;
using Testing::SaveRun;
using VantaFramework::Korvo;
using VantaFramework::Listener;
using VantaFramework::MessageName;

namespace {

// One fighter of each way to obtain one; Normal quality: 1, 2, 4.
constexpr const char* kRoles = R"([
    {"ID": 1, "Name": "a", "Hp": 400, "Price": 0, "Res": "A", "Unlock": 0, "Quality": 0},
    {"ID": 2, "Name": "b", "Hp": 400, "Price": 200, "Res": "B", "Unlock": 2, "Quality": 0},
    {"ID": 3, "Name": "c", "Hp": 400, "Price": 300, "Res": "C", "Unlock": 2, "Quality": 1},
    {"ID": 4, "Name": "d", "Hp": 400, "Price": 0, "Res": "D", "Unlock": 1, "Quality": 0},
    {"ID": 5, "Name": "e", "Hp": 400, "Price": 0, "Res": "E", "Unlock": 3, "Quality": 1},
    {"ID": 19, "Name": "f", "Hp": 400, "Price": 0, "Res": "F", "Unlock": 4, "Quality": 2},
    {"ID": 7, "Name": "g", "Hp": 400, "Price": 500, "Res": "G", "Unlock": 2, "Quality": 2}])";

// Keeps the order of the list, so comparisons with it check the order of the rows as well as their
// ids.
std::vector<int> Ids(const std::vector<const Table::RoleTable*>& roles) {
    std::vector<int> ids;
    for (const Table::RoleTable* role : roles) ids.push_back(role->ID);
    return ids;
}

// Starts each test with the roles above instead of the shipped ones and counts the unlock messages
// sent on the event bus.
class SaveRoleTest : public ::testing::Test {
protected:
    SaveRoleTest() {
        run.Start(Testing::ShippedTablesExcept({{"Config/RoleTable", kRoles}}));
        // Registered after Start, so a message sent while the stores load would not be counted.
        Korvo::Event()->Register(MessageName::UnLockRole, Listener([this](const VantaFramework::MessageData* data) {
                                     // The message carries no data; a listener has to ask the
                                     // store what changed.
                                     EXPECT_EQ(data, nullptr);
                                     ++unlockMessages;
                                 }));
    }
    SaveRole& role() { return DataMgr::role(); }

    SaveRun run;
    int unlockMessages = 0;
};

} // namespace

TEST_F(SaveRoleTest, UnlockingAppendsANewFighterOnceAndTellsTheBus) {
    // Fighter 1 is owned already, so this sends no message and does not even write the list.
    role().UnlockRole(1);
    EXPECT_EQ(unlockMessages, 0);
    EXPECT_FALSE(run.KeysOnDisk().contains("Scrapfur_saveRoleTableList"));

    role().UnlockRole(7);
    role().UnlockRole(3);
    // The second unlock of 7 is ignored: two messages for 7 and 3, and three fighters together
    // with 1, listed in the order of unlocking.
    role().UnlockRole(7);
    EXPECT_EQ(unlockMessages, 2);
    EXPECT_EQ(role().GetRoleCount(), 3);
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveRoleTableList"),
              R"([{"id":1,"star":0},{"id":7,"star":0},{"id":3,"star":0}])");

    SaveRoleTable record;
    EXPECT_TRUE(role().TryGetSaveRoleTable(3, record));
    EXPECT_EQ(record, SaveRoleTable(3, 0));
    EXPECT_FALSE(role().TryGetSaveRoleTable(2, record));
    EXPECT_EQ(role().GetSaveRoleTable(2), std::nullopt);
}

TEST_F(SaveRoleTest, FighterOneIsOwnedEvenWhenTheSaveLostIt) {
    run.Store("Scrapfur_saveRoleTableList", R"([{"id":3,"star":2}])");
    run.Restart(Testing::UtcMillis(2026, 3, 5, 13), Testing::ShippedTablesExcept({{"Config/RoleTable", kRoles}}));
    // The missing default is appended behind what the save holds and written back at the start,
    // leaving the stars of 3 as they were.
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveRoleTableList"), R"([{"id":3,"star":2},{"id":1,"star":0}])");
}

TEST_F(SaveRoleTest, StarsStayWithinZeroAndFive) {
    struct Case {
        int from, up, to;
    };
    // Start, change and expected result: 4 + 3 is 7 and is cut to 5, 2 - 5 is -3 and is raised to
    // 0, and a change of 0 keeps the 3.
    const Case cases[] = {{0, 1, 1}, {4, 3, 5}, {5, 1, 5}, {2, -5, 0}, {3, 0, 3}};
    for (const Case& c : cases) {
        run.Store("Scrapfur_saveRoleTableList", R"([{"id":1,"star":)" + std::to_string(c.from) + "}]");
        // The running store keeps the list it has loaded, so the text just stored takes effect
        // only with a new run.
        run.Restart(Testing::UtcMillis(2026, 3, 5, 13), Testing::ShippedTablesExcept({{"Config/RoleTable", kRoles}}));
        DataMgr::role().UpgradeRole(1, c.up);
        EXPECT_EQ(DataMgr::role().GetSaveRoleTable(1)->star, c.to) << c.from << " + " << c.up;
        EXPECT_EQ(run.TextOnDisk("Scrapfur_saveRoleTableList"), R"([{"id":1,"star":)" + std::to_string(c.to) + "}]");
    }
}

TEST_F(SaveRoleTest, UpgradingAFighterNotOwnedIsLoggedAndChangesNothing) {
    LogCapture log;
    role().UpgradeRole(7, 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "未拥有角色:7,不能进行升星!"));
    EXPECT_FALSE(role().HasRole(7));
    // A refused upgrade returns before storing, so the list is still absent from the disk.
    EXPECT_FALSE(run.KeysOnDisk().contains("Scrapfur_saveRoleTableList"));
}

TEST_F(SaveRoleTest, TheListingLeavesOutCoinAndAdFighters) {
    // Ids 4 and 5, with Unlock 1 and 3, drop out. The rest keep the order of the table, which puts
    // 19 before 7. The lookup by id below still finds 4.
    EXPECT_EQ(Ids(role().GetAllRoleTable()), (std::vector<int>{1, 2, 3, 19, 7}));
    const Table::RoleTable* record = nullptr;
    EXPECT_TRUE(role().TryGetRoleTable(4, record));
    EXPECT_EQ(record->Res, "D");
    EXPECT_FALSE(role().TryGetRoleTable(6, record));
    EXPECT_EQ(role().GetRoleTable(6), nullptr);
}

TEST_F(SaveRoleTest, AWithdrawnFighterLeavesTheTableButStaysOwned) {
    role().UnlockRole(2);
    // Taken before the rows change, to show that a pointer to a row that stays is still valid
    // afterwards.
    const Table::RoleTable* kept = role().GetRoleTable(3);
    // Applies the configuration in the middle of a run: hide 1 takes fighter 2 out, hide 0 leaves
    // 3 in place.
    OperationMgr::AnalysisConfig(R"({"ROLE_LIST||wechat2":[{"id":2,"sort":0,"hide":1},{"id":3,"sort":1,"hide":0}]})");

    EXPECT_FALSE(role().IsActiveRole(2));
    EXPECT_EQ(role().GetRoleTable(2), nullptr);
    EXPECT_TRUE(role().HasRole(2));
    EXPECT_EQ(Ids(role().GetAllRoleTable()), (std::vector<int>{1, 3, 19, 7}));
    EXPECT_EQ(role().GetRoleTable(3), kept);
    EXPECT_EQ(kept->Res, "C");

    // Withdrawn from the normal fighters too: 1 and 4 are what is left to own.
    EXPECT_FALSE(role().HasAllNoramlRole());
    role().UnlockRole(4);
    EXPECT_TRUE(role().HasAllNoramlRole());
}

TEST_F(SaveRoleTest, AllNormalFightersIncludesTheOnesBoughtWithCoins) {
    role().UnlockRole(2);
    EXPECT_FALSE(role().HasAllNoramlRole());
    // Fighter 4 is left out of the listing but still has Quality 0, so it is needed to complete 1,
    // 2 and 4.
    role().UnlockRole(4);
    EXPECT_TRUE(role().HasAllNoramlRole());
}

TEST_F(SaveRoleTest, TheOfferDrawsDiamondFightersNotOwnedAndNotFiltered) {
    // A fixed seed makes the 200 draws the same on each run, so the set below cannot fail by
    // chance now and then.
    Engine::Random::InitState(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(role().GetRandomLockRoleID({}));
    // These are the rows with Unlock 2; 1 is owned, and 4, 5 and 19 are obtained in other ways.
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 7}));

    EXPECT_EQ(role().GetRandomLockRoleID({2, 3}), 7);
    role().UnlockRole(7);
    // With 2 and 3 filtered and 7 owned no candidate remains, which is reported as -1.
    EXPECT_EQ(role().GetRandomLockRoleID({2, 3}), -1);
}

TEST_F(SaveRoleTest, TheOfferFillsThreeDifferentSlotsAndKeepsThem) {
    const std::vector<std::int32_t> offer = role().GetLimitedRoleList();
    // There are exactly three candidates for three slots. A fighter drawn twice would make the set
    // smaller, so equality also proves that the slots differ.
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()), (std::set<int>{2, 3, 7}));
    EXPECT_EQ(role().GetLimitedRoleList(), offer);

    // The restart is on the next day, and a new day alone does not replace the offer.
    run.Restart(Testing::UtcMillis(2026, 3, 6), Testing::ShippedTablesExcept({{"Config/RoleTable", kRoles}}));
    EXPECT_EQ(DataMgr::role().GetLimitedRoleList(), offer);
}

TEST_F(SaveRoleTest, ASlotWithoutACandidateStaysEmptyAndIsDrawnAgainLater) {
    role().UnlockRole(3);
    role().UnlockRole(7);
    // Only 2 is left to draw. It takes the first slot, and the others find nothing because it is
    // already on offer.
    EXPECT_EQ(role().GetLimitedRoleList(), (std::vector<std::int32_t>{2, -1, -1}));
    EXPECT_EQ(run.TextOnDisk("Scrapfur_limitedRoleArray"), "[2,-1,-1]");

    EXPECT_EQ(role().UpdateLimitedRoleList(0), -1); // 2 is in the slots, nothing else is left
    EXPECT_EQ(run.TextOnDisk("Scrapfur_limitedRoleArray"), "[-1,-1,-1]");
    // Reading draws again for empty slots. Fighter 2 no longer stands in a slot after the failed
    // redraw, so it is a candidate once more.
    EXPECT_EQ(role().GetLimitedRoleList(), (std::vector<std::int32_t>{2, -1, -1}));

    role().UnlockRole(2);
    // Fighter 2 is now owned, so neither the redraw nor the read after it can find anyone.
    EXPECT_EQ(role().UpdateLimitedRoleList(0), -1);
    EXPECT_EQ(role().GetLimitedRoleList(), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST_F(SaveRoleTest, RedrawingASlotPicksAFighterNotOnOffer) {
    role().UnlockRole(3);
    run.Store("Scrapfur_limitedRoleArray", "[2,-1,-1]");
    run.Restart(Testing::UtcMillis(2026, 3, 5, 13), Testing::ShippedTablesExcept({{"Config/RoleTable", kRoles}}));
    // 3 is owned and 2 stands in the first slot, which leaves 7. Only the slot asked for is drawn;
    // the third stays -1 until the list is read.
    EXPECT_EQ(DataMgr::role().UpdateLimitedRoleList(1), 7);
    EXPECT_EQ(run.TextOnDisk("Scrapfur_limitedRoleArray"), "[2,7,-1]");

    LogCapture log;
    // An index past the end returns the same -1 as a slot without a candidate; only the log tells
    // them apart.
    EXPECT_EQ(DataMgr::role().UpdateLimitedRoleList(3), -1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Limited offer slot 3 does not exist (slots run from 0 to 2)"));
    EXPECT_EQ(run.TextOnDisk("Scrapfur_limitedRoleArray"), "[2,7,-1]");
}

TEST_F(SaveRoleTest, TheOfferTimeOnlyGoesDown) {
    // The steps build on each other: 86400 is cut to the start value 86399, 200 cannot raise the
    // 100 set before it, -3 stops at 0, and from 0 even 5 changes nothing.
    const std::pair<int, int> steps[] = {{86400, 86399}, {100, 100}, {200, 100}, {99, 99}, {-3, 0}, {5, 0}};
    for (auto [written, kept] : steps) {
        role().SetLimitedRoleRemainTime(written);
        EXPECT_EQ(role().LimitedRoleRemainTime(), kept) << written;
    }
    EXPECT_EQ(std::get<std::int32_t>(run.OnDisk().at("Scrapfur_limitedRoleRemainTime")), 0);
}

TEST(SaveRole, AllSixGemsInAnyOrderMakeFighter19Obtainable) {
    // The last order repeats 2 and 0, so eight calls bring six gems; a store that counted calls
    // would fail on it. In each order the final gem is the one that completes the set.
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {3, 0, 5, 1, 4, 2}, {2, 2, 0, 5, 0, 1, 3, 4}};
    for (const std::vector<int>& order : orders) {
        // A new run for each order, so that no gem is carried over from the one before.
        SaveRun run;
        run.Start(Testing::ShippedTablesExcept({{"Config/RoleTable", kRoles}}));
        SaveRole& role = DataMgr::role();
        // Stops one short of the end, leaving the completing gem for the call below.
        for (size_t i = 0; i + 1 < order.size(); ++i) role.GetThanosGem(order[i]);
        EXPECT_EQ(role.GetThanosGemCount(), 5);
        EXPECT_FALSE(role.CanUnlockHiddenRole(SaveRole::ThanosRoleID));
        role.GetThanosGem(order.back());
        EXPECT_EQ(role.GetThanosGemCount(), 6);
        EXPECT_TRUE(role.CanUnlockHiddenRole(SaveRole::ThanosRoleID));
        for (int gem = 0; gem < 6; ++gem) EXPECT_TRUE(role.HasThanosGem(gem));
        EXPECT_FALSE(role.HasRole(SaveRole::ThanosRoleID)); // obtainable, not yet owned
    }
}

TEST_F(SaveRoleTest, AGemOrAFoundFighterIsStoredOnce) {
    role().GetThanosGem(3);
    role().GetThanosGem(3);
    // 18 has no row in this table; marking a hidden fighter as found does not depend on one.
    role().SetHiddenRoleStatus(18);
    role().SetHiddenRoleStatus(18);
    EXPECT_EQ(role().GetThanosGemCount(), 1);
    EXPECT_TRUE(role().CanUnlockHiddenRole(18));
    EXPECT_FALSE(role().CanUnlockHiddenRole(20));
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveHideRoleTable"), R"({"gemList":[3],"canUnlockList":[18]})");
}

TEST_F(SaveRoleTest, TheSelectedFighterComesFromTheTable) {
    // Fighter 3 is not owned here: selecting does not check ownership.
    role().SetCurrentSelectRoleID(3);
    ASSERT_NE(role().GetCurrentSelectRoleTable(), nullptr);
    EXPECT_EQ(role().GetCurrentSelectRoleTable()->ID, 3);
    // The setter takes an id without a row as well, so users of the selected record have to expect
    // null.
    role().SetCurrentSelectRoleID(6);
    EXPECT_EQ(role().GetCurrentSelectRoleTable(), nullptr);
}
