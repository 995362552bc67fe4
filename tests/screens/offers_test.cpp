/*
 * Drives the gold gun, limited fighter and pre-match fighter offers as a player would: a panel is
 * opened, a button clicked, a demo video waited out, and then both the panel and the save behind
 * DataMgr are checked. Table cases build their own OfferRun::Run, so what one case owns, raises or
 * takes does not reach the next. Rewards arrive only after the click and the wait, so the order of
 * click, WatchVideo and check matters. Panels may close themselves or be replaced by a restart, so
 * their pointers are fetched again after either.
 */
#include "offer_run.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/today.h"
#include "data/tables/constants.h"
#include "data/tables/operation_mgr.h"
#include "engine/asset/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/panel_classes.h"
#include "screens/flow/mode_entry.h"
#include "screens/progression/offers/gold_weapon_ui.h"
#include "screens/progression/offers/limited_role_ui.h"
#include "screens/progression/offers/recommend_role_ui.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Scrapfur;
using Testing::UtcMillis;

namespace {

using Shots = OfferRun::Run;

/// Every fighter of the shop sold for diamonds.
std::vector<int> DiamondRoles() {
    // The IDs keep the order of the role table, which lets a caller leave the first few unowned by
    // taking a range from the front.
    std::vector<int> ids;
    for (const Table::RoleTable* role : DataMgr::role().GetAllRoleTable()) {
        if (role->Unlock == Table::UnlockType::Diamond) ids.push_back(role->ID);
    }
    return ids;
}

// The set names the fighters to leave unowned, so an empty set unlocks them all and leaves the
// offers nothing to show.
void OwnEveryDiamondRoleBut(std::set<int> kept) {
    for (int id : DiamondRoles()) {
        if (!kept.contains(id)) DataMgr::role().UnlockRole(id);
    }
}

int OwnedLevel(int weaponID) { return DataMgr::weapon().GetSaveWeaponTable(weaponID).lv; }

} // namespace

// The gold gun ----------------------------------------------------------------------------------

TEST(GoldWeaponOffer, TheFaceFollowsTheGunsAndTheDay) {
    struct Case {
        const char* name;
        std::vector<int> levels; // of guns 1, 2, …, all owned
        int takenDaysAgo;        // when the offer was last used; no value: never
        bool offered;
    };
    // A marker rather than a number of days: the case then skips writing a day, and the save keeps
    // its initial value.
    const int never = 1000000;
    // The last three cases fix the comparison. A stored day equal to today or later than it blocks
    // the offer, and only an earlier one frees it; -1 days ago stores Today() + 1, which a plain
    // "not today" check would wrongly let through.
    const Case cases[] = {
        {"a fresh save", {1}, never, true},
        {"every owned gun at the top", {5, 5}, never, false},
        {"one of them below it", {5, 4}, never, true},
        {"taken today", {1}, 0, false},
        {"taken yesterday", {1}, 1, true},
        {"taken on a day the clock went back from", {1}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        SaveWeapon& weapons = DataMgr::weapon();
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            weapons.UnlockWeapon(id);
            // The call takes the levels to add, not the level to reach, so the present level is
            // subtracted after the unlock. A gun standing at 1 that should reach 5 gets 4.
            weapons.UpgradeWeapon(id, c.levels[i] - OwnedLevel(id));
        }
        if (c.takenDaysAgo != never) weapons.SetLastRefreshGoldWeaponDay(Today() - c.takenDaysAgo);
        GoldWeaponUI* panel = run.Open<GoldWeaponUI>();
        ASSERT_NE(panel, nullptr);
        // The button and the effect appear together and the tip takes their place, so exactly one
        // of the two faces is on show.
        EXPECT_EQ(Shots::Shown(panel->btnFullLevel.get()), c.offered);
        EXPECT_EQ(Shots::Shown(panel->vfx.get()), c.offered);
        EXPECT_EQ(Shots::Shown(panel->objTip.get()), !c.offered);
        if (c.offered) {
            // Which gun is picked is left open; it must only have room to rise.
            EXPECT_EQ(OwnedLevel(panel->m_WeaponID) < Constants::MaxWeaponLevel, true);
            run.frames().Step(2);
            ASSERT_NE(panel->imgWeapon2->sprite(), nullptr);
            // The key pads the gun's number to two digits, so gun 1 expects "GunIcon/gun01_1".
            EXPECT_EQ(panel->imgWeapon2->sprite()->key(), fmt::format("GunIcon/gun{:02d}_1", panel->m_WeaponID));
        }
    }
}

