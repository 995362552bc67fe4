/*
 * Runs the hidden fighters' paths on the game's content: the six gems, the crab on the beach and
 * the offer panel that hands a fighter over. A typical case makes its own run, prepares the save
 * data through DataMgr, opens a panel and acts on it with clicks or drag events. Frames are then
 * stepped, because panels and portraits arrive later than the call that asks for them, and the
 * result is read from both the save and the open panels. The save has to be prepared after the run
 * exists and before the panel opens.
 */
#include "offer_run.h"

#include "battle/presentation/role_spine_controller.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/event/event_manager.h"
#include "screens/flow/leisure_ui.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/hidden/hidden_role_ui.h"
#include "screens/progression/hidden/obj_gem.h"
#include "screens/progression/hidden/pang_xie.h"
#include "screens/progression/tip_box_ui.h"
#include "services/channel/app_config.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Scrapfur;
using Shots = OfferRun::Run;

namespace {

/// The gem `gemID` among the children of a panel; nullptr when it is not there.
ObjGem* GemIn(Engine::Component* panel, int gemID) {
    // The search has to reach hidden gems too: the tests fetch a gem that is already collected and
    // then check that it is not shown.
    for (ObjGem* gem : panel->gameObject()->GetComponentsInChildren<ObjGem>(true)) {
        if (ObjGem::GemIDFromName(gem->gameObject()->name()) == gemID) return gem;
    }
    return nullptr;
}

// Empty both when the box is not open and when it holds no text, so comparing with "" also passes
// if no box was ever opened.
std::string TipBoxText(Shots& run) {
    auto* box = run.ui()->GetBase<TipBoxUI>();
    return box && box->txtMessage ? box->txtMessage->text() : "";
}

} // namespace

// The gems ----------------------------------------------------------------------------------------

