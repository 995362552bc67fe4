// The home screen: its red points by the save data, the daily sign-in pop-up, the fighter's
// figure cache, where its buttons lead and what they report, and the channel's extras.
#include "battle/core/game_data.h"
#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "engine/asset/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/event_manager.h"
#include "framework/event/message_name.h"
#include "home_run.h"
#include "screens/progression/tips_ui.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Scrapfur;

namespace {

// Names the lit points by the object each one hangs under, which is the button. It reads the
// point's own active flag, so a hidden button with an active point still counts as lit. Empty
// references are skipped.
std::set<std::string> LitRedPoints(const HomeUI& home) {
    std::set<std::string> lit;
    for (const auto& point : home.redPoints) {
        if (point.get() && point->activeSelf()) lit.insert(point->transform()->parent()->gameObject()->name());
    }
    return lit;
}

// The experience in the table row of that rank. Storing exactly this amount counts as having
// reached the rank.
int ExpOfRank(int level) { return DataMgr::militaryRank().GetMilitaryRankTable(level)->Exp; }

// Both ends are included and days count from 0, so ClaimSignIn(0, 1) collects the first two days
// and leaves the third.
void ClaimSignIn(int fromDay, int toDay) {
    for (int day = fromDay; day <= toDay; ++day) DataMgr::activity().SetReceiveSignInAwardStatus(day);
}

// Raises the count to the goal plus `extra`: 0 stops exactly at the goal, 3 goes three past it. An
// activity already there is left alone. The loop ends only because each call raises the count.
void ReachActivity(int id, int extra) {
    SaveActivity& activity = DataMgr::activity();
    while (activity.GetActivityCompleteCount(id) < activity.GetActivityTotalCount(id) + extra)
        activity.AddActivityCompleteCount(id);
}

// Empty both when no tip is open and when its text is empty, so the tests can wait for a tip by
// stepping until this is not empty.
std::string TipShown(HomeRun::Run& run) {
    TipsUI* tip = run.ui()->GetBase<TipsUI>();
    return tip && tip->txtContent.get() ? tip->txtContent->text() : "";
}

TEST(HomeRedPoints, EachButtonLightsWhenItsRewardWaits) {
    struct Case {
        const char* name;
        int signInTimes; // days started, this one included
        std::function<void()> save;
        bool enterFromSidebar;
        std::set<std::string> lit;
    };
    // Each row after the first turns the free draw off and collects the sign-in days it does not
    // test, so that only the reward named in the row can light a button.
    const std::vector<Case> cases{
        {"a first start: day 1 to collect and the free draw", 1, [] {}, false, {"BtnSign", "BtnLuckDraw"}},
        {"everything collected",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
         },
         false,
         {}},
        {"third day, day 3 waiting",
         3,
         [] {
             // Three days started are days 0 to 2, so collecting 0 and 1 leaves day 2 waiting.
             ClaimSignIn(0, 1);
             DataMgr::activity().SetCanFreeDraw(false);
         },
         false,
         {"BtnSign"}},
        {"days beyond the ones started do not count",
         3,
         [] {
             // All three started days are collected. Days 3 to 6 are still open, but they have not
             // begun and must not light the button.
             ClaimSignIn(0, 2);
             DataMgr::activity().SetCanFreeDraw(false);
         },
         false,
         {}},
        {"past the seventh day only the seven awards count",
         9,
         [] {
             // Nine days started but only seven awards, 0 to 6. Comparing nine days with seven
             // collected would wrongly light the button.
             ClaimSignIn(0, 6);
             DataMgr::activity().SetCanFreeDraw(false);
         },
         false,
         {}},
        {"rank 2 reached, its award waiting",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
             DataMgr::militaryRank().SetExp(ExpOfRank(2));
         },
         false,
         {"BtnRank"}},
        {"rank 15 reached with 2 to 14 collected",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
             DataMgr::militaryRank().SetExp(ExpOfRank(15));
             // Leaves only the award of rank 15, so a check that stops one rank short would miss
             // it. Collecting starts at 2, the first rank with an award to take in these cases.
             for (int level = 2; level <= 14; ++level) DataMgr::militaryRank().ReceiveMilitaryRankAward(level);
         },
         false,
         {"BtnRank"}},
        {"every rank award collected",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
             DataMgr::militaryRank().SetExp(ExpOfRank(15));
             for (int level = 2; level <= 15; ++level) DataMgr::militaryRank().ReceiveMilitaryRankAward(level);
         },
         false,
         {}},
        {"an activity at its goal",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
             ReachActivity(1, 0);
         },
         false,
         {"BtnActivity"}},
        {"an activity past its goal still waits",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
             // Three past the goal, which tells "at least the goal" from "exactly the goal".
             ReachActivity(4, 3);
         },
         false,
         {"BtnActivity"}},
        {"an activity collected",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
             ReachActivity(2, 0);
             DataMgr::activity().SetActivityReceiveStatus(2);
         },
         false,
         {}},
        {"entered from the side bar, its reward not taken",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
         },
         true,
         {"BtnSidebar"}},
        {"entered from the side bar, its reward taken",
         1,
         [] {
             ClaimSignIn(0, 0);
             DataMgr::activity().SetCanFreeDraw(false);
             // This key is stored without the game's prefix, so HomeRun::Store, which puts
             // "Scrapfur_" in front, cannot be used for it.
             Engine::PreferenceStore::Current().SetInt("SidebarReward", 1);
         },
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempPrefs prefs;
        // Stored one lower because starting the run counts today as a new day: for 9 days, 8 is
        // stored and the run reads 9. It must be written before the run is made, which is when the
        // value is read.
        HomeRun::Store("signInTimes", c.signInTimes - 1);
        HomeRun::Run run;
        run.platform->enterFromSidebar = c.enterFromSidebar;
        ASSERT_EQ(DataMgr::activity().SignInTimes(), c.signInTimes);
        // The save is changed once the run has loaded it and before the home screen opens, so that
        // the points are worked out from it as the screen is set up.
        c.save();
        HomeUI* home = run.OpenHome();
        ASSERT_NE(home, nullptr);
        // The number of points is checked on its own, as a missing one would otherwise look the
        // same as an unlit one.
        EXPECT_EQ(home->redPoints.size(), 6u);
        EXPECT_EQ(LitRedPoints(*home), c.lit);
    }
}

