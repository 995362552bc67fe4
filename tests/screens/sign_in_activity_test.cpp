/*
 * Plays the seven-day sign-in and the activity panel over made-up starts of the game, and checks
 * what they show and pay. A test builds a run from start times, and in some cases from saved
 * values, then opens a panel, clicks its buttons and reads the wallet, the save data, the tip and
 * the reports. Loops over cases build a fresh run each time, so nothing collected in one case
 * reaches the next. Wallet checks compare with the amount read before the click, so they do not
 * depend on what a new player starts with.
 */
#include "draw_signin_run.h"

#include "data/save/data_mgr.h"
#include "data/save/save_activity.h"
#include "engine/object/game_object.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/res_fly_effect.h"
#include "screens/common/red_point_rules.h"
#include "screens/flow/home_ui.h"
#include "screens/progression/activity/acitvity_ui_page.h"
#include "screens/progression/activity/activity_ui.h"
#include "screens/progression/activity/seven_sign_in_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Scrapfur;
using TestRun = DrawSignInRun::Run;
using Testing::UtcMillis;

namespace {

/// The start times of `days` starts, one a day from 2026-03-05 (not necessarily in a row: every
/// other day when `gaps`).
std::vector<std::int64_t> Days(int days, bool gaps = false) {
    std::vector<std::int64_t> starts;
    // Days(7, true) gives March 5, 7, 9 and so on to the 17th; Days(10) gives the 5th to the 14th.
    // The day is not carried into the next month, so the last one has to stay within March.
    for (int d = 0; d < days; ++d) starts.push_back(UtcMillis(2026, 3, 5 + static_cast<unsigned>(d * (gaps ? 2 : 1))));
    return starts;
}

// Looks at the child's own switch, whatever its parents are set to. A missing button or child
// counts as off.
bool Active(const Engine::Component* button, const char* child) {
    const Engine::Transform* node = button ? button->transform()->Find(child) : nullptr;
    return node && node->gameObject()->activeSelf();
}

/// Days shown ready (glowing), collected (marked), or neither.
std::string DayStates(const SevenSignInUI& panel) {
    std::string states;
    for (const auto& button : panel.btns) {
        const bool glow = Active(button.get(), "Eft_SignIn");
        const bool mark = Active(button.get(), "imgMask");
        // One character for each button, in order: x collected, o ready, - locked. A day that
        // glows and is marked at once gives ?, which no expected string contains, so that mix
        // fails the comparison.
        states += mark ? (glow ? '?' : 'x') : (glow ? 'o' : '-');
    }
    return states;
}

// Null when the panel has no node for this number or the node carries no page component.
AcitvityUI_Page* Page(ActivityUI& panel, int id) {
    Engine::Transform* node = panel.transform()->Find("main/pages/page_" + std::to_string(id));
    return node ? node->gameObject()->GetComponent<AcitvityUI_Page>() : nullptr;
}

} // namespace

// Sign-in days follow the starts of the game: one a day, however far apart, and only a later
// date counts; the seventh day unlocks the last gift.
TEST(SevenSignInUI, EachDayTheGameStartsUnlocksTheNextGift) {
    // A start counts when its date is later than the latest one counted. March 5, 4, 5 therefore
    // stays at one day, though the date changed twice. The year takes part too: January 1 follows
    // December 31 although its day of the year is smaller, and going back to December 31 adds
    // nothing although its day of the year is larger.
    const struct {
        const char* name;
        std::vector<std::int64_t> starts;
        const char* states;
    } cases[] = {
        {"the first start", Days(1), "o------"},
        {"twice on one day", {UtcMillis(2026, 3, 5, 8), UtcMillis(2026, 3, 5, 21)}, "o------"},
        {"three days in a row", Days(3), "ooo----"},
        {"seven days, not in a row", Days(7, true), "ooooooo"},
        {"ten days: still seven gifts", Days(10), "ooooooo"},
        {"over the turn of the year",
         {UtcMillis(2026, 12, 30), UtcMillis(2026, 12, 31), UtcMillis(2027, 1, 1)},
         "ooo----"},
        {"the clock set back a day and forward again",
         {UtcMillis(2026, 3, 5), UtcMillis(2026, 3, 4), UtcMillis(2026, 3, 5)},
         "o------"},
        {"the clock set back over the turn of the year",
         {UtcMillis(2027, 1, 1), UtcMillis(2026, 12, 31), UtcMillis(2027, 1, 1, 20)},
         "o------"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run(c.starts);
        auto* panel = run.Opened<SevenSignInUI>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->btns.size(), 7u);
        EXPECT_EQ(DayStates(*panel), c.states);
    }
}

