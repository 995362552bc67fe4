/*
 * Checks the talent points and the tree they unlock, on a table of five talents. Points are earned
 * into two totals, and unlocking spends from the available one while the total earned stays, which
 * is what a reset restores from. Whether a talent can be unlocked depends on two separate things,
 * an unlocked talent among its conditions and enough available points. The tests pull these apart
 * by giving plenty of points or too few.
 */
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::SaveRun;

namespace {

// A root (1), two children (2, 3), a node that needs 2 or 3 (4) and one that needs 4 (5).
constexpr const char* kTalents = R"([
    {"ID": 1, "Name": "a", "NeedTalentPoint": 1, "Desc": "", "Value": 5, "UnlockConditions": ""},
    {"ID": 2, "Name": "b", "NeedTalentPoint": 2, "Desc": "", "Value": 5, "UnlockConditions": "1"},
    {"ID": 3, "Name": "c", "NeedTalentPoint": 2, "Desc": "", "Value": 5, "UnlockConditions": "1"},
    {"ID": 4, "Name": "d", "NeedTalentPoint": 3, "Desc": "", "Value": 5, "UnlockConditions": "3|2|"},
    {"ID": 5, "Name": "e", "NeedTalentPoint": 4, "Desc": "", "Value": 5, "UnlockConditions": "4"}])";

class SaveTalentTest : public ::testing::Test {
protected:
    SaveTalentTest() { run.Start(Testing::ShippedTablesExcept({{"Config/TalentTable", kTalents}})); }
    SaveTalent& talent() { return DataMgr::talent(); }

    SaveRun run;
};

} // namespace

TEST_F(SaveTalentTest, EarnedPointsGrowBothTotals) {
    talent().AddTalent(4);
    talent().AddTalent(2);
    EXPECT_EQ(talent().AllTalent(), 6);
    EXPECT_EQ(talent().AvailableTalent(), 6);
    // The setters replace one total each and leave the other alone, unlike AddTalent, which raises
    // both.
    talent().SetAvailableTalent(1);
    talent().SetAllTalent(9);
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveTalentTable"),
              R"({"allTalent":9,"availableTalent":1,"unLockTalentNode":[]})");
}

TEST_F(SaveTalentTest, ATalentOpensOnceAnyListedTalentIsUnlocked) {
    // More than the 12 points the whole table costs, so only the conditions decide the results
    // below.
    talent().AddTalent(20);
    // A talent without conditions is open from the start; otherwise no first unlock would be
    // possible.
    EXPECT_TRUE(talent().MeetTalentUnlockConditions(1));
    EXPECT_FALSE(talent().MeetTalentUnlockConditions(2));
    // The text "3|2|" ends with a separator, and the empty piece behind it must not count as a
    // condition that is met.
    EXPECT_FALSE(talent().MeetTalentUnlockConditions(4));

    talent().UnlockTalent(1);
    talent().UnlockTalent(3);
    EXPECT_TRUE(talent().MeetTalentUnlockConditions(4)); // through 3 alone
    EXPECT_FALSE(talent().MeetTalentUnlockConditions(5));
    EXPECT_TRUE(talent().HasTalent(3));
    EXPECT_FALSE(talent().HasTalent(2));
}

TEST_F(SaveTalentTest, UnlockingNeedsThePointsAndSpendsThem) {
    talent().AddTalent(3);
    talent().UnlockTalent(1);
    EXPECT_EQ(talent().AvailableTalent(), 2);
    EXPECT_TRUE(talent().CanUnlockTalent(2)); // exactly enough
    talent().UnlockTalent(2);
    EXPECT_EQ(talent().AvailableTalent(), 0);
    // Talent 3 costs 2 and nothing is left: 3 points less 1 for the first talent and 2 for the
    // second.
    EXPECT_FALSE(talent().CanUnlockTalent(3));
    EXPECT_FALSE(talent().CanUnlockTalent(4)); // conditions met, points missing
    EXPECT_EQ(talent().AllTalent(), 3);
}

TEST_F(SaveTalentTest, ResetGivesBackEveryPointAndLocksEveryTalent) {
    talent().AddTalent(10);
    talent().UnlockTalent(1);
    talent().UnlockTalent(3);
    talent().UnlockTalent(2);
    // Unlocked in the order 1, 3, 2 but returned by ascending id.
    EXPECT_EQ(talent().GetSortTalentID(), (std::vector<std::int32_t>{1, 2, 3}));
    talent().ResetTalent();
    // 1 + 2 + 2 points were spent, which left 5; the reset brings the available points back to the
    // 10 earned.
    EXPECT_EQ(talent().AvailableTalent(), 10);
    EXPECT_TRUE(talent().GetSortTalentID().empty());
    // Talent 1 is locked again, so what depends on it closes too.
    EXPECT_FALSE(talent().MeetTalentUnlockConditions(2));
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveTalentTable"),
              R"({"allTalent":10,"availableTalent":10,"unLockTalentNode":[]})");
}

TEST_F(SaveTalentTest, AnUnknownTalentIsLoggedAndChangesNothing) {
    talent().AddTalent(10);
    LogCapture log;
    EXPECT_EQ(talent().GetTalentTable(42), nullptr);
    EXPECT_FALSE(talent().MeetTalentUnlockConditions(42));
    EXPECT_FALSE(talent().CanUnlockTalent(42));
    talent().UnlockTalent(42);
    // Four calls, four entries: the lookup, the condition check, the affordability check and the
    // unlock report the unknown id once each.
    EXPECT_EQ(log.Count(LogLevel::Error, "不存在天赋ID:42"), 4);
    EXPECT_EQ(talent().AvailableTalent(), 10);
    EXPECT_FALSE(talent().HasTalent(42));
    ASSERT_NE(talent().GetTalentTable(5), nullptr);
    EXPECT_EQ(talent().GetTalentTable(5)->NeedTalentPoint, 4);
}