TEST(GoldWeaponOffer, AWatchedVideoRaisesTheGunOnceAndUsesUpTheDay) {
    Shots run;
    const int day = Today();
    GoldWeaponUI* panel = run.Open<GoldWeaponUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_WeaponID, 1); // the only gun of a fresh save
    run.Click(panel->btnFullLevel.get());
    run.Click(panel->btnFullLevel.get()); // a second press asks again; one video pays
    // The wait is 1.3 seconds, the one-second video plus a margin for the frame that pays.
    run.WatchVideo();
    EXPECT_EQ(OwnedLevel(1), Constants::MaxWeaponLevel);
    EXPECT_EQ(DataMgr::weapon().LastRefreshGoldWeaponDay(), day);
    // The level cannot show a double payment, since it stops at the top either way; the completion
    // count can.
    EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(GoldWeaponUI::kGoldGunActivity), 1);
    EXPECT_EQ(run.Tip(), GoldWeaponUI::kFullLevelTip);
    run.frames().StepSeconds(0.5);
    EXPECT_FALSE(run.IsOpen<GoldWeaponUI>());

    // Opened again the same day, and after a restart the same day: nothing on offer.
    panel = run.Open<GoldWeaponUI>();
    // The first panel has closed, so the pointer is taken anew. The stored day now equals today,
    // which alone is enough to withdraw the offer.
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shots::Shown(panel->objTip.get()));
    EXPECT_FALSE(Shots::Shown(panel->btnFullLevel.get()));
}

TEST(GoldWeaponOffer, NothingIsPaidWithoutAWatchedVideoOrTwiceForADoubledAnswer) {
    struct Case {
        const char* name;
        Vanta::DemoVideoMode mode;
        bool twiceSdk;
        // Zero means the level must stay as it was before the click, not that the gun is at level
        // zero.
        int level;
        int count;
        // An empty text means the tip is not checked, not that no tip may appear.
        const char* tip;
    };
    const Case cases[] = {
        {"no video", Vanta::DemoVideoMode::Unavailable, false, 0, 0, "暂无广告"},
        {"closed early", Vanta::DemoVideoMode::AlwaysFail, false, 0, 0, ""},
        {"a channel that answers twice", Vanta::DemoVideoMode::Available, true, Constants::MaxWeaponLevel, 1,
         GoldWeaponUI::kFullLevelTip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        // Building the run writes a fresh set of demo settings, so the mode has to be chosen
        // afterwards; a Restart would put the default back.
        run.Videos(c.mode);
        if (c.twiceSdk) run.InstallSdk(std::make_unique<OfferRun::TwiceSuccessSdk>());
        const int before = OwnedLevel(1);
        GoldWeaponUI* panel = run.Open<GoldWeaponUI>();
        ASSERT_NE(panel, nullptr);
        run.Click(panel->btnFullLevel.get());
        // The tip is read before the wait: with no video there is nothing to wait for, and the
        // doubled channel answers from inside ShowVideo itself.
        if (c.tip[0]) {
            EXPECT_EQ(run.Tip(), c.tip);
        }
        run.WatchVideo();
        EXPECT_EQ(OwnedLevel(1), c.level ? c.level : before);
        EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(GoldWeaponUI::kGoldGunActivity), c.count);
        // Without a payment the day stays at -1, the value of an offer never used, so the player
        // can still try again today.
        EXPECT_EQ(DataMgr::weapon().LastRefreshGoldWeaponDay(), c.count ? Today() : -1);
    }
}

TEST(GoldWeaponOffer, AGunSoldOrRaisedWhileTheVideoPlaysIsLeftAlone) {
    Shots run;
    DataMgr::weapon().UnlockWeapon(3);
    GoldWeaponUI* panel = run.Open<GoldWeaponUI>();
    ASSERT_NE(panel, nullptr);
    // Two guns are owned here, so the panel is asked which one it offers instead of assuming gun
    // 1.
    const int offered = panel->m_WeaponID;
    run.Click(panel->btnFullLevel.get());
    // The click has moved time on by a single frame, so this lands while the one-second video is
    // still running and the reward finds the gun already at the top.
    DataMgr::weapon().UpgradeWeaponToMax(offered); // raised in the shop meanwhile
    run.WatchVideo();
    EXPECT_EQ(run.Tip(), GoldWeaponUI::kFullLevelTip); // the tip and the close still come
    EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(GoldWeaponUI::kGoldGunActivity), 0);
    EXPECT_EQ(DataMgr::weapon().LastRefreshGoldWeaponDay(), -1); // the day is still open
    run.frames().StepSeconds(0.5);
    EXPECT_FALSE(run.IsOpen<GoldWeaponUI>());
}