TEST(HomeRedPoints, TheSideBarsPointFollowsItsMessage) {
    TempPrefs prefs;
    HomeRun::Run run;
    run.platform->enterFromSidebar = true;
    HomeUI* home = run.OpenHome();
    ASSERT_TRUE(LitRedPoints(*home).contains("BtnSidebar"));
    Engine::PreferenceStore::Current().SetInt("SidebarReward", 1);
    // The point must go out during Send itself, since no frame is stepped before the check.
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdateSidebarRedpoint);
    EXPECT_FALSE(LitRedPoints(*home).contains("BtnSidebar"));
}

// The sign-in opens by itself on the first start of a day with an award waiting, and only then.
TEST(HomeSignIn, OpensOnTheDaysFirstStartWithAnAwardWaiting) {
    // One preference store outlives all three runs below, so each run starts from what the one
    // before it left, like a game closed and started again. The inner blocks end one run before
    // the next begins.
    TempPrefs prefs;
    HomeRun::Store("signInTimes", 2); // the third day
    {
        HomeRun::Run run;
        run.AddStandIn("SevenSignInUI");
        ClaimSignIn(0, 1);
        ASSERT_TRUE(DataMgr::activity().isFirstLoginInToday);
        run.OpenHome();
        EXPECT_TRUE(run.StepUntil([&run] { return run.StandIn("SevenSignInUI") != nullptr; }, 10));
        EXPECT_NE(run.Home(), nullptr) << "over the home screen";
    }
    {
        HomeRun::Run again; // the second start of the same day
        again.AddStandIn("SevenSignInUI");
        ASSERT_FALSE(DataMgr::activity().isFirstLoginInToday);
        again.OpenHome();
        // There is nothing to wait for when a panel must not appear, so this steps the same ten
        // frames within which the first run's pop-up had to open.
        again.run.Step(10);
        EXPECT_EQ(again.StandIn("SevenSignInUI"), nullptr);
    }
    // Makes the next run see a new day: three days stored become the fourth when it starts, which
    // is why days 0 to 3 are collected below.
    HomeRun::Store("signInTimes", 3);
    HomeRun::Store("lastSignInDay", 0); // the next day, with every award collected
    {
        HomeRun::Run nextDay;
        nextDay.AddStandIn("SevenSignInUI");
        ClaimSignIn(0, 3);
        ASSERT_TRUE(DataMgr::activity().isFirstLoginInToday);
        // It is the first start of the day and still no pop-up, so the flag alone is not enough:
        // an award has to be waiting too.
        EXPECT_FALSE(HomeUI::ShouldPopSignIn());
        nextDay.OpenHome();
        nextDay.run.Step(10);
        EXPECT_EQ(nextDay.StandIn("SevenSignInUI"), nullptr);
    }
}

