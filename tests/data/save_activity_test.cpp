/*
 * Covers the player's activity record: progress counts, claimed rewards, sign-in awards and the
 * one free draw. The tests change it through DataMgr and compare both the getters and the JSON
 * text on disk, so a change that stays in memory is noticed.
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

class SaveActivityTest : public ::testing::Test {
protected:
    // Start loads the save that DataMgr hands out, so it has to run before a test body calls
    // activity().
    SaveActivityTest() { run.Start(); }
    SaveActivity& activity() { return DataMgr::activity(); }

    SaveRun run;
};

} // namespace

TEST_F(SaveActivityTest, CountsPassTheTargetAndProgressFollows) {
    const int targets[] = {50, 5, 5, 300, 15};
    for (int i = 0; i < SaveActivity::ActivityCount; ++i) EXPECT_EQ(activity().GetActivityTotalCount(i), targets[i]);

    // Activity 1 has the target 5: four counts give 4/5 = 0.8, the fifth 1.0 and the sixth 6/5 =
    // 1.2. Progress is not capped, so callers must expect values above 1.
    for (int i = 0; i < 4; ++i) activity().AddActivityCompleteCount(1);
    EXPECT_FLOAT_EQ(activity().GetActivityCompleteProgress(1), 0.8f);
    activity().AddActivityCompleteCount(1);
    EXPECT_EQ(activity().GetActivityCompleteProgress(1), 1.0f);
    activity().AddActivityCompleteCount(1);
    EXPECT_EQ(activity().GetActivityCompleteCount(1), 6);
    EXPECT_FLOAT_EQ(activity().GetActivityCompleteProgress(1), 1.2f);
    EXPECT_EQ(activity().GetActivityCompleteProgress(3), 0.0f);
    EXPECT_EQ(run.TextOnDisk("Scrapfur_activityCompleteCountList"), "[0,6,0,0,0]");
}

TEST_F(SaveActivityTest, ClaimsAreKeptPerActivity) {
    // The claim is stored although activity 4 has no counts yet. The setter does not check
    // progress, so the caller has to.
    activity().SetActivityReceiveStatus(4);
    EXPECT_TRUE(activity().GetActivityReceiveStatus(4));
    EXPECT_FALSE(activity().GetActivityReceiveStatus(0));
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveCompletedActivity"), "[false,false,false,false,true]");
}

TEST_F(SaveActivityTest, AnActivityOutsideTheFiveIsLoggedAndChangesNothing) {
    LogCapture log;
    // The nearest ids on either side of the valid range 0 to 4.
    for (int id : {-1, 5}) {
        activity().AddActivityCompleteCount(id);
        activity().SetActivityReceiveStatus(id);
        EXPECT_EQ(activity().GetActivityCompleteCount(id), 0);
        EXPECT_EQ(activity().GetActivityTotalCount(id), 0);
        EXPECT_EQ(activity().GetActivityCompleteProgress(id), 0.0f);
        EXPECT_FALSE(activity().GetActivityReceiveStatus(id));
    }
    // Six calls per id and one line for each, so the progress getter must not report the same id
    // twice through the count and the target.
    EXPECT_EQ(log.Count(LogLevel::Error, "Activity 5 does not exist (ids run from 0 to 4)"), 6);
    EXPECT_EQ(log.Count(LogLevel::Error, "Activity -1 does not exist (ids run from 0 to 4)"), 6);
    EXPECT_EQ(run.KeysOnDisk().size(), 2u); // the daily start only
}

TEST_F(SaveActivityTest, ASignInAwardIsStoredOnceAndSavedEachTime) {
    activity().SetReceiveSignInAwardStatus(2);
    activity().SetReceiveSignInAwardStatus(0);
    activity().SetReceiveSignInAwardStatus(2);
    EXPECT_TRUE(activity().IsReceivedSignInAward(2));
    EXPECT_FALSE(activity().IsReceivedSignInAward(1));
    // The ids stand in the order of claiming, and the repeated 2 is not added again.
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveSignAward"), "[2,0]");
}

TEST_F(SaveActivityTest, TheFreeDrawIsUsedOnceForGood) {
    activity().SetCanFreeDraw(false);
    run.Restart(Testing::UtcMillis(2026, 3, 9));
    // Proves that the restart really counted as a new day, so the free draw had its chance to come
    // back and did not.
    EXPECT_TRUE(DataMgr::activity().isFirstLoginInToday);
    EXPECT_FALSE(DataMgr::activity().CanFreeDraw());
}