// Gifts in any order, each once: the later day first, then the first day; taps on a collected or
// a locked day pay nothing, also two taps in one frame.
TEST(SevenSignInUI, GiftsAreCollectedInAnyOrderAndEachOnlyOnce) {
    // Six starts unlock indices 0 to 5 and leave index 6 locked, which gives the test a ready, a
    // collected and a locked day to press.
    TestRun run(Days(6));
    auto* panel = run.Opened<SevenSignInUI>();
    ASSERT_NE(panel, nullptr);
    SaveResources& wallet = DataMgr::resources();
    const int coin = wallet.Coin();
    // Both presses fall in one frame, before a redrawn button could hold the second one back, yet
    // 5000 is added once.
    run.Click(panel->btns[5].get(), 2); // 5000 coins
    EXPECT_EQ(wallet.Coin(), coin + 5000);
    run.Click(panel->btns[0].get()); // 500 coins, still there after day 5 unlocked
    EXPECT_EQ(wallet.Coin(), coin + 5500);
    run.Click(panel->btns[5].get());
    run.Click(panel->btns[6].get()); // locked: the seventh start is still to come
    // Calls the handler directly, past the button, so the refusal of a collected and of a locked
    // day has to come from the handler itself.
    panel->OnBtnReceiveAward(0);
    panel->OnBtnReceiveAward(6);
    EXPECT_EQ(wallet.Coin(), coin + 5500);
    // Weapon 12 is the prize of the locked last day.
    EXPECT_FALSE(DataMgr::weapon().HasWeapon(12));
    EXPECT_EQ(DayStates(*panel), "xoooox-");
    EXPECT_TRUE(DataMgr::activity().IsReceivedSignInAward(0));
    EXPECT_TRUE(DataMgr::activity().IsReceivedSignInAward(5));
    // Of all the presses and direct calls above, the two that paid are the ones reported.
    EXPECT_EQ(run.Reports("get_SignIn"), 2);
}

// What was collected stays collected at the next start, when the seventh gift unlocks.
TEST(SevenSignInUI, TheNextStartShowsTheCollectedDaysAndUnlocksTheNext) {
    // The saved list holds day indices counted from 0, in the order they were collected, so 5 and
    // 0 mark the sixth and the first button.
    TestRun run(Days(7), [](Testing::SaveRun& save) { save.Store("Scrapfur_saveSignAward", "[5,0]"); });
    auto* panel = run.Opened<SevenSignInUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(DayStates(*panel), "xoooox"
                                 "o");
}

