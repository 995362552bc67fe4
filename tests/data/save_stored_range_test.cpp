// Values in a save that the game cannot have written (edited or damaged files): ids outside the
// tables and counters outside their ranges.
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::SaveRun;

namespace {

// Adding even 1 to this no longer fits an int32, so the stores must limit a sum before it
// overflows.
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// One damaged value, the warning it should cause and what must hold once the run has started.
struct Stored {
    const char* key; // without the prefix
    std::variant<std::int32_t, std::string> value;
    const char* warning; // the start of the one warning it gets; empty: none
    // Called after Start while the run is still alive, so it can use the stores as well as the
    // disk.
    std::function<void(SaveRun&)> check;
};

void StoreAll(SaveRun& run, const Stored& s) {
    const std::string key = std::string("Scrapfur_") + s.key;
    // Numbers and JSON texts are different kinds of preference, so the value is stored with the
    // type the case holds.
    if (const auto* i = std::get_if<std::int32_t>(&s.value)) {
        run.Store(key, *i);
    } else {
        run.Store(key, std::get<std::string>(s.value));
    }
}

// Each case gets a save of its own with one value planted before Start, because loading is when
// stored values are checked. The rest of the save is absent and takes its defaults, so whatever is
// logged comes from the planted value.
void RunCases(const std::vector<Stored>& cases) {
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.key);
        SaveRun run;
        StoreAll(run, c);
        // Opened after planting and before Start, so it holds what loading logs.
        LogCapture log;
        run.Start();
        const bool warned = *c.warning != '\0';
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, c.warning), warned ? 1 : 0);
        // Counts the entries of all levels, so an extra error or a second warning about the same
        // value fails the case too.
        EXPECT_EQ(log.Entries().size(), warned ? 1u : 0u);
        c.check(run);
    }
}

} // namespace

// An id is judged by the table it points into, not by a numeric range, so 999 and -7 are treated
// alike. A single choice goes back to 1, while a slot of the offer becomes empty, which is -1.
TEST(SaveStoredRange, IdsTheTablesDoNotHaveFallBackToTheFirstRunDefault) {
    RunCases({
        {"currentSelectWeaponID", 999,
         "Saved value of Scrapfur_currentSelectWeaponID is 999, which Config/WeaponTable does not have; using 1",
         [](SaveRun& run) {
             EXPECT_EQ(DataMgr::weapon().CurrentSelectWeaponID(), 1);
             EXPECT_NE(DataMgr::weapon().GetCurrentSelectWeaponTable().table, nullptr);
             // The replacement is on disk as well, so the bad id does not come back with the next
             // run.
             EXPECT_EQ(std::get<std::int32_t>(run.OnDisk().at("Scrapfur_currentSelectWeaponID")), 1);
         }},
        {"currentSelectRoleID", -7,
         "Saved value of Scrapfur_currentSelectRoleID is -7, which Config/RoleTable does not have; using 1",
         [](SaveRun&) { EXPECT_NE(DataMgr::role().GetCurrentSelectRoleTable(), nullptr); }},
        {"goldWeaponID", 4000, "Saved value of Scrapfur_goldWeaponID is 4000, which Config/WeaponTable does not have",
         [](SaveRun&) { EXPECT_EQ(DataMgr::weapon().GoldWeaponID(), 1) << "drawn again among the owned guns"; }},
        {"limitedRoleArray", std::string("[2,999,-1]"),
         "Saved value of Scrapfur_limitedRoleArray[1] is 999, which Config/RoleTable does not have; using -1",
         [](SaveRun& run) {
             // Checked before the list is read, because reading fills the empty slots and stores
             // them again. Only the bad slot was changed; 2 is kept.
             EXPECT_EQ(run.TextOnDisk("Scrapfur_limitedRoleArray"), "[2,-1,-1]");
             // The two empty slots are drawn now, so each id has to lead to a row and no -1 may
             // remain.
             for (std::int32_t id : DataMgr::role().GetLimitedRoleList())
                 EXPECT_NE(DataMgr::role().GetRoleTable(id), nullptr);
         }},
    });
}