TEST(HomeSignIn, TheDailyPopUpOpensTheSignInPanelWithoutATip) {
    TempPrefs prefs;
    HomeRun::Run run;
    ASSERT_TRUE(HomeUI::ShouldPopSignIn());
    run.OpenHome();
    EXPECT_TRUE(run.StepUntil([&run] { return run.ui()->GetBase("SevenSignInUI") != nullptr; }, 10));
    EXPECT_EQ(TipShown(run), "") << "the pop-up is not a button: no tip";
}

// Switching fighters loads each figure once; the figure on show holds the selected gun.
TEST(HomeFigure, EachFighterIsLoadedOnceAndShownWithTheSelectedGun) {
    TempPrefs prefs;
    HomeRun::Run run;
    SaveRole& roles = DataMgr::role();
    const int a = 1, b = 2, c = 3;
    roles.SetCurrentSelectRoleID(a);
    HomeUI* home = run.OpenHome();
    // True only when the current figure exists, belongs to fighter `id` and is active. While a
    // newly chosen fighter is loading, the old figure fails the id check.
    auto shownIs = [home](int id) {
        RoleSpineController* shown = home->m_RoleSpineController.get();
        return shown && shown->m_RoleID == id && shown->gameObject()->activeSelf();
    };
    ASSERT_TRUE(run.StepUntil([&] { return shownIs(a); }));
    Engine::Transform* root = home->trsRoot.get();

    roles.SetCurrentSelectRoleID(b);
    home->RefreshRoleSpine();
    home->RefreshRoleSpine(); // while it loads: not a second load
    ASSERT_TRUE(run.StepUntil([&] { return shownIs(b); }));
    // One child for each of the two fighters. Had the second refresh started its own load, there
    // would be a third.
    EXPECT_EQ(root->childCount(), 2);

    // The gun changes while another figure is on show, so fighter `a` comes back from the cache
    // with the gun he had before and must be given the new one.
    DataMgr::weapon().UnlockWeapon(3);
    DataMgr::weapon().SetCurrentSelectWeaponID(3);
    roles.SetCurrentSelectRoleID(a);
    home->RefreshRoleSpine();
    EXPECT_TRUE(shownIs(a)) << "from the cache, at once";
    EXPECT_EQ(root->childCount(), 2);
    // The figure is there at once, but the gun's picture may come frames later, so it is waited
    // for.
    ASSERT_TRUE(run.StepUntil([&] {
        Engine::Image* gun = home->m_RoleSpineController->imgGun.get();
        return gun && gun->sprite() && gun->sprite()->key() == "GunIcon/gun03";
    }));
    int shownFigures = 0;
    // Cached figures stay as children of the root, so the one on show is told apart by being
    // active, not by the number of children.
    for (Engine::Transform* child : root->children()) shownFigures += child->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownFigures, 1);

    // A fighter chosen while another is on its way: the later choice is the one shown.
    roles.SetCurrentSelectRoleID(c);
    // Both requests are made before a frame passes, so the two loads overlap and may finish in
    // either order.
    home->RefreshRoleSpine();
    roles.SetCurrentSelectRoleID(4);
    home->RefreshRoleSpine();
    // Waits for all four figures, 1, 2, 3 and 4. Stopping once fighter 4 shows would miss a late
    // arrival of fighter 3 taking his place.
    ASSERT_TRUE(run.StepUntil([&] { return shownIs(4) && root->childCount() == 4; }));
    run.run.Step(3);
    EXPECT_TRUE(shownIs(4));
    // The overtaken fighter is not thrown away: he stays in the cache, loaded and inactive.
    EXPECT_FALSE(home->m_RoleSpineControllers.at(c).controller->gameObject()->activeSelf());
}