TEST(GoldWeaponOffer, TheDayRulesAcrossRestarts) {
    struct Case {
        const char* name;
        std::int64_t taken;
        std::int64_t reopened;
        bool offered;
    };
    // The stored day must grow across years. Counted by day of the year, 31 December 2026 would be
    // 365 and 1 January 2027 would be 1, which would refuse the offer over the new year and grant
    // it when the clock goes back.
    const Case cases[] = {
        {"later the same day", UtcMillis(2026, 12, 31, 9), UtcMillis(2026, 12, 31, 23), false},
        {"over the turn of the year", UtcMillis(2026, 12, 31, 23), UtcMillis(2027, 1, 1, 0), true},
        {"the same date a year on", UtcMillis(2026, 3, 5), UtcMillis(2027, 3, 5), true},
        {"the clock set back a day", UtcMillis(2026, 3, 5), UtcMillis(2026, 3, 4), false},
        {"the clock set back over the new year", UtcMillis(2027, 1, 1, 1), UtcMillis(2026, 12, 31, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run(c.taken);
        // A second gun keeps one below the top after the first is raised. Otherwise the reopened
        // panel would have nothing to offer whatever the day, and the day rule would go untested.
        DataMgr::weapon().UnlockWeapon(2);
        GoldWeaponUI* panel = run.Open<GoldWeaponUI>();
        ASSERT_NE(panel, nullptr);
        run.Click(panel->btnFullLevel.get());
        run.WatchVideo();
        // The day is used up only by a paid reward, so the restart proves nothing unless this one
        // was paid.
        ASSERT_EQ(DataMgr::activity().GetActivityCompleteCount(GoldWeaponUI::kGoldGunActivity), 1);

        run.Restart(c.reopened);
        panel = run.Open<GoldWeaponUI>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shots::Shown(panel->btnFullLevel.get()), c.offered);
        // The panel holds -1 as its gun when it has none to offer.
        EXPECT_EQ(panel->m_WeaponID != -1, c.offered);
    }
}

// The limited offer -----------------------------------------------------------------------------

TEST(LimitedRoleOffer, TheCountDownRunsOnlyWhileOpenAndSurvivesARestart) {
    Shots run(UtcMillis(2026, 3, 5, 10));
    LimitedRoleUI* panel = run.Open<LimitedRoleUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtCountDown->text(), "23:59:59");
    // The extra 0.05 seconds puts the reading just past the fifth tick instead of on its edge.
    run.frames().StepSeconds(5.05);
    EXPECT_EQ(panel->txtCountDown->text(), "23:59:54");
    panel->OnBtnClose();
    run.frames().StepSeconds(30); // closed: the time stands
    // 86394 seconds is 23:59:54, the same time the panel showed last: 82800 + 3540 + 54.
    EXPECT_EQ(DataMgr::role().LimitedRoleRemainTime(), 86394);

    // Three hours with the game closed change nothing: the offer counts time on show only.
    run.Restart(UtcMillis(2026, 3, 5, 13));
    EXPECT_EQ(DataMgr::role().LimitedRoleRemainTime(), 86394);
    panel = run.Open<LimitedRoleUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtCountDown->text(), "23:59:54");
    run.frames().StepSeconds(2.05);
    EXPECT_EQ(panel->txtCountDown->text(), "23:59:52");
}

TEST(LimitedRoleOffer, TheCountDownStopsAtZeroAndChangesNothingElse) {
    Shots run;
    DataMgr::role().SetLimitedRoleRemainTime(2);
    LimitedRoleUI* panel = run.Open<LimitedRoleUI>();
    ASSERT_NE(panel, nullptr);
    // Six seconds run well past the two that are left, so a count-down that did not stop would go
    // below zero.
    run.frames().StepSeconds(6);
    EXPECT_EQ(panel->txtCountDown->text(), "00:00:00");
    EXPECT_EQ(DataMgr::role().LimitedRoleRemainTime(), 0);
    // Running out of time does not withdraw the fighters; each slot can still be taken.
    for (int i = 0; i < LimitedRoleUI::kSlots; ++i) EXPECT_TRUE(Shots::Shown(panel->btnReceives[i].get()));
}

