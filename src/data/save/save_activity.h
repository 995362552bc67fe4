#pragma once

#include "framework/persistence/bind_class.h"
#include "framework/persistence/bind_value.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Scrapfur {

/// Activities, sign-in and the free draw. Activity ids index the counts, the claims and the
/// targets:
/// 0 kills in free-for-all, team and bomb modes; 1 bomb matches won defusing; 2 flags carried
/// home; 3 zombies killed; 4 guns raised to level 5.
class SaveActivity {
public:
    static constexpr int ActivityCount = 5;

    /// Binds the keys, then runs the daily start: the first start on a date later than the last
    /// counted one counts one more sign-in day and sets isFirstLoginInToday. A date before it (a
    /// clock set back) counts nothing and keeps the stored day.
    SaveActivity();
    SaveActivity(const SaveActivity&) = delete;
    SaveActivity& operator=(const SaveActivity&) = delete;

    /// Counts are not capped at the target. An id outside 0 to 4 is logged and changes nothing.
    void AddActivityCompleteCount(int activityID);
    int GetActivityCompleteCount(int activityID) const;
    int GetActivityTotalCount(int activityID) const;
    /// Count / target; above 1 once the target is passed.
    float GetActivityCompleteProgress(int activityID) const;
    /// Whether the activity's award has been claimed.
    bool GetActivityReceiveStatus(int activityID) const;
    void SetActivityReceiveStatus(int activityID);

    /// Days on which the game was started.
    int SignInTimes() const { return signInTimes.Value(); }
    /// `day` is 0-based. Saved also when it was already claimed.
    void SetReceiveSignInAwardStatus(int day);
    bool IsReceivedSignInAward(int day) const;

    bool CanFreeDraw() const { return canFreeDraw.Value(); }
    void SetCanFreeDraw(bool value) { canFreeDraw.SetValue(value); }

    /// True when this run is the first of a new day; not stored.
    bool isFirstLoginInToday = false;

private:
    void DailyStart();
    /// Counts cannot be negative (or overflow); a stored one outside that is logged and clamped.
    void ClampLoadedCounts();
    /// False, with an error line, for an id outside 0 to 4.
    static bool IsActivity(int activityID);

    static constexpr std::array<int, ActivityCount> m_ActivityTotalCount{50, 5, 5, 300, 15};

    VantaFramework::BindClass<std::vector<std::int32_t>> activityCompleteCountList;
    VantaFramework::BindClass<std::vector<bool>> saveCompletedActivity;
    VantaFramework::BindValue<bool> canFreeDraw;
    VantaFramework::BindValue<std::int32_t> signInTimes;
    VantaFramework::BindValue<std::int32_t> lastSignInDay; // Today() of the last counted start
    VantaFramework::BindClass<std::vector<std::int32_t>> saveSignAward;
};

} // namespace Scrapfur