// One row of the button table. `field` is a pointer to member, so the table can name a button
// before any home screen exists, and `button` gives its name for the trace and for choosing the
// expected page.
struct ButtonCase {
    const char* button;
    Engine::Ref<Engine::Button> HomeUI::*field;
    const char* panel;
    const char* source; // empty: not reported
};

// Some buttons share a panel: both boxes open CoinAndDiamondUI, and weapons and fighters both open
// ShopUI, so these are told apart by the page. The sources are the exact reported texts and do not
// always follow the button's name: BtnWeapons reports HomeUI_BtnWeapon, BtnSign reports
// HomeUI_BtnSignIn.
const ButtonCase kButtons[] = {
    {"BtnGoldWeapons", &HomeUI::btnGoldWeapons, "GoldWeaponUI", "HomeUI_BtnGoldWeapon"},
    {"BtnLimitedRole", &HomeUI::btnLimitedRole, "LimitedRoleUI", "HomeUI_BtnLimitedRole"},
    {"BtnGoldBox", &HomeUI::btnGoldBox, "CoinAndDiamondUI", "HomeUI_BtnGoldBox"},
    {"BtnDiamondBox", &HomeUI::btnDiamondBox, "CoinAndDiamondUI", "HomeUI_BtnDiamondBox"},
    {"BtnIntensify", &HomeUI::btnIntensify, "IntensifyUI", "HomeUI_BtnIntensify"},
    {"BtnLeisure", &HomeUI::btnLeisure, "LeisureUI", "HomeUI_BtnLeisure"},
    {"BtnAthletics", &HomeUI::btnAthletics, "AthleticsUI", "HomeUI_BtnAthletic"},
    {"BtnWeapons", &HomeUI::btnWeapons, "ShopUI", "HomeUI_BtnWeapon"},
    {"BtnRole", &HomeUI::btnRole, "ShopUI", "HomeUI_BtnRole"},
    {"BtnActivity", &HomeUI::btnActivity, "ActivityUI", "HomeUI_BtnActivity"},
    {"BtnSign", &HomeUI::btnSign, "SevenSignInUI", "HomeUI_BtnSignIn"},
    {"BtnRank", &HomeUI::btnRank, "RankUI", "HomeUI_BtnRank"},
    {"BtnLuckDraw", &HomeUI::btnLuckDraw, "DrawUI", "HomeUI_BtnLuckDraw"},
    {"BtnSidebar", &HomeUI::btnSidebar, "DouyinSidebarUI", ""},
};