TEST(LimitedRoleOffer, ATakenFighterIsOwnedEquippedAndItsSlotDrawnAgain) {
    Shots run;
    LimitedRoleUI* panel = run.Open<LimitedRoleUI>();
    ASSERT_NE(panel, nullptr);
    // A copy, so the draw that follows the reward cannot change what the slots are compared with.
    const std::vector<std::int32_t> before = panel->m_LimitedRoleList;
    const int taken = before[1];
    ASSERT_NE(taken, -1);
    run.Click(panel->btnReceives[1].get());
    run.WatchVideo();
    EXPECT_TRUE(DataMgr::role().HasRole(taken));
    EXPECT_EQ(DataMgr::role().CurrentSelectRoleID(), taken);
    EXPECT_EQ(run.Tip(), LimitedRoleUI::kUnlockedTip);
    const std::vector<std::int32_t> after = DataMgr::role().GetLimitedRoleList();
    // Only the taken slot is drawn again; its neighbours keep their fighters.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_NE(after[1], taken);
    EXPECT_NE(after[1], -1);
    EXPECT_FALSE(DataMgr::role().HasRole(after[1]));
    run.frames().Step(2);
    // The map is keyed by slot, not by fighter ID. The check comes first because indexing a
    // missing key would insert an empty entry.
    ASSERT_TRUE(panel->m_RoleSpineDic.contains(1));
    EXPECT_EQ(panel->m_RoleSpineDic[1]->m_RoleID, after[1]); // the new fighter shows at once
    EXPECT_EQ(panel->m_RoleSpineDic[1]->transform()->parent(), panel->trsRoleRoots[1].get());
}

TEST(LimitedRoleOffer, WhenFightersRunOut) {
    struct Case {
        const char* name;
        int left;       // diamond fighters not owned
        bool takeOne;   // take slot 0 by video
        int slotsShown; // afterwards
        bool stillOpen;
    };
    const Case cases[] = {
        {"two left: the third slot stays empty", 2, false, 2, true},
        {"the last one taken: the panel goes", 1, true, 0, false},
        {"none left: the panel goes at once", 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        std::vector<int> diamond = DiamondRoles();
        ASSERT_GE(diamond.size(), 3u);
        // The first `left` fighters stay unowned. The size check above keeps this range inside the
        // list.
        OwnEveryDiamondRoleBut(std::set<int>(diamond.begin(), diamond.begin() + c.left));
        run.ui()->Open<LimitedRoleUI>();
        run.frames().StepSeconds(0.4);
        LimitedRoleUI* panel = run.ui()->GetBase<LimitedRoleUI>();
        if (c.takeOne) {
            ASSERT_NE(panel, nullptr);
            // The last fighter's slot is searched for, not assumed. The search has no end of its
            // own and relies on a slot being on offer, which one unowned fighter provides.
            int slot = 0;
            while (!panel->SlotOnOffer(slot)) ++slot;
            run.Click(panel->btnReceives[slot].get());
            run.WatchVideo();
        }
        run.frames().StepSeconds(0.5);
        // The panel may have closed itself by now, so the earlier pointer must not be used again.
        panel = run.ui()->GetBase<LimitedRoleUI>();
        EXPECT_EQ(panel != nullptr, c.stillOpen);
        if (panel) {
            int shown = 0;
            // Each shown slot adds one, so two fighters left must give 2 out of the three slots.
            for (int i = 0; i < LimitedRoleUI::kSlots; ++i) shown += Shots::Shown(panel->objCharacters[i].get());
            EXPECT_EQ(shown, c.slotsShown);
        }
    }
}

TEST(LimitedRoleOffer, AFighterBoughtElsewhereSinceItWasDrawnIsReplaced) {
    Shots run;
    // The slots are already drawn before any panel opens, so a fighter can be bought between the
    // draw and the opening.
    const std::vector<std::int32_t> drawn = DataMgr::role().GetLimitedRoleList();
    DataMgr::role().UnlockRole(drawn[2]); // bought in the shop
    LimitedRoleUI* panel = run.Open<LimitedRoleUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->m_LimitedRoleList[2], drawn[2]);
    EXPECT_FALSE(DataMgr::role().HasRole(panel->m_LimitedRoleList[2]));
    EXPECT_EQ(DataMgr::role().GetLimitedRoleList()[2], panel->m_LimitedRoleList[2]); // saved
}

