/*
 * Each rule is computed afresh from the save data or the SDK and changes nothing, so callers must
 * ask again after a reward is collected.
 */
#include "screens/common/red_point_rules.h"

#include "data/save/save_activity.h"
#include "data/save/save_military_rank.h"
#include "framework/persistence/save_kit.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur::RedPointRules {

bool ActivityAwaits(const SaveActivity& activity, int id) {
    return activity.GetActivityCompleteCount(id) >= activity.GetActivityTotalCount(id) &&
           !activity.GetActivityReceiveStatus(id);
}

bool Activity(const SaveActivity& activity) {
    for (int id = 0; id < SaveActivity::ActivityCount; ++id) {
        if (ActivityAwaits(activity, id)) return true;
    }
    return false;
}

bool SignIn(const SaveActivity& activity) {
    // SignInTimes bounds the scan because days are 0-based: 3 sign-ins check days 0 to 2, while 9
    // still check only 0 to 6.
    for (int day = 0; day < kSignInDays && day < activity.SignInTimes(); ++day) {
        if (!activity.IsReceivedSignInAward(day)) return true;
    }
    return false;
}

bool Rank(const SaveMilitaryRank& rank) {
    const int level = rank.MilitaryRankLevel();
    // Level 5 checks ranks 2 to 5; level 1 checks none.
    for (int id = kFirstAwardRank; id <= kLastAwardRank && id <= level; ++id) {
        if (!rank.IsReceivedMilitaryRankAward(id)) return true;
    }
    return false;
}

bool LuckDraw(const SaveActivity& activity) { return activity.CanFreeDraw(); }

bool Sidebar() {
    // A key never written reads as 0, which means the reward is still open.
    return Vanta::VantaSdk::Instance()->IsEnterFromSidebar() &&
           VantaFramework::SaveKit::GetInt(kSidebarRewardKey, 0) == 0;
}

} // namespace Scrapfur::RedPointRules