// Every gift pays what the table says, with its fly-in, tip and report.
TEST(SevenSignInUI, EveryGiftPaysItsOwnPrize) {
    // A fly-in shows one coin for every 100 paid and one diamond for every 10: 500 coins give 5,
    // 5000 give 50, 200 diamonds give 20. A roleID or gunID of 0 means that the gift has none. The
    // second and the last gift report under names of their own.
    const struct {
        int day;
        int coin, diamond;
        int roleID, gunID;
        const char* tip;
        int flyingCoins, flyingDiamonds;
        const char* report;
    } cases[] = {
        {0, 500, 0, 0, 0, "", 5, 0, "get_SignIn"},
        {1, 0, 0, 15, 0, "解锁角色成功", 0, 0, "get_Sign2"},
        {2, 0, 200, 0, 0, "", 0, 20, "get_SignIn"},
        {3, 3000, 0, 0, 0, "", 0, 0, "get_SignIn"}, // no fly-in for this one
        {4, 0, 300, 0, 0, "", 0, 30, "get_SignIn"},
        {5, 5000, 0, 0, 0, "", 50, 0, "get_SignIn"},
        {6, 0, 0, 0, 12, "解锁武器黄金沙鹰", 0, 0, "get_Sign7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        TestRun run(Days(7));
        // The fly-in effects are set up before the panel opens, because their particles are
        // counted after the click.
        run.ui()->InitEffect();
        run.frames().Step(3);
        auto* panel = run.Opened<SevenSignInUI>();
        ASSERT_NE(panel, nullptr);
        const int coin = DataMgr::resources().Coin();
        const int diamond = DataMgr::resources().Diamond();
        run.Click(panel->btns[static_cast<size_t>(c.day)].get());
        EXPECT_EQ(DataMgr::resources().Coin(), coin + c.coin);
        EXPECT_EQ(DataMgr::resources().Diamond(), diamond + c.diamond);
        if (c.roleID) {
            EXPECT_TRUE(DataMgr::role().HasRole(c.roleID));
        }
        if (c.gunID) {
            EXPECT_TRUE(DataMgr::weapon().HasWeapon(c.gunID));
        }
        EXPECT_EQ(run.Tip(), c.tip);
        // Counted straight after the click, while the particles are still in the air; the wallet
        // has been paid by then.
        EXPECT_EQ(run.ui()->CoinEffect()->particleSystem()->particleCount(), c.flyingCoins);
        EXPECT_EQ(run.ui()->DiamondEffect()->particleSystem()->particleCount(), c.flyingDiamonds);
        // Both messages go out once for each gift, even when it pays just one currency or, like
        // the role and the weapon, neither.
        EXPECT_EQ(run.sent[VantaFramework::MessageName::UpdateCoin], 1);
        EXPECT_EQ(run.sent[VantaFramework::MessageName::UpdateDiamond], 1);
        EXPECT_EQ(run.Reports(c.report), 1);
    }
}

// Closing the sign-in shows the home screen again, whose red point then reads the collected days.
TEST(SevenSignInUI, ClosingItRefreshesTheHomeScreensRedPoint) {
    TestRun run(Days(2));
    run.ui()->Open<HomeUI>();
    // The test opens just the home screen; these frames give it time to pop the sign-in by itself.
    run.frames().Step(20);
    HomeUI* home = run.ui()->GetBase<HomeUI>();
    ASSERT_NE(home, nullptr);
    // Looks the marker up anew at each call, so the same check serves before and after the
    // refresh.
    auto signPoint = [home] { return home->btnSign->transform()->Find("redPoint")->gameObject()->activeSelf(); };
    auto* panel = run.ui()->GetBase<SevenSignInUI>();
    ASSERT_NE(panel, nullptr) << "the first start of a day with gifts waiting pops the sign-in";
    run.frames().StepSeconds(0.4);
    EXPECT_TRUE(signPoint());
    run.Click(panel->btns[0].get());
    // Two starts mean two gifts waiting. Both have to be collected, since one left over would keep
    // the red point lit.
    run.Click(panel->btns[1].get());
    run.Click(panel->btnClose.get());
    run.WaitClosed();
    EXPECT_EQ(run.ui()->GetBase<SevenSignInUI>(), nullptr);
    EXPECT_FALSE(signPoint());
}

// Each activity, as its count reaches and passes its target: the progress, the bar, the button,
// the marker, and one payment of its reward.
TEST(ActivityUI, EveryActivityPaysOnceWhenItsTargetIsReached) {
    const struct {
        int id;
        int count;
        bool coin;
        int reward;
    } cases[] = {
        {0, 50, true, 3000}, {1, 5, true, 2000},  {2, 5, false, 100}, {3, 300, false, 300},
        {4, 15, false, 200}, {0, 60, true, 3000}, // past the target: still waiting, the larger count shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "activity " << c.id << " at " << c.count);
        TestRun run;
        SaveActivity& activity = DataMgr::activity();
        // Stops one short of the case's count, so the panel can be seen just before the target;
        // the last step is added further down.
        for (int i = 0; i < c.count - 1; ++i) activity.AddActivityCompleteCount(c.id);
        // Skipped for the row past the target: at 59 of 50 the button is already there, so nothing
        // would be one short.
        if (c.count == activity.GetActivityTotalCount(c.id)) {
            auto* panel = run.Opened<ActivityUI>();
            ASSERT_NE(panel, nullptr);
            AcitvityUI_Page* page = Page(*panel, c.id);
            ASSERT_NE(page, nullptr);
            EXPECT_FALSE(page->btnReceive->gameObject()->activeSelf()) << "one short of the target";
            EXPECT_FALSE(panel->redPoints[static_cast<size_t>(c.id)]->activeSelf());
            run.Click(panel->btnClose.get());
            run.WaitClosed();
        }
        activity.AddActivityCompleteCount(c.id);
        // Opened again after the last step, with the panel and its page looked up afresh, since
        // the earlier ones were closed.
        auto* panel = run.Opened<ActivityUI>();
        ASSERT_NE(panel, nullptr);
        AcitvityUI_Page* page = Page(*panel, c.id);
        const int target = activity.GetActivityTotalCount(c.id);
        EXPECT_EQ(page->txtProcess->text(), "(" + std::to_string(c.count) + "/" + std::to_string(target) + ")");
        EXPECT_EQ(page->txtReward->text(), "x" + std::to_string(c.reward));
        // The text shows the full count while the bar stops at 1: 60 of 50 reads (60/50), but 1.2
        // is cut to a full bar. The cast comes before the division, which would otherwise drop the
        // fraction.
        EXPECT_FLOAT_EQ(page->imgFill->fillAmount(), std::min(1.0f, static_cast<float>(c.count) / target));
        EXPECT_TRUE(page->btnReceive->gameObject()->activeSelf());
        EXPECT_TRUE(panel->redPoints[static_cast<size_t>(c.id)]->activeSelf());
        // The markers of the other four activities stay dark, so progress in one does not leak
        // into another.
        for (int other = 0; other < 5; ++other) {
            if (other != c.id) {
                EXPECT_FALSE(panel->redPoints[static_cast<size_t>(other)]->activeSelf());
            }
        }

        const int coin = DataMgr::resources().Coin();
        const int diamond = DataMgr::resources().Diamond();
        run.Click(page->btnReceive.get(), 2); // a double press
        // One of the two currencies grows by the reward and the other by 0, so a payment into the
        // wrong one fails as well.
        EXPECT_EQ(DataMgr::resources().Coin(), coin + (c.coin ? c.reward : 0));
        EXPECT_EQ(DataMgr::resources().Diamond(), diamond + (c.coin ? 0 : c.reward));
        EXPECT_TRUE(activity.GetActivityReceiveStatus(c.id));
        EXPECT_FALSE(panel->redPoints[static_cast<size_t>(c.id)]->activeSelf());
        EXPECT_EQ(run.Tip(), std::string(c.coin ? "获取金币" : "获取钻石") + "+" + std::to_string(c.reward));
        // The first tip has to be gone, so that the text read next belongs to the second press.
        run.TipGone();
        // The button stays after the reward is collected and still takes presses. It answers with
        // a tip, adds no coins and sends no further report.
        run.Click(page->btnReceive.get());
        EXPECT_EQ(run.Tip(), "奖励已领取");
        EXPECT_EQ(DataMgr::resources().Coin(), coin + (c.coin ? c.reward : 0));
        EXPECT_EQ(run.Reports("get_Activity"), 1);
        // No other activity has made progress in this run, so collecting this reward leaves
        // nothing for the red point to show.
        EXPECT_FALSE(RedPointRules::Activity(activity));
    }
}

// The collected state survives a restart: the reward is not paid again and the button says so.
TEST(ActivityUI, ACollectedRewardStaysCollectedAfterARestart) {
    TestRun run({UtcMillis(2026, 3, 5)}, [](Testing::SaveRun& save) {
        // Both lists have one entry for each activity, by index: the first has reached 50 and is
        // marked as collected, the other four are untouched.
        save.Store("Scrapfur_activityCompleteCountList", "[50,0,0,0,0]");
        save.Store("Scrapfur_saveCompletedActivity", "[true,false,false,false,false]");
    });
    auto* panel = run.Opened<ActivityUI>();
    ASSERT_NE(panel, nullptr);
    AcitvityUI_Page* page = Page(*panel, 0);
    ASSERT_NE(page, nullptr);
    // A collected reward keeps its button visible; what changes is the caption, and the marker
    // stays dark.
    EXPECT_TRUE(page->btnReceive->gameObject()->activeSelf());
    EXPECT_EQ(page->btnReceive->transform()->Find("txt")->gameObject()->GetComponent<Engine::Text>()->text(),
              AcitvityUI_Page::kCollectedCaption);
    EXPECT_FALSE(panel->redPoints[0]->activeSelf());
    const int coin = DataMgr::resources().Coin();
    run.Click(page->btnReceive.get());
    EXPECT_EQ(run.Tip(), "奖励已领取");
    EXPECT_EQ(DataMgr::resources().Coin(), coin);
}

TEST(ActivityUI, PagesTakeTheirActivityFromTheirNodeName) {
    // Accepted is the exact prefix page_ followed by a number from 0 to 4 and nothing more.
    // Anything else gives -1: 5 and -1 are out of range, page_ has no number, page_1x has a letter
    // left over, and the capital P shows that case matters.
    const struct {
        const char* name;
        int id;
    } cases[] = {{"page_0", 0}, {"page_4", 4},   {"page_5", -1}, {"page_-1", -1},
                 {"page_", -1}, {"page_1x", -1}, {"Page_1", -1}, {"row_1", -1}};
    for (const auto& c : cases) EXPECT_EQ(AcitvityUI_Page::IdOfName(c.name), c.id) << c.name;
}