TEST(HomeButtons, EachOpensItsPanelAndReportsItsSource) {
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.button);
        TempPrefs prefs;
        HomeRun::Run run;
        const bool standIn = !VantaFramework::PanelClasses::Of(run.world()).Has(c.panel);
        if (standIn) run.AddStandIn(c.panel);
        DataMgr::activity().isFirstLoginInToday = false; // no sign-in pop-up in the way
        HomeUI* home = run.OpenHome();
        ASSERT_NE((home->*c.field).get(), nullptr);
        // Taken once the home screen is up, so that its own report is not counted as the button's.
        const size_t reports = run.platform->UIReports().size();
        (home->*c.field)->onClick().Invoke();
        ASSERT_TRUE(run.StepUntil([&] { return run.ui()->GetBase(c.panel) != nullptr; }, 10));
        const std::vector<std::string> after = run.platform->UIReports();
        // Looks at the first character, which is the terminator when the row has no source.
        if (*c.source) {
            ASSERT_EQ(after.size(), reports + 1);
            // The report is compared as a whole. For BtnRank it is
            // {"ui_Panel":"RankUI","ui_Action":"show","ui_From":"HomeUI_BtnRank"}.
            EXPECT_EQ(after.back(), std::string(R"({"ui_Panel":")") + c.panel + R"(","ui_Action":"show","ui_From":")" +
                                        c.source + R"("})");
        } else {
            EXPECT_EQ(after.size(), reports);
        }
        if (!standIn) continue;
        const HomeRun::StandInPanel* opened = run.StandIn(c.panel);
        const std::string button = c.button;
        EXPECT_EQ(opened->shopPage, button == "BtnWeapons" ? IShopUI::kGunsPage
                                    : button == "BtnRole"  ? IShopUI::kFightersPage
                                                           : -1);
        EXPECT_EQ(opened->walletPage, button == "BtnGoldBox"      ? IWalletUI::kCoinPage
                                      : button == "BtnDiamondBox" ? IWalletUI::kDiamondPage
                                                                  : -1);
    }
}

TEST(HomeButtons, APanelNotInTheBuildIsATip) {
    TempPrefs prefs;
    HomeRun::Run run;
    run.platform->supportSidebar = true;
    HomeUI* home = run.OpenHome();
    // Every button's panel is in the game now: a build without the side bar's panel stands for
    // one that has not come yet.
    VantaFramework::PanelClasses::Of(run.world()).Unregister("DouyinSidebarUI");
    ASSERT_FALSE(VantaFramework::PanelClasses::Of(run.world()).Has("DouyinSidebarUI"));
    home->btnSidebar->onClick().Invoke();
    ASSERT_TRUE(run.StepUntil([&run] { return !TipShown(run).empty(); }, 10));
    EXPECT_EQ(TipShown(run), HomeUI::kComingSoon);
    EXPECT_EQ(run.ui()->GetBase("DouyinSidebarUI"), nullptr);
}

TEST(HomeButtons, TheLimitedOfferHidesAndTipsWhenNoFighterOfItIsLeft) {
    TempPrefs prefs;
    HomeRun::Run run;
    run.AddStandIn("LimitedRoleUI");
    HomeUI* home = run.OpenHome();
    ASSERT_TRUE(home->btnLimitedRole->gameObject()->activeSelf());
    // Removes the table row of each fighter in the offer, so that none is left to sell. Entries of
    // 0 or less are not fighters and are skipped.
    for (int id : DataMgr::role().GetLimitedRoleList()) {
        if (id > 0) DataMgr::role().DeleteRoleTable(id);
    }
    home->RefreshLimitBtn();
    EXPECT_FALSE(home->btnLimitedRole->gameObject()->activeSelf());
    // Invoke calls the handler directly, though a hidden button could not be tapped. The handler
    // must therefore check for itself that fighters are left, and not rely on the button being
    // hidden.
    home->btnLimitedRole->onClick().Invoke();
    ASSERT_TRUE(run.StepUntil([&run] { return !TipShown(run).empty(); }, 10));
    EXPECT_EQ(TipShown(run), "已拥有所有非隐藏角色");
    EXPECT_EQ(run.StandIn("LimitedRoleUI"), nullptr);
}

