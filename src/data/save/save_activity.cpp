/*
 * Keeps activity counts, claims and sign-in days in bound values that are repaired once at
 * construction and then changed in place. Stored lists are first forced to the expected length,
 * then their numbers are clamped, and only then is the day counted. Later calls pass their
 * activity id through one range check before indexing, since the vectors and the target array are
 * not bounds-checked. Each in-place change of a list is followed by Save on its binding.
 */
#include "data/save/save_activity.h"

#include "data/save/fixed_list.h"
#include "data/save/id_list.h"
#include "data/save/stored_range.h"
#include "data/save/today.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <limits>

namespace Scrapfur {

SaveActivity::SaveActivity()
    : activityCompleteCountList("activityCompleteCountList",
                                std::make_shared<std::vector<std::int32_t>>(ActivityCount, 0)),
      saveCompletedActivity("saveCompletedActivity", std::make_shared<std::vector<bool>>(ActivityCount, false)),
      canFreeDraw("canFreeDraw", true),
      signInTimes("signInTimes", 0),
      lastSignInDay("lastSignInDay", 0),
      saveSignAward("saveSignAward", std::make_shared<std::vector<std::int32_t>>()) {
    // The lengths must be right before anything else: IsActivity tests ids only against
    // ActivityCount, so a shorter stored list would be indexed past its end.
    RequireLength(activityCompleteCountList, ActivityCount);
    RequireLength(saveCompletedActivity, ActivityCount);
    ClampLoadedCounts();
    // isFirstLoginInToday got its default of false before this body began, so the true set here
    // survives construction.
    DailyStart();
}

void SaveActivity::ClampLoadedCounts() {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    ClampLoaded(signInTimes, 0, kMost);
    std::vector<std::int32_t>& counts = *activityCompleteCountList.Value();
    bool changed = false;
    for (size_t i = 0; i < counts.size(); ++i) {
        const std::int32_t clamped =
            ClampLoaded(fmt::format("{}[{}]", activityCompleteCountList.BindKey(), i), counts[i], 0, kMost);
        // Compared before the assignment below, which would hide the difference. The flag gathers
        // all repairs into one save after the loop.
        changed = changed || clamped != counts[i];
        counts[i] = clamped;
    }
    if (changed) activityCompleteCountList.Save();
}

void SaveActivity::DailyStart() {
    const std::int32_t today = Today();
    // Only a later date counts: a clock set back (and forward again) must not hand out a second
    // sign-in for a day already counted. The stored day never goes back either.
    if (today <= lastSignInDay.Value()) return;
    // One day is added however long the gap: with 20 stored, a start on 20 or 19 has already
    // returned, while 21 and 25 both add 1.
    signInTimes.SetValue(ClampedSum(signInTimes.Value(), 1, 0));
    lastSignInDay.SetValue(today);
    isFirstLoginInToday = true;
}

bool SaveActivity::IsActivity(int activityID) {
    if (activityID >= 0 && activityID < ActivityCount) return true;
    Engine::Log::Error(fmt::format("Activity {} does not exist (ids run from 0 to {})", activityID, ActivityCount - 1));
    return false;
}

void SaveActivity::AddActivityCompleteCount(int activityID) {
    if (!IsActivity(activityID)) return;
    std::int32_t& count = (*activityCompleteCountList.Value())[activityID];
    count = ClampedSum(count, 1, 0);
    activityCompleteCountList.Save();
}

int SaveActivity::GetActivityCompleteCount(int activityID) const {
    return IsActivity(activityID) ? (*activityCompleteCountList.Value())[activityID] : 0;
}

int SaveActivity::GetActivityTotalCount(int activityID) const {
    return IsActivity(activityID) ? m_ActivityTotalCount[activityID] : 0;
}

float SaveActivity::GetActivityCompleteProgress(int activityID) const {
    if (!IsActivity(activityID)) return 0.0f;
    // Both operands are converted so that the division keeps its fraction: 25 of 50 gives 0.5, 75
    // of 50 gives 1.5. No target is 0.
    return static_cast<float>(GetActivityCompleteCount(activityID)) /
           static_cast<float>(m_ActivityTotalCount[activityID]);
}

bool SaveActivity::GetActivityReceiveStatus(int activityID) const {
    return IsActivity(activityID) && (*saveCompletedActivity.Value())[activityID];
}

void SaveActivity::SetActivityReceiveStatus(int activityID) {
    if (!IsActivity(activityID)) return;
    (*saveCompletedActivity.Value())[activityID] = true;
    saveCompletedActivity.Save();
}

void SaveActivity::SetReceiveSignInAwardStatus(int day) {
    AddOnce(*saveSignAward.Value(), day);
    saveSignAward.Save();
}

bool SaveActivity::IsReceivedSignInAward(int day) const { return Contains(*saveSignAward.Value(), day); }

} // namespace Scrapfur