// Loading brings a counter into its range with a warning, and later additions stop at the limit.
// The largest int32 is a valid number of sign-ins, so it loads silently, and the sign-in counted
// by Start leaves it there instead of wrapping to a negative number. A stored -4 becomes 0 first
// and is then counted up to 1.
TEST(SaveStoredRange, CountersAreClampedToTheirRangesAndNeverOverflow) {
    RunCases({
        {"saveRoleTableList", std::string(R"([{"id":1,"star":2147483647}])"),
         "Saved value of Scrapfur_saveRoleTableList star of fighter 1 is 2147483647, outside 0 to 5; using 5",
         [](SaveRun&) {
             // The star is 5 after loading, and 5 + 2147483647 does not fit an int32. The sum must
             // be limited without overflowing first, or it could turn negative and end at 0.
             DataMgr::role().UpgradeRole(1, kMost);
             EXPECT_EQ(DataMgr::role().GetSaveRoleTable(1)->star, 5);
             // The same from the other side: 5 - 2147483647 is far below zero and stops at 0.
             DataMgr::role().UpgradeRole(1, -kMost);
             EXPECT_EQ(DataMgr::role().GetSaveRoleTable(1)->star, 0);
         }},
        {"saveWeaponTables", std::string(R"([{"weaponID":1,"lv":-2147483648}])"),
         "Saved value of Scrapfur_saveWeaponTables level of gun 1 is -2147483648, outside 0 to 5; using 0",
         [](SaveRun& run) {
             // The level was raised from the smallest int32 to 0 on loading, and the upgrade then
             // ends at the limit of 5, which is also what is stored.
             DataMgr::weapon().UpgradeWeapon(1, kMost);
             EXPECT_EQ(run.TextOnDisk("Scrapfur_saveWeaponTables"), R"([{"weaponID":1,"lv":5}])");
         }},
        {"signInTimes", kMost, "", [](SaveRun&) { EXPECT_EQ(DataMgr::activity().SignInTimes(), kMost); }},
        {"signInTimes", -4, "Saved value of Scrapfur_signInTimes is -4, outside 0 to 2147483647; using 0",
         [](SaveRun&) { EXPECT_EQ(DataMgr::activity().SignInTimes(), 1); }},
        {"activityCompleteCountList", std::string("[2147483647,-5,0,0,0]"),
         "Saved value of Scrapfur_activityCompleteCountList[1] is -5, outside 0 to 2147483647; using 0",
         [](SaveRun&) {
             // Index 0 is at the largest value already, so one more completion leaves it
             // unchanged.
             DataMgr::activity().AddActivityCompleteCount(0);
             EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(0), kMost);
             EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(1), 0);
         }},
        {"exp", 5000, "Saved value of Scrapfur_exp is 5000, outside 0 to 420; using 420",
         [](SaveRun&) { EXPECT_EQ(DataMgr::militaryRank().MilitaryRankLevel(), 15); }},
        {"coin", -3, "Saved value of Scrapfur_coin is -3, outside 0 to 999999999; using 0",
         [](SaveRun&) { EXPECT_EQ(DataMgr::resources().Coin(), 0); }},
        {"diamond", kMost, "Saved value of Scrapfur_diamond is 2147483647, outside 0 to 999999999; using 999999999",
         [](SaveRun&) { EXPECT_EQ(DataMgr::resources().Diamond() + 100, 1'000'000'099); }},
        {"saveTalentTable",
         std::string(R"({"allTalent":2147483647,"availableTalent":2147483647,"unLockTalentNode":[]})"), "",
         [](SaveRun&) {
             // Both totals are full, and each has to stop at the limit by itself. The available
             // points are also bounded by the total earned, which is why the next case turns 9 of
             // 6 into 6.
             DataMgr::talent().AddTalent(2);
             EXPECT_EQ(DataMgr::talent().AllTalent(), kMost);
             EXPECT_EQ(DataMgr::talent().AvailableTalent(), kMost);
         }},
        {"saveTalentTable", std::string(R"({"allTalent":6,"availableTalent":9,"unLockTalentNode":[]})"),
         "Saved value of Scrapfur_saveTalentTable availableTalent is 9, outside 0 to 6; using 6",
         [](SaveRun&) { EXPECT_EQ(DataMgr::talent().AvailableTalent(), 6); }},
        {"limitedRoleRemainTime", kMost,
         "Saved value of Scrapfur_limitedRoleRemainTime is 2147483647, outside 0 to 86399; using 86399",
         [](SaveRun&) { EXPECT_EQ(DataMgr::role().LimitedRoleRemainTime(), 86399); }},
    });
}