TEST(HomeExtras, EachChannelShowsItsOwnAndTakesItDownWhenHidden) {
    struct Case {
        const char* channel;
        Vanta::ChannelName name;
        std::vector<std::string> onShow, onHide;
        bool moreGames;
    };
    // The extras depend on the build's channel and the platform's name together: Vivo shows the
    // float icon under "Pella" but nothing under "IOSInland", and WeChat_Lumen gets its native
    // icon with the name unknown.
    const std::vector<Case> cases{
        {"Pella", Vanta::ChannelName::Vivo, {"ShowFloatIconAd 1 1"}, {"HideFloatIcon"}, false},
        {"Pella", Vanta::ChannelName::Oppo, {}, {}, true},
        {"Pella", Vanta::ChannelName::Unknown, {}, {}, false},
        {"WeChat_Lumen", Vanta::ChannelName::Unknown, {"ShowNativeIcon HomeUI 0.4 0"}, {"HideNativeIcon"}, false},
        {"IOSInland", Vanta::ChannelName::Vivo, {}, {}, false},
    };
    // Only these calls are compared, so banners, reports and other requests in the same log do not
    // disturb the expected lists.
    const std::set<std::string> extras{"ShowFloatIconAd 1 1", "HideFloatIcon", "ShowNativeIcon HomeUI 0.4 0",
                                       "HideNativeIcon"};
    auto extrasOf = [&extras](const std::vector<std::string>& calls, size_t from) {
        std::vector<std::string> out;
        for (size_t i = from; i < calls.size(); ++i) {
            if (extras.contains(calls[i])) out.push_back(calls[i]);
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(static_cast<int>(c.name)));
        TempPrefs prefs;
        HomeRun::Run run(c.channel);
        run.platform->channelName = c.name;
        HomeUI* home = run.OpenHome();
        EXPECT_EQ(extrasOf(run.platform->calls, 0), c.onShow);
        EXPECT_EQ(home->btnMoreGame->gameObject()->activeSelf(), c.moreGames);
        // Marks the end of the log, so that the next comparison sees only what Hide caused.
        const size_t before = run.platform->calls.size();
        home->Hide();
        EXPECT_EQ(extrasOf(run.platform->calls, before), c.onHide);
        if (c.moreGames) {
            home->btnMoreGame->onClick().Invoke();
            EXPECT_TRUE(run.platform->Has("OpenMoreGame"));
        }
    }
}

TEST(HomeExtras, TheSideBarButtonShowsWhereThePlatformHasOne) {
    for (bool support : {false, true}) {
        TempPrefs prefs;
        HomeRun::Run run;
        // Set before the home screen opens, because the button's visibility is checked with no
        // refresh after the opening.
        run.platform->supportSidebar = support;
        HomeUI* home = run.OpenHome();
        EXPECT_EQ(home->btnSidebar->gameObject()->activeSelf(), support);
    }
}

TEST(HomeSetUp, ResetsTheModeAsksForTheReviewAndPutsUpTheBanner) {
    TempPrefs prefs;
    HomeRun::Run run;
    // Starts from a mode other than None, without which the reset could not be noticed.
    GameData::Set(GameModelType::Blast, GameTemeType::PVP_Team);
    run.OpenHome();
    EXPECT_EQ(GameData::gameModelType, GameModelType::None);
    EXPECT_EQ(GameData::gameTemeType, GameTemeType::None);
    const std::vector<std::string>& calls = run.platform->calls;
    // Each search starts from the previous hit, so together they prove the order: review, then
    // banner, then its removal. A HideBanner logged before the banner went up does not count.
    const auto review = std::find(calls.begin(), calls.end(), "OpenReview");
    ASSERT_NE(review, calls.end());
    // The banner goes up at the end of the set-up and down again as the panel shows.
    const auto banner = std::find(review, calls.end(), "ShowBanner Bottom");
    ASSERT_NE(banner, calls.end());
    EXPECT_NE(std::find(banner, calls.end(), "HideBanner"), calls.end());
}

} // namespace