TEST(LimitedRoleOffer, TheRemoteSwitchHidesEveryVideoIcon) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        Shots run;
        OperationMgr::rc_show_ad_icon = show;
        LimitedRoleUI* panel = run.Open<LimitedRoleUI>();
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < LimitedRoleUI::kSlots; ++i) EXPECT_EQ(Shots::Shown(panel->objAdIcons[i].get()), show);
        // The switch is static and outlives the run, so it is put back for the tests that follow.
        OperationMgr::rc_show_ad_icon = true;
    }
}

// The fighter before a match ----------------------------------------------------------------------

TEST(RecommendRoleOffer, EveryWayOutGoesOnToTheMatchOnce) {
    struct Case {
        const char* name;
        const char* press; // "close", "normal", "video", "video twice"
        bool unlocked;
    };
    const Case cases[] = {
        {"the cross", "close", false},
        {"straight to the match", "normal", false},
        {"the video", "video", true},
        {"the video pressed twice", "video twice", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        int continued = 0;
        // The continuation is handed over through the opening callback and counts its calls, so
        // both a match that never starts and one started twice show up.
        RecommendRoleUI* panel = run.Open<RecommendRoleUI>(
            [&continued](RecommendRoleUI* offer) { offer->Init([&continued] { ++continued; }); });
        ASSERT_NE(panel, nullptr);
        const int offered = panel->_recommendRoleID;
        ASSERT_NE(offered, -1);
        const Table::RoleTable* role = DataMgr::role().GetRoleTable(offered);
        ASSERT_NE(role, nullptr);
        EXPECT_EQ(role->Unlock, Table::UnlockType::Diamond);
        EXPECT_FALSE(DataMgr::role().HasRole(offered));
        const std::string press = c.press;
        if (press == "close") run.Click(panel->btnClose.get());
        if (press == "normal") run.Click(panel->btnNormalGame.get());
        if (press.starts_with("video")) run.Click(panel->btnGetRecommendRoleByAD.get());
        if (press == "video twice") run.Click(panel->btnGetRecommendRoleByAD.get());
        EXPECT_EQ(continued, 0); // not before the popup has gone or the video has ended
        // The same wait serves the cross and the plain button, giving the popup time to go before
        // the count is read.
        run.WatchVideo();
        EXPECT_EQ(continued, 1);
        if (!press.starts_with("video")) {
            EXPECT_FALSE(Shots::Shown(panel));
        }
        EXPECT_EQ(DataMgr::role().HasRole(offered), c.unlocked);
        // Comparing the two truth values checks both directions: a watched video selects the
        // fighter, and any other way out must not.
        EXPECT_EQ(DataMgr::role().CurrentSelectRoleID() == offered, c.unlocked);
    }
}

TEST(RecommendRoleOffer, WithNoFighterToOfferTheMatchGoesAheadAtOnce) {
    Shots run;
    OwnEveryDiamondRoleBut({});
    int continued = 0;
    run.ui()->Open<RecommendRoleUI>(
        [&continued](RecommendRoleUI* offer) { offer->Init([&continued] { ++continued; }); });
    // Nothing is pressed here: Init itself has to run the continuation when no fighter is left.
    run.frames().Step(2);
    EXPECT_EQ(continued, 1);
    run.frames().StepSeconds(0.5);
    // Shown accepts null, so this holds whether the panel has been closed or merely hidden.
    EXPECT_FALSE(Shots::Shown(run.ui()->GetBase<RecommendRoleUI>()));
}

TEST(RecommendRoleOffer, TheModeMenusReachItThroughTheirSeam) {
    for (bool nothingToOffer : {false, true}) {
        SCOPED_TRACE(nothingToOffer ? "every diamond fighter owned" : "a fresh save");
        Shots run;
        if (nothingToOffer) OwnEveryDiamondRoleBut({});
        // The panel is named by a string here, so this also covers the mode menus' way of finding
        // it and of going on to the match.
        ModeEntry::EnterGame(6, "RecommendRoleUI", "LeisureUI_BtnCaptureFlag", false);
        run.frames().StepSeconds(0.5);
        RecommendRoleUI* panel = run.ui()->GetBase<RecommendRoleUI>();
        // With nothing to offer the panel may already be gone, so it is neither required nor
        // pressed; the match must open by itself.
        if (!nothingToOffer) {
            ASSERT_NE(panel, nullptr);
            run.Click(panel->btnNormalGame.get());
        }
        run.frames().StepSeconds(0.6);
        EXPECT_FALSE(run.IsOpen<RecommendRoleUI>());
        EXPECT_NE(run.ui()->GetBase("MatchUI"), nullptr);
    }
}