TEST(ThanosGems, EachGemOfTheWalletCollectsOnceAndTheSixthOpensTheOffer) {
    struct Case {
        const char* name;
        std::set<int> before; // gems already held
        int page;             // the wallet page whose gem is tapped (coin: gem 3, diamond: gem 2)
        bool offer;           // the offer opens instead of the progress message
        int count;            // gems held afterwards
    };
    // The tapped gem is left out of `before` in each row, so the count must grow by exactly one:
    // {0, 1, 4, 5} plus gem 2 gives 5, and {0, 1, 2, 4, 5} plus gem 3 gives 6, which is the full
    // set.
    const Case cases[] = {
        {"the first gem", {}, IWalletUI::kCoinPage, false, 1},
        {"a fifth", {0, 1, 4, 5}, IWalletUI::kDiamondPage, false, 5},
        {"the sixth", {0, 1, 2, 4, 5}, IWalletUI::kCoinPage, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        // Despite its name this call collects the gem. It comes before the wallet opens, so that
        // the panel is built on the gems already held.
        for (int gem : c.before) DataMgr::role().GetThanosGem(gem);
        const int gemID = c.page == IWalletUI::kCoinPage ? 3 : 2;
        CoinAndDiamondUI* wallet = run.Open<CoinAndDiamondUI>([&c](CoinAndDiamondUI* w) { w->OpenPage(c.page); });
        ASSERT_NE(wallet, nullptr);
        ObjGem* gem = GemIn(wallet, gemID);
        ASSERT_NE(gem, nullptr);
        ASSERT_TRUE(Shots::Shown(gem));
        run.Click(gem);
        // Time for the tap to take effect: the offer or the message box is looked up only after
        // these frames.
        run.frames().StepSeconds(0.5);
        EXPECT_FALSE(Shots::Shown(gem));
        EXPECT_TRUE(DataMgr::role().HasThanosGem(gemID));
        EXPECT_EQ(DataMgr::role().GetThanosGemCount(), c.count);
        // The fighter becomes obtainable with the sixth gem and not before, so the save must agree
        // with what is on screen.
        EXPECT_EQ(DataMgr::role().CanUnlockHiddenRole(ObjGem::kRoleID), c.offer);
        HiddenRoleUI* offer = run.ui()->GetBase<HiddenRoleUI>();
        EXPECT_EQ(offer != nullptr, c.offer);
        if (offer) {
            EXPECT_EQ(offer->m_HiddenRoleID, ObjGem::kRoleID);
            // An offer reached through the gems carries no success callback, unlike one opened
            // through Init with a function.
            EXPECT_FALSE(offer->m_SuccCallback);
            EXPECT_EQ(TipBoxText(run), "");
        } else {
            // The count in the message already includes the gem just tapped, so the first gem
            // reads 1/6 and not 0/6.
            EXPECT_EQ(TipBoxText(run), ObjGem::ProgressMessage(c.count, DataMgr::role().GetRoleTable(19)->Name));
        }
    }
}

// Compares the whole string, colour tags and line break included, so a change of wording or colour
// must be made here as well.
TEST(ThanosGems, TheProgressMessageNamesTheCountAndTheFighter) {
    EXPECT_EQ(ObjGem::ProgressMessage(2, "金刚猩猩"),
              "获取宝石一颗,收集进度<color=#C71585>2/6</color>\n集齐宝石解锁\"<color=#C71585>金刚猩猩</color>\"");
}

TEST(ThanosGems, AGemShowsOnlyUntilCollectedAndNeverOnTheMiniGameChannel) {
    struct Case {
        const char* name;
        const char* channel;
        bool held;
        bool shown;
    };
    const Case cases[] = {
        {"not yet found", "Pella", false, true},
        {"found in an earlier run", "Pella", true, false},
        {"the mini-game channel", "ByteDanceMiniGame", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        // Channel and gem are both set before the menu opens, since the gem's visibility is
        // checked without any later message to refresh it.
        ASSERT_TRUE(Vanta::AppConfig::SelectChannel(c.channel));
        if (c.held) DataMgr::role().GetThanosGem(1);
        LeisureUI* menu = run.Open<LeisureUI>();
        ASSERT_NE(menu, nullptr);
        ObjGem* gem = GemIn(menu, 1); // the beach's
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(Shots::Shown(gem), c.shown);
        if (!c.shown) {
            // Not there to tap: a tap at its place collects nothing.
            run.Click(gem);
            // Comparing with `held` covers both hidden rows: the collected gem stays collected,
            // and on the mini-game channel it stays uncollected.
            EXPECT_EQ(DataMgr::role().HasThanosGem(1), c.held);
        }
    }
}

TEST(ThanosGems, ANodeNotNamedForAGemIsHiddenWithOneLine) {
    // The names sit at the edges of the format: 6 is one past the last id, "ObjGem_" has no digit,
    // "ObjGem_12" would pass as gem 1 if only its first digit were read, and "Gem_1" has a valid
    // digit behind the wrong prefix.
    for (const char* name : {"ObjGem_6", "ObjGem_", "ObjGem_12", "Gem_1"})
        EXPECT_EQ(ObjGem::GemIDFromName(name), -1) << name;
    for (int id = 0; id < 6; ++id) EXPECT_EQ(ObjGem::GemIDFromName("ObjGem_" + std::to_string(id)), id);
}

// The crab ----------------------------------------------------------------------------------------

namespace {

// The leisure menu opened in a run, with its crab and the means to drag it. `crab` stays null when
// the menu did not open or has none, and the other methods dereference it unchecked, so a test
// asserts it first. It keeps a reference to the run, which must outlive it.
struct Beach {
    Shots& run;
    LeisureUI* menu = nullptr;
    PangXie* crab = nullptr;

    explicit Beach(Shots& r) : run(r) {
        menu = run.Open<LeisureUI>();
        if (!menu) return;
        // Hidden objects are included, because the crab of an owned fighter must still be found in
        // order to check that it is not shown.
        crab = menu->gameObject()->GetComponentInChildren<PangXie>(true);
        run.frames().Step(2); // the hidden fighter's portrait arrives
    }
    /// The screen point at which the crab's anchored position would be `anchored`.
    Engine::Vector2 ScreenAt(Engine::Vector2 anchored) {
        // Lets the engine do the conversion: the crab is moved to the spot, its position is read,
        // and it is put back. No frame passes in between, so the detour does not disturb a drag in
        // progress.
        Engine::RectTransform* rect = crab->gameObject()->rectTransform();
        const Engine::Vector2 was = rect->anchoredPosition();
        rect->SetAnchoredPosition(anchored);
        const Engine::Vector3 at = rect->position();
        rect->SetAnchoredPosition(was);
        return {at.x, at.y};
    }
    /// A drag of the crab through the given anchored positions, released at the last.
    void Drag(std::initializer_list<Engine::Vector2> path) {
        // Calls the crab's handlers directly instead of going through the event system. The path
        // must not be empty, as its first point is read at once. That point is used for the start
        // and again as the first move, and the event still holds the last point when the drag
        // ends.
        Engine::PointerEventData event;
        event.position = ScreenAt(*path.begin());
        crab->OnBeginDrag(event);
        for (Engine::Vector2 p : path) {
            event.position = ScreenAt(p);
            crab->OnDrag(event);
            run.frames().Step();
        }
        crab->OnEndDrag(event);
        run.frames().Step();
    }
    // A portrait without a canvas group counts as taking pointers, since nothing on it turns them
    // off.
    bool PortraitTakesPointers() {
        auto* group = crab->m_Crocodile->gameObject()->GetComponent<Engine::CanvasGroup>();
        return !group || group->blocksRaycasts();
    }
};

} // namespace

TEST(BeachCrab, OnlyAReleaseNearTheTailCatchesTheHiddenFighter) {
    struct Case {
        const char* name;
        std::initializer_list<Engine::Vector2> path;
        bool caught;
    };
    // The third row is caught although it ends at (-200, -100): reaching (55, -65) during the drag
    // is enough. Near that point, (58, -60) still catches, while 10.5 further along x, at 65.5,
    // misses.
    const Case cases[] = {
        {"released far from the tail", {{-100, -200}, {-20, -120}}, false},
        {"just outside the catch", {{-100, -200}, {55 + 10.5f, -65}}, false},
        {"passing over the tail on the way", {{-100, -200}, {55, -65}, {-200, -100}}, true},
        {"released on the tail", {{-100, -200}, {58, -60}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        Beach beach(run);
        ASSERT_NE(beach.crab, nullptr);
        ASSERT_NE(beach.crab->m_Crocodile.get(), nullptr);
        RoleSpineController* crocodile = beach.crab->m_Crocodile.get();
        // Before the drag the portrait hangs under the crab's root at its hidden place in the
        // order and lets pointers through, so it cannot be tapped early.
        EXPECT_EQ(crocodile->transform()->parent(), beach.crab->root.get());
        EXPECT_EQ(crocodile->transform()->GetSiblingIndex(), PangXie::kHiddenSibling);
        EXPECT_FALSE(beach.PortraitTakesPointers());

        beach.Drag(c.path);
        // Caught or missed, the crab ends at its home position and walks again, so these checks
        // stand outside the `caught` branch.
        const Engine::Vector2 home = beach.crab->gameObject()->rectTransform()->anchoredPosition();
        EXPECT_EQ(home.x, PangXie::kHome.x);
        EXPECT_EQ(home.y, PangXie::kHome.y);
        EXPECT_EQ(beach.crab->m_Spine->CurrentAnimation(0), PangXie::kWalkAnimation);
        EXPECT_EQ(DataMgr::role().CanUnlockHiddenRole(PangXie::kRoleID), c.caught);
        EXPECT_EQ(beach.crab->m_CanDrag, !c.caught); // a miss may try again
        EXPECT_EQ(crocodile->transform()->parent(), beach.crab->root.get());
        EXPECT_EQ(crocodile->transform()->GetSiblingIndex(),
                  c.caught ? PangXie::kCaughtSibling : PangXie::kHiddenSibling);
        EXPECT_EQ(beach.PortraitTakesPointers(), c.caught);
        // The catch only makes the portrait tappable; the offer comes from tapping it.
        if (c.caught) {
            run.Click(crocodile->btnClick.get());
            run.frames().StepSeconds(0.4);
            HiddenRoleUI* offer = run.ui()->GetBase<HiddenRoleUI>();
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->m_HiddenRoleID, PangXie::kRoleID);
        }
    }
}

TEST(BeachCrab, HeldItStopsAndTheOwnedFighterTakesTheCrabAway) {
    Shots run;
    Beach beach(run);
    ASSERT_NE(beach.crab, nullptr);
    Engine::PointerEventData event;
    event.position = beach.ScreenAt({-100, -200});
    beach.crab->OnBeginDrag(event);
    EXPECT_EQ(beach.crab->m_Spine->CurrentAnimation(0), PangXie::kStopAnimation);
    beach.crab->OnEndDrag(event);

    // The save changes first and the message follows, so that the crab finds the fighter owned
    // when it reacts. It must be gone by the time Send returns, as no frame is stepped.
    DataMgr::role().UnlockRole(PangXie::kRoleID);
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdateHiddenRole);
    EXPECT_FALSE(Shots::Shown(beach.crab));
    // Closing the menu makes the second Beach open it anew over the same save, which tests the
    // crab's set-up and not its reaction to the message.
    run.ui()->Close<LeisureUI>();
    run.frames().Step();
    // In the next run the crab is not there at all.
    Beach again(run);
    ASSERT_NE(again.crab, nullptr);
    EXPECT_FALSE(Shots::Shown(again.crab));
    // For an owned fighter the portrait is not loaded at all, even after the two frames in which
    // it would arrive.
    EXPECT_EQ(again.crab->m_Crocodile.get(), nullptr);
}

// The offer panel ----------------------------------------------------------------------------------

TEST(HiddenRoleOffer, TheVideoGivesTheFighterOnceAndClosingKeepsItObtainable) {
    struct Case {
        const char* name;
        const char* press; // "video", "video twice", "cancel", "no video"
        bool owned;
        int callbacks;
    };
    const Case cases[] = {
        {"the video", "video", true, 1},
        {"pressed twice", "video twice", true, 1},
        {"cancelled", "cancel", false, 0},
        {"no video ready", "no video", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shots run;
        const std::string press = c.press;
        if (press == "no video") run.Videos(Vanta::DemoVideoMode::Unavailable);
        // Makes the fighter obtainable up front, which is why he still is after a cancel or a
        // missing video.
        DataMgr::role().SetHiddenRoleStatus(18);
        int updates = 0;
        int succeeded = 0;
        // Registered after the status is set, so the count covers only messages sent from here on.
        VantaFramework::Korvo::Event()->Register(
            VantaFramework::MessageName::UpdateHiddenRole,
            VantaFramework::Listener([&updates](const VantaFramework::MessageData*) { ++updates; }));
        HiddenRoleUI* offer =
            run.Open<HiddenRoleUI>([&succeeded](HiddenRoleUI* p) { p->Init(18, [&succeeded] { ++succeeded; }); });
        ASSERT_NE(offer, nullptr);
        run.frames().Step(2);
        ASSERT_NE(offer->trsHiddenRoleRoot->childCount(), 0); // the portrait
        if (press == "cancel") {
            run.Click(offer->btnCancel.get());
        } else {
            run.Click(offer->btnGetHiddenRoleByAD.get());
            // The second press comes with no frame in between, and the reward and the callback
            // must still happen once.
            if (press == "video twice") run.Click(offer->btnGetHiddenRoleByAD.get());
        }
        if (press == "no video") {
            EXPECT_EQ(run.Tip(), "暂无广告");
        }
        // Called in every case, also after a cancel or with no video ready, where it must not give
        // the fighter.
        run.WatchVideo();
        run.frames().StepSeconds(0.5);
        EXPECT_EQ(DataMgr::role().HasRole(18), c.owned);
        EXPECT_TRUE(DataMgr::role().CanUnlockHiddenRole(18));
        EXPECT_EQ(succeeded, c.callbacks);
        if (c.owned) {
            EXPECT_EQ(DataMgr::role().CurrentSelectRoleID(), 18);
        }
        // Without a video, neither the panel's state nor the number of messages is checked.
        if (press != "no video") {
            EXPECT_FALSE(run.IsOpen<HiddenRoleUI>());
            EXPECT_EQ(updates, c.owned ? 2 : 1); // on the unlock and again when it has gone
        }
    }
}

TEST(HiddenRoleOffer, ElevenQuickTapsOnFighter20OpenTheRealOffer) {
    // One tap below the threshold and one at it, each in its own run so that no taps carry over.
    for (int taps : {10, 11}) {
        SCOPED_TRACE(taps);
        Shots run;
        const Table::RoleTable* role = DataMgr::role().GetRoleTable(20);
        ASSERT_NE(role, nullptr);
        RoleSpineController* portrait = nullptr;
        VantaFramework::Korvo::Asset()->LoadTemplateAsync(
            "RoleSpine/RoleSpine_" + role->Res, run.ui()->LayerRoot(VantaFramework::UILayer::Middle),
            [&portrait](Engine::GameObject* go) { portrait = go ? go->GetComponent<RoleSpineController>() : nullptr; });
        run.frames().Step(2);
        ASSERT_NE(portrait, nullptr);
        for (int i = 0; i < taps; ++i) {
            // The gap keeps the taps quick enough to count together: eleven of them span 10 x 0.2
            // = 2 seconds from first to last.
            run.frames().StepSeconds(0.2);
            run.Click(portrait->btnClick.get());
        }
        run.frames().StepSeconds(0.4);
        HiddenRoleUI* offer = run.ui()->GetBase<HiddenRoleUI>();
        EXPECT_EQ(offer != nullptr, taps == 11);
        EXPECT_EQ(DataMgr::role().CanUnlockHiddenRole(20), taps == 11);
        if (offer) {
            EXPECT_EQ(offer->m_HiddenRoleID, 20);
        }
    }
}
