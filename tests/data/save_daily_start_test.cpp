#include "data/save/data_mgr.h"
#include "data/save/today.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Scrapfur;
using Testing::SaveRun;
using Testing::ScopedTimeZone;
using Testing::UtcMillis;

namespace {

// Two starts of the game and whether the second falls on a new day.
struct SecondStart {
    const char* name;
    std::int64_t first;
    std::int64_t second;
    bool newDay;
};

const SecondStart kSecondStarts[] = {
    {"same day, morning then evening", UtcMillis(2026, 3, 5, 0, 1), UtcMillis(2026, 3, 5, 23, 59), false},
    {"next day, a minute apart", UtcMillis(2026, 3, 5, 23, 59), UtcMillis(2026, 3, 6, 0, 0), true},
    {"year boundary", UtcMillis(2026, 12, 31, 22), UtcMillis(2027, 1, 1, 8), true},
    {"leap day to the next", UtcMillis(2028, 2, 29), UtcMillis(2028, 3, 1), true},
    {"clock goes back within the day", UtcMillis(2026, 3, 5, 18), UtcMillis(2026, 3, 5, 9), false},
    {"clock goes back a day", UtcMillis(2026, 3, 5), UtcMillis(2026, 3, 4), false},
    {"clock goes back over the new year", UtcMillis(2027, 1, 1), UtcMillis(2026, 12, 31), false},
    {"same date a year later", UtcMillis(2026, 3, 5), UtcMillis(2027, 3, 5), true},
};

} // namespace

TEST(SaveDailyStart, ASecondStartCountsADayOnlyWhenTheDateChanged) {
    for (const SecondStart& c : kSecondStarts) {
        SCOPED_TRACE(c.name);
        SaveRun run(c.first);
        run.Start();
        ASSERT_TRUE(DataMgr::activity().isFirstLoginInToday);

        run.Restart(c.second);
        EXPECT_EQ(DataMgr::activity().isFirstLoginInToday, c.newDay);
        EXPECT_EQ(DataMgr::activity().SignInTimes(), c.newDay ? 2 : 1);
        // The stored day only moves forward.
        EXPECT_EQ(std::get<std::int32_t>(run.OnDisk().at("Scrapfur_lastSignInDay")),
                  LocalDayNumber(c.newDay ? c.second : c.first));

        // A third start on the same day adds nothing.
        run.Restart(c.second + 1000);
        EXPECT_FALSE(DataMgr::activity().isFirstLoginInToday);
        EXPECT_EQ(DataMgr::activity().SignInTimes(), c.newDay ? 2 : 1);
    }
}

// Starts on a run of dates; each says how many sign-in days the player has after it.
TEST(SaveDailyStart, AClockSetBackAndForwardAgainNeverCountsADayTwice) {
    struct Start {
        std::int64_t at;
        int signInTimes;
    };
    const struct {
        const char* name;
        std::vector<Start> starts;
    } cases[] = {
        {"back a day and forward again",
         {{UtcMillis(2026, 3, 5), 1},
          {UtcMillis(2026, 3, 4), 1},
          {UtcMillis(2026, 3, 5), 1},
          {UtcMillis(2026, 3, 6), 2}}},
        {"back and forth over the turn of the year",
         {{UtcMillis(2026, 12, 31), 1},
          {UtcMillis(2027, 1, 1), 2},
          {UtcMillis(2026, 12, 31), 2},
          {UtcMillis(2027, 1, 1), 2},
          {UtcMillis(2027, 1, 2), 3}}},
        {"back a month, then on through the days before",
         {{UtcMillis(2026, 4, 5), 1},
          {UtcMillis(2026, 3, 5), 1},
          {UtcMillis(2026, 3, 6), 1},
          {UtcMillis(2026, 4, 6), 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRun run(c.starts.front().at);
        run.Start();
        for (size_t i = 0; i < c.starts.size(); ++i) {
            SCOPED_TRACE(i);
            if (i > 0) run.Restart(c.starts[i].at);
            EXPECT_EQ(DataMgr::activity().SignInTimes(), c.starts[i].signInTimes);
        }
    }
}

TEST(SaveDailyStart, TheDayFollowsTheLocalTimeZone) {
    SaveRun run(UtcMillis(2026, 3, 5, 15, 59)); // 23:59 local
    ScopedTimeZone china("CST-8");              // UTC+8, no daylight saving
    run.Start();
    run.Restart(UtcMillis(2026, 3, 5, 16, 0)); // 00:00 local, the next day; still Mar 5 in UTC
    EXPECT_TRUE(DataMgr::activity().isFirstLoginInToday);
    EXPECT_EQ(DataMgr::activity().SignInTimes(), 2);
}

TEST(SaveDailyStart, DayNumbersCountLocalCalendarDays) {
    // Together, this and the next two lines hold only while local time is UTC; eight hours east,
    // for example, 23:59 would already be day 1.
    EXPECT_EQ(LocalDayNumber(0), 0);
    EXPECT_EQ(LocalDayNumber(UtcMillis(1970, 1, 1, 23, 59)), 0);
    // One minute before the epoch belongs to day -1. Division that cuts towards zero would give 0
    // and merge two days.
    EXPECT_EQ(LocalDayNumber(UtcMillis(1969, 12, 31, 23, 59)), -1);
    EXPECT_EQ(LocalDayNumber(UtcMillis(2027, 1, 1)) - LocalDayNumber(UtcMillis(2026, 12, 31)), 1);
    // No February 29 lies between these dates, so the distance is 365; the numbers run on across
    // years instead of starting again.
    EXPECT_EQ(LocalDayNumber(UtcMillis(2027, 3, 5)) - LocalDayNumber(UtcMillis(2026, 3, 5)), 365);
}

TEST(SaveDailyStart, TheGoldGunOfferComesBackOnTheNextDay) {
    const SecondStart cases[] = {
        {"later the same day", UtcMillis(2026, 3, 5, 8), UtcMillis(2026, 3, 5, 22), false},
        {"the next day", UtcMillis(2026, 3, 5, 8), UtcMillis(2026, 3, 6, 8), true},
        {"the first day of a new year", UtcMillis(2026, 12, 31, 23), UtcMillis(2027, 1, 1, 1), true},
        {"the same date a year later", UtcMillis(2026, 3, 5), UtcMillis(2027, 3, 5), true},
        // The clock set back must not give a second gun: the offer waits for a day after the one
        // on which it was used.
        {"the clock set back a day", UtcMillis(2026, 3, 5, 8), UtcMillis(2026, 3, 4, 8), false},
        {"the clock set back over the new year", UtcMillis(2027, 1, 1, 1), UtcMillis(2026, 12, 31, 23), false},
    };
    for (const SecondStart& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRun run(c.first);
        run.Start();
        // The offer panel, after raising the gun to level 5.
        DataMgr::weapon().SetGoldWeaponID(-1);
        DataMgr::weapon().SetLastRefreshGoldWeaponDay(Today());
        EXPECT_EQ(DataMgr::weapon().GoldWeaponID(), -1);

        run.Restart(c.second);
        EXPECT_EQ(DataMgr::weapon().GoldWeaponID(), c.newDay ? 1 : -1); // gun 1 is the only one owned
    }
}
