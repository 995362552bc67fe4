// The news strip of the home scene: its three lines, the fighter it may name, and its lifetime.
#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "home_run.h"
#include "screens/flow/obj_broadcast.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

using namespace Scrapfur;

namespace {

// The expected names come from the tables, so renaming a rank, gun or fighter there does not break
// the test; the wording around them is fixed here. Kind 2 with id 0 finds no fighter and must fall
// back to the line for weapon 1.
TEST(ObjBroadcast, EachKindCongratulatesInItsOwnWords) {
    TempPrefs prefs;
    HomeRun::Run run;
    const std::string rank = DataMgr::militaryRank().GetMilitaryRankTable(2)->Name;
    const std::string gun = DataMgr::weapon().GetWeaponTable(5)->Name;
    const std::string gunOne = DataMgr::weapon().GetWeaponTable(1)->Name;
    const std::string role = DataMgr::role().GetRoleTable(3)->Name;
    struct Case {
        int kind, id;
        std::string text;
    };
    const Case cases[] = {
        {0, 2, "恭 喜 玩 家 <color=yellow>小明</color> 晋 升 为 <color=yellow>" + rank + "</color>"},
        {1, 5, "恭 喜 玩 家 <color=yellow>小明</color> 解 锁 武 器 <color=yellow>" + gun + "</color>"},
        {2, 3, "恭 喜 玩 家 <color=yellow>小明</color> 获 得 角色 <color=yellow>" + role + "</color>"},
        // A fighter the table no longer offers (or none at all): the gun line instead.
        {2, 0, "恭 喜 玩 家 <color=yellow>小明</color> 解 锁 武 器 <color=yellow>" + gunOne + "</color>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObjBroadcast::MakeText("小明", c.kind, c.id), c.text) << c.kind << " " << c.id;
}

TEST(ObjBroadcast, TheFighterDrawnIsOneTheTableOffersAndTheDrawEnds) {
    TempPrefs prefs;
    HomeRun::Run run;
    SaveRole& roles = DataMgr::role();
    std::set<int> drawn;
    // The set drops repeats, so its size tells how widely 200 draws spread.
    for (int i = 0; i < 200; ++i) drawn.insert(ObjBroadcast::GetRandomID());
    for (int id : drawn) {
        EXPECT_GE(id, ObjBroadcast::kFirstRole);
        EXPECT_LE(id, ObjBroadcast::kLastRole);
        EXPECT_TRUE(roles.IsActiveRole(id)) << id;
    }
    EXPECT_GT(drawn.size(), 10u);

    // With 7 the last fighter left, each draw must land on it however the draw searches. Once 7 is
    // deleted too, the draw must still return, with 0 for nobody, the id the fallback line above
    // is tested with.
    for (int id = ObjBroadcast::kFirstRole; id <= ObjBroadcast::kLastRole; ++id) {
        if (id != 7) roles.DeleteRoleTable(id);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ObjBroadcast::GetRandomID(), 7);
    roles.DeleteRoleTable(7);
    EXPECT_EQ(ObjBroadcast::GetRandomID(), 0);
}

// On the home scene the UI manager brings a strip every 15 s; each fills its line and is gone
// 5 s after it came.
TEST(ObjBroadcast, TheStripOnTheHomeSceneCongratulatesSomeoneAndLeavesAfterFiveSeconds) {
    // Declared before the run, so it is destroyed after it.
    TempPrefs prefs;
    HomeRun::Run run;
    bool loaded = false;
    run.run.LoadScene("Home", [&loaded] { loaded = true; });
    ASSERT_TRUE(run.StepUntil([&loaded] { return loaded; }));
    run.ui();
    Engine::GameObject* strip = nullptr;
    // The predicate stores what it finds, so `strip` is set as soon as the wait succeeds. The
    // limit is 3000 tries.
    ASSERT_TRUE(run.StepUntil([&] { return (strip = run.world().FindByName("Obj_Broadcast")) != nullptr; }, 60 * 50));
    // The strip destroys itself later, which would leave the raw pointer dangling; the reference
    // reads null from then on, and the last wait relies on that.
    Engine::Ref<Engine::GameObject> live(strip);
    const double came = run.world().clock().time;
    // Gives the new strip two frames to fill in its line before the text is read.
    run.run.Step(2);
    ObjBroadcast* news = strip->GetComponent<ObjBroadcast>();
    ASSERT_NE(news, nullptr);
    static const std::regex line(
        "恭 喜 玩 家 <color=yellow>.+</color> (晋 升 为|解 锁 武 器|获 得 角色) <color=yellow>.+</color>");
    EXPECT_TRUE(std::regex_match(news->txtTips->text(), line)) << news->txtTips->text();
    ASSERT_TRUE(run.StepUntil([&live] { return !live.get(); }, 10 * 50));
    // `came` was taken when the strip was first seen, so the tolerance covers the frame steps at
    // both ends.
    EXPECT_NEAR(run.world().clock().time - came, ObjBroadcast::kLifeSeconds, 0.1);
}

} // namespace
