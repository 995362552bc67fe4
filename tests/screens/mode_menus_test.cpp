// The two mode menus: what each mode card sets and how many join its match, the team card and
// the players-online figures, the fighter offer before matchmaking, the explanation box and the
// cards' animations.
#include "battle/core/game_data.h"
#include "data/save/data_mgr.h"
#include "data/tables/operation_mgr.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home_run.h"
#include "screens/common/idle_bounce.h"
#include "screens/common/introduce_window.h"
#include "screens/flow/athletics_ui.h"
#include "screens/flow/leisure_ui.h"
#include "screens/flow/match_ui.h"
#include "screens/progression/offers/recommend_role_ui.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <string>

using namespace Scrapfur;

namespace {

// Opens the menu by way of the home panel's button, as a player would, so the home panel's own
// handling is part of each test that uses it. The result is null when the menu does not appear in
// time.
AthleticsUI* OpenAthletics(HomeRun::Run& run) {
    run.OpenHome()->btnAthletics->onClick().Invoke();
    run.StepUntil([&run] { return run.ui()->GetBase<AthleticsUI>() != nullptr; });
    return run.ui()->GetBase<AthleticsUI>();
}

LeisureUI* OpenLeisure(HomeRun::Run& run) {
    run.OpenHome()->btnLeisure->onClick().Invoke();
    run.StepUntil([&run] { return run.ui()->GetBase<LeisureUI>() != nullptr; });
    return run.ui()->GetBase<LeisureUI>();
}

// Steps until matchmaking or the fighter offer is up, whichever comes first, and declines the
// offer if it is there. The second wait then covers the way from the declined offer to
// matchmaking. Null means that matchmaking never came.
MatchUI* WaitForMatch(HomeRun::Run& run) {
    run.StepUntil([&run] { return run.ui()->GetBase<MatchUI>() || run.ui()->GetBase<RecommendRoleUI>(); }, 10);
    // The fighter offer on the way, when it shows: the player goes on without it.
    if (RecommendRoleUI* offer = run.ui()->GetBase<RecommendRoleUI>()) offer->btnNormalGame->onClick().Invoke();
    run.StepUntil([&run] { return run.ui()->GetBase<MatchUI>() != nullptr; }, 60);
    return run.ui()->GetBase<MatchUI>();
}

TEST(ModeMenus, EachCardSetsItsModeAndMatchesItsParticipants) {
    struct Case {
        bool leisure;
        // Pointers to members let one table name buttons of two unrelated menu classes. `leisure`
        // says which of the two is read; the other is null and must not be used.
        Engine::Ref<Engine::Button> AthleticsUI::*athletics;
        Engine::Ref<Engine::Button> LeisureUI::*leisureCard;
        GameModelType model;
        GameTemeType teme;
        int participants;
        const char* source;
    };
    // Single is the one six-player mode without teams, and Biochemical is the one with three
    // participants and the PVE theme. The Team case does not turn on rc_show_team_game, because
    // Invoke runs the card's handler without a touch on the screen.
    const Case cases[] = {
        {false, &AthleticsUI::btnSingle, nullptr, GameModelType::Single, GameTemeType::PVP_Single, 6,
         "AthleticsUI_BtnSingle"},
        {false, &AthleticsUI::btnTeam, nullptr, GameModelType::Team, GameTemeType::PVP_Team, 6, "AthleticsUI_BtnTeam"},
        {false, &AthleticsUI::btnBursh, nullptr, GameModelType::Blast, GameTemeType::PVP_Team, 6,
         "AthleticsUI_BtnBursh"},
        {true, nullptr, &LeisureUI::btnOuterSpaceModel, GameModelType::OuterSpace, GameTemeType::PVP_Team, 6,
         "LeisureUI_BtnOuterSpaceModel"},
        {true, nullptr, &LeisureUI::btnCaptureFlagModel, GameModelType::CaptureFlag, GameTemeType::PVP_Team, 6,
         "LeisureUI_BtnCaptureFlagModel"},
        {true, nullptr, &LeisureUI::btnGrenadeModel, GameModelType::Grenades, GameTemeType::PVP_Team, 6,
         "LeisureUI_BtnGrenadeModel"},
        {true, nullptr, &LeisureUI::btnBiochemicalModel, GameModelType::Biochemical, GameTemeType::PVE, 3,
         "LeisureUI_BtnBiochemicalModel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TempPrefs prefs;
        HomeRun::Run run;
        DataMgr::activity().isFirstLoginInToday = false;
        if (c.leisure) {
            LeisureUI* menu = OpenLeisure(run);
            ASSERT_NE(menu, nullptr);
            EXPECT_FALSE(run.Home()->gameObject()->activeSelf()) << "hidden under the menu";
            (menu->*c.leisureCard)->onClick().Invoke();
        } else {
            AthleticsUI* menu = OpenAthletics(run);
            ASSERT_NE(menu, nullptr);
            EXPECT_FALSE(run.Home()->gameObject()->activeSelf()) << "hidden under the menu";
            (menu->*c.athletics)->onClick().Invoke();
        }
        // The mode and theme are read straight after the click, with no step between, so the
        // card's handler itself must set them and not some later stage of matchmaking.
        EXPECT_EQ(GameData::gameModelType, c.model);
        EXPECT_EQ(GameData::gameTemeType, c.teme);
        MatchUI* match = WaitForMatch(run);
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(match->m_TargetCount, c.participants);
        EXPECT_EQ(match->m_RoleDatas.size(), static_cast<size_t>(c.participants));
        // Matchmaking closed everything else, the home panel and the menu with it.
        EXPECT_EQ(run.ui()->GetBase("HomeUI"), nullptr);
        EXPECT_EQ(run.ui()->GetBase(c.leisure ? "LeisureUI" : "AthleticsUI"), nullptr);
        // The offer's "show" must be the last report even though matchmaking has opened since. The
        // whole JSON text is compared, so the order of its keys matters as well as the source, for
        // example "AthleticsUI_BtnSingle".
        EXPECT_EQ(run.platform->UIReports().back(),
                  std::string(R"({"ui_Panel":"RecommendRoleUI","ui_Action":"show","ui_From":")") + c.source + R"("})");
    }
}

TEST(ModeMenus, TheTeamCardWaitsForTheRemoteSwitch) {
    TempPrefs prefs;
    HomeRun::Run run;
    AthleticsUI* menu = OpenAthletics(run);
    EXPECT_FALSE(menu->btnTeam->gameObject()->activeSelf());
    EXPECT_TRUE(menu->btnSingle->gameObject()->activeSelf());
    menu->btnReturn->onClick().Invoke();
    EXPECT_TRUE(run.Home()->gameObject()->activeSelf()) << "the return shows the home panel again";
    // The switch changes while the menu is hidden. Since the same menu object comes back with the
    // card visible, the menu has to look at the switch each time it is shown and not just when it
    // is created.
    OperationMgr::rc_show_team_game = true;
    run.Home()->btnAthletics->onClick().Invoke();
    ASSERT_TRUE(run.StepUntil([&run] { return run.ui()->GetBase<AthleticsUI>() != nullptr; }, 10));
    EXPECT_EQ(run.ui()->GetBase<AthleticsUI>(), menu) << "hidden, not closed: the same menu comes back";
    EXPECT_TRUE(menu->btnTeam->gameObject()->activeSelf());
}

TEST(ModeMenus, PlayersOnlineAreInRangeAndTheBadgeMarksTheBusyModes) {
    TempPrefs prefs;
    HomeRun::Run run;
    AthleticsUI* menu = OpenAthletics(run);
    // The loop below indexes both lists from 0 to 2, so their sizes have to be certain first.
    ASSERT_EQ(menu->txtCounts.size(), 3u);
    ASSERT_EQ(menu->objTips.size(), 3u);
    int badges = 0, quiet = 0;
    // Hiding and showing the menu must bring new figures. Twenty visits with three figures each
    // give 60 samples, so that numbers on both sides of kHotOnline turn up and the two counters at
    // the end are above zero.
    for (int visit = 0; visit < 20; ++visit) {
        for (size_t i = 0; i < 3; ++i) {
            const int online = std::stoi(menu->txtCounts[i]->text());
            EXPECT_GE(online, AthleticsUI::kMinOnline);
            EXPECT_LE(online, AthleticsUI::kMaxOnline);
            const bool badge = menu->objTips[i]->activeSelf();
            // The comparison is strict: a figure equal to kHotOnline carries no badge.
            EXPECT_EQ(badge, online > AthleticsUI::kHotOnline) << online;
            (badge ? badges : quiet)++;
        }
        menu->Hide();
        menu->Show();
    }
    EXPECT_GT(badges, 0);
    EXPECT_GT(quiet, 0);
}

TEST(ModeMenus, TheFighterOfferComesFirstExceptOnceForANewUser) {
    TempPrefs prefs;
    HomeRun::Run run;
    run.AddStandIn("RecommendRoleUI");
    DataMgr::activity().isFirstLoginInToday = false;
    // The steps below depend on this starting state and on each other's order. A user who is no
    // longer new, or who already owns all the normal fighters, would take another path from the
    // first click.
    ASSERT_TRUE(DataMgr::userInfo().isNewUser.Value());
    ASSERT_FALSE(DataMgr::role().HasAllNoramlRole());

    // The leisure menu does not look at the new-user flag: the offer shows and the flag stays.
    OpenLeisure(run)->btnGrenadeModel->onClick().Invoke();
    ASSERT_TRUE(run.StepUntil([&run] { return run.StandIn("RecommendRoleUI") != nullptr; }, 10));
    EXPECT_EQ(run.ui()->GetBase<MatchUI>(), nullptr);
    EXPECT_TRUE(DataMgr::userInfo().isNewUser.Value());
    run.ui()->Close("RecommendRoleUI");
    run.ui()->GetBase<LeisureUI>()->Hide();

    // A new user's first competitive match skips it, and is a new user no more.
    OpenAthletics(run)->btnSingle->onClick().Invoke();
    ASSERT_NE(WaitForMatch(run), nullptr);
    EXPECT_EQ(run.StandIn("RecommendRoleUI"), nullptr);
    // This change is what makes the next click on a competitive card behave differently, so the
    // two clicks have to stay in the same run and in this order.
    EXPECT_FALSE(DataMgr::userInfo().isNewUser.Value());

    // The next time the offer shows; matchmaking follows when it is dismissed.
    run.ui()->Close<MatchUI>();
    OpenAthletics(run)->btnBursh->onClick().Invoke();
    ASSERT_TRUE(run.StepUntil([&run] { return run.StandIn("RecommendRoleUI") != nullptr; }, 10));
    EXPECT_EQ(run.ui()->GetBase<MatchUI>(), nullptr);
    run.StandIn("RecommendRoleUI")->onClose();
    MatchUI* match = WaitForMatch(run);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->m_TargetCount, 6);
    EXPECT_EQ(run.ui()->GetBase("RecommendRoleUI"), nullptr) << "matchmaking closed the offer";
}

TEST(ModeMenus, OwningEveryNormalFighterSkipsTheOffer) {
    TempPrefs prefs;
    HomeRun::Run run;
    run.AddStandIn("RecommendRoleUI");
    DataMgr::activity().isFirstLoginInToday = false;
    // Goes through the fighter table rather than a fixed list of IDs, so added normal fighters are
    // included. Fighters of other qualities are not unlocked here, so the skip must not depend on
    // owning them.
    for (const Table::RoleTable* role : DataMgr::role().GetAllRoleTable()) {
        if (role->Quality == Table::QualityType::Normal) DataMgr::role().UnlockRole(role->ID);
    }
    ASSERT_TRUE(DataMgr::role().HasAllNoramlRole());
    OpenLeisure(run)->btnCaptureFlagModel->onClick().Invoke();
    EXPECT_NE(WaitForMatch(run), nullptr);
    EXPECT_EQ(run.StandIn("RecommendRoleUI"), nullptr);
}

TEST(LeisureMenu, EachInfoButtonExplainsItsModeInTheBox) {
    TempPrefs prefs;
    HomeRun::Run run;
    LeisureUI* menu = OpenLeisure(run);
    IntroduceWindow* box = menu->m_IntroduceWindow.get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    // Button i must open text i, so btnTips and kTips have to be kept in the same order. Each
    // round closes the box again, which makes the next round start from a hidden one.
    for (size_t i = 0; i < menu->btnTips.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(menu->btnTips[i].get(), nullptr);
        menu->btnTips[i]->onClick().Invoke();
        EXPECT_TRUE(box->gameObject()->activeSelf());
        EXPECT_EQ(box->txtIntroduce->text(), LeisureUI::kTips[i]);
        // Gives the opening animation time to finish, so that the mask and the scale are compared
        // with their final values. The box goes inactive only after its closing animation, hence
        // the same wait before that check.
        run.StepSeconds(0.4f);
        EXPECT_NEAR(box->imgMask->alpha(), IntroduceWindow::kMaskAlpha, 1e-3);
        EXPECT_NEAR(box->main->localScale().x, 1.0f, 1e-3);
        box->btnClose->onClick().Invoke();
        run.StepSeconds(0.4f);
        EXPECT_FALSE(box->gameObject()->activeSelf());
        EXPECT_EQ(GameData::gameModelType, GameModelType::None) << "an info button starts no match";
    }
}

TEST(LeisureMenu, TheCardsPopInTurnThenIdleUntilTheMenuHides) {
    TempPrefs prefs;
    HomeRun::Run run;
    LeisureUI* menu = OpenLeisure(run);
    // The cards are expected to scale evenly, so x alone stands for the size.
    auto scale = [](const Engine::Ref<Engine::Button>& card) { return card->transform()->localScale().x; };
    auto idles = [](const Engine::Ref<Engine::Button>& card) {
        return card->gameObject()->GetComponent<IdleBounce>()->enabled();
    };
    // 0.15 s in: grenades and capture the flag have started, outer space and zombies not yet.
    run.StepSeconds(0.14f);
    EXPECT_GT(scale(menu->btnGrenadeModel), 0.0f);
    EXPECT_GT(scale(menu->btnCaptureFlagModel), 0.0f);
    // An exact zero is meant: a card whose turn has not come is still fully shrunk, not merely
    // small.
    EXPECT_EQ(scale(menu->btnOuterSpaceModel), 0.0f);
    EXPECT_EQ(scale(menu->btnBiochemicalModel), 0.0f);
    EXPECT_FALSE(idles(menu->btnGrenadeModel));
    // About 0.94 s after opening, all four pops are over and the idle motion has taken over. That
    // motion keeps changing the scale, so the check allows a difference of kSwell around 1.
    run.StepSeconds(0.8f);
    for (auto* card :
         {&menu->btnOuterSpaceModel, &menu->btnCaptureFlagModel, &menu->btnGrenadeModel, &menu->btnBiochemicalModel}) {
        EXPECT_TRUE(idles(*card));
        EXPECT_NEAR(scale(*card), 1.0f, IdleBounce::kSwell + 1e-3);
    }
    // No step follows, so Hide must itself stop the idle motion and put the scale back. The
    // comparison with 1 is exact because a card left in the middle of a swell would come back at
    // the wrong size.
    menu->Hide();
    for (auto* card :
         {&menu->btnOuterSpaceModel, &menu->btnCaptureFlagModel, &menu->btnGrenadeModel, &menu->btnBiochemicalModel}) {
        EXPECT_FALSE(idles(*card));
        EXPECT_EQ(scale(*card), 1.0f) << "at rest";
    }
}

} // namespace
