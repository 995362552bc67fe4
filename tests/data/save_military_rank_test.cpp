/*
 * Checks how experience is turned into a military rank. The level is not stored by itself: it is
 * the highest level in the rank table whose Exp has been reached, so SetExp alone moves it. SetExp
 * also clamps what it is given before storing it, and the table lookups answer null for a level
 * without a row. The last test brings its own table to show what a gap in the levels does.
 */
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Testing::SaveRun;

namespace {

class SaveMilitaryRankTest : public ::testing::Test {
protected:
    SaveMilitaryRankTest() { run.Start(); }
    SaveMilitaryRank& rank() { return DataMgr::militaryRank(); }

    SaveRun run;
};

} // namespace

TEST_F(SaveMilitaryRankTest, TheLevelChangesExactlyAtEachThreshold) {
    // Starts at 2 because level 1 has no level below it to fall back to.
    for (int level = 2; level <= Constants::MaxMilitaryRankLevel; ++level) {
        SCOPED_TRACE(level);
        const Table::MilitaryRankTable* record = rank().GetMilitaryRankTable(level);
        ASSERT_NE(record, nullptr);
        rank().SetExp(record->Exp);
        EXPECT_EQ(rank().MilitaryRankLevel(), level);
        EXPECT_EQ(rank().GetCurrentMilitaryRankTable(), record);
        // One point short of the threshold gives the level before, whose next record is then the
        // very row just left.
        rank().SetExp(record->Exp - 1);
        EXPECT_EQ(rank().MilitaryRankLevel(), level - 1);
        EXPECT_EQ(rank().GetNextMilitaryRankTable(), record);
    }
}

TEST_F(SaveMilitaryRankTest, ExpStaysWithinZeroAndTheCap) {
    // Pairs of the value written and the value kept: 500 is cut to the cap of 420, 420 and 419
    // pass unchanged, and -5 becomes 0.
    const std::pair<int, int> cases[] = {{500, 420}, {420, 420}, {419, 419}, {0, 0}, {-5, 0}};
    for (auto [written, stored] : cases) {
        rank().SetExp(written);
        EXPECT_EQ(rank().Exp(), stored) << written;
        EXPECT_EQ(std::get<std::int32_t>(run.OnDisk().at("Scrapfur_exp")), stored) << written;
    }
    rank().SetExp(500);
    EXPECT_EQ(rank().MilitaryRankLevel(), Constants::MaxMilitaryRankLevel);
    // At the top level the next record is the top record itself, not null.
    EXPECT_EQ(rank().GetNextMilitaryRankTable()->ID, Constants::MaxMilitaryRankLevel);
    rank().SetExp(-5);
    EXPECT_EQ(rank().MilitaryRankLevel(), 1);
    EXPECT_EQ(rank().GetNextMilitaryRankTable()->ID, 2);
}

TEST_F(SaveMilitaryRankTest, LookupsOutsideTheTableGiveNothing) {
    const Table::MilitaryRankTable* record = nullptr;
    EXPECT_TRUE(rank().TryGetMilitaryRankTable(15, record));
    EXPECT_EQ(record->ID, 15);
    EXPECT_FALSE(rank().TryGetMilitaryRankTable(16, record));
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(rank().GetMilitaryRankTable(0), nullptr);
}

TEST_F(SaveMilitaryRankTest, ClaimedAwardsAreAppendedAsGiven) {
    EXPECT_FALSE(rank().IsReceivedMilitaryRankAward(3));
    rank().ReceiveMilitaryRankAward(3);
    // Claiming does not look for an earlier claim, so the list grows to [3,3]; a caller that wants
    // one award per rank asks IsReceivedMilitaryRankAward first.
    rank().ReceiveMilitaryRankAward(3);
    EXPECT_TRUE(rank().IsReceivedMilitaryRankAward(3));
    EXPECT_FALSE(rank().IsReceivedMilitaryRankAward(4));
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveMilitaryRankAwardList"), "[3,3]");
}

TEST(SaveMilitaryRank, ALevelMissingFromTheTableIsSkipped) {
    SaveRun run;
    run.Start(Testing::ShippedTablesExcept({{"Config/MilitaryRankTable", R"([
        {"ID": 1, "Exp": 0, "Name": "a", "Talent": 0, "Gold": 0, "Diamond": 0, "RoleID": 0},
        {"ID": 3, "Exp": 20, "Name": "c", "Talent": 0, "Gold": 0, "Diamond": 0, "RoleID": 0}])"}}));
    SaveMilitaryRank& rank = DataMgr::militaryRank();
    // Level 3 begins at 20, so 19 still gives level 1. The next record is looked up as exactly
    // level 2 and does not move on to 3.
    rank.SetExp(19);
    EXPECT_EQ(rank.MilitaryRankLevel(), 1);
    EXPECT_EQ(rank.GetNextMilitaryRankTable(), nullptr); // level 2 is not in the table
    rank.SetExp(420);
    // All the experience the cap allows still ends at the highest level the table has.
    EXPECT_EQ(rank.MilitaryRankLevel(), 3);
}
