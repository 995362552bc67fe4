/*
 * Tests the talent and rank panels against the save behind them: what may be unlocked or
 * collected, what it costs or pays, and how the panel shows it. The tests set up the save first,
 * then open the panel, since it draws its starting state from the save. They act by calling the
 * panel's handlers or by feeding pointer events, and compare widgets, tips and save values
 * afterwards. Links, tips and coin flights run over time, so the world must be stepped before
 * their results can be read.
 */
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "screens/progression/intensify_ui.h"
#include "screens/progression/rank_ui.h"
#include "screens/progression/tips_ui.h"
#include "screens/screens.h"
#include "services/analytics/analytics_file.h"
#include "support/save_run.h"
#include "support/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

using namespace Scrapfur;
using Engine::Transform;

namespace {

/// A run over a fresh save with the screens registered, the panels opened the way the home
/// screen opens them.
class ProgressionPanels : public ::testing::Test {
protected:
    ProgressionPanels() {
        run.Start();
        Content::RegisterAll(Engine::AssetCatalog::Of(run.world().world()));
        RegisterScreens(run.world().world());
    }
    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }
    template <class T>
    T* Open() {
        // The panel is looked up after two frames, which give it time to load. The result is null
        // if it did not open, so callers assert on it before use.
        ui()->Open<T>();
        run.world().Step(2);
        return ui()->GetBase<T>();
    }
    /// The text of the tip on screen (empty when none), then waits for it to go away.
    std::string TakeTip() {
        // One frame lets the tip arrive. The 1.5 seconds afterwards outlast a tip's life of about
        // a second, which matters because a new tip is dropped while an old one still shows:
        // without the wait, the next TakeTip could miss its message.
        run.world().Step();
        TipsUI* tips = ui()->GetBase<TipsUI>();
        std::string text = tips && tips->txtContent ? tips->txtContent->text() : "";
        run.world().StepSeconds(1.5);
        return text;
    }
    // Looks at the object's own active flag, not its parents', so a child of a hidden window can
    // still count as shown. Null counts as not shown.
    static bool Shown(const Transform* t) { return t && t->gameObject()->activeSelf(); }
    static bool Shown(const Engine::Component* c) { return c && Shown(c->transform()); }

    Testing::SaveRun run;
};

// Talent ids run from 1 and icons from 0, so both helpers subtract one. A node has two separate
// signs: the mark, its icon's first child, means unlocked, while a white tint instead of grey
// means it is unlocked or can be reached from an unlocked node.
class Talents : public ProgressionPanels {
protected:
    bool Marked(IntensifyUI* panel, int talentID) { return Shown(panel->icons[talentID - 1]->GetChild(0)); }
    bool FullColour(IntensifyUI* panel, int talentID) {
        return panel->icons[talentID - 1]->gameObject()->GetComponent<Engine::Image>()->color() ==
               Engine::Color::white();
    }
};

} // namespace

// Walks a table of saves and clicks. A node that is already unlocked or whose prerequisite is
// locked opens nothing; a reachable one opens the question when the points cover its cost and the
// "goto" version when they do not. Talent 4 shows the boundary: it costs 2, so with 1 and 2
// unlocked, 1 point gives "goto" and 2 points give "ask".
TEST_F(Talents, AClickOpensTheUnlockQuestionOnlyForAReachableNodeWithEnoughPoints) {
    struct Case {
        std::initializer_list<int> unlocked;
        int points; // left to spend
        int talent;
        const char* opens; // "ask", "goto" or nothing
    };
    const Case cases[] = {
        {{}, 1, 1, "ask"},                                  // the root needs nothing but its point
        {{}, 0, 1, "goto"},                                 // reachable, too poor
        {{}, 5, 2, nullptr},                                // its prerequisite is locked
        {{1}, 1, 2, "ask"},        {{1}, 5, 1, nullptr},    // already unlocked
        {{1, 2}, 1, 4, "goto"},                             // costs 2
        {{1, 2}, 2, 4, "ask"},     {{1, 3}, 9, 4, nullptr}, // 4 hangs off 2, not 3
        {{1, 3, 6}, 3, 10, "ask"},
    };
    for (const Case& c : cases) {
        SaveTalent& talent = DataMgr::talent();
        talent.ResetTalent();
        talent.AddTalent(20);
        for (int id : c.unlocked) talent.UnlockTalent(id);
        // Set last, so the case starts with exactly this many points whatever the reset, the 20
        // added points and the unlocks did to the balance.
        talent.SetAvailableTalent(c.points);
        IntensifyUI* panel = Open<IntensifyUI>();
        ASSERT_NE(panel, nullptr);
        panel->OnClickTalent(c.talent);
        // The window is shared by both versions and told apart by its title. A window with neither
        // title gives "?", which matches no expected value and so fails.
        const std::string opened = !Shown(panel->tipsWnd.get())     ? ""
                                   : Shown(panel->imgTitle_1.get()) ? "ask"
                                   : Shown(panel->imgTitle_2.get()) ? "goto"
                                                                    : "?";
        EXPECT_EQ(opened, c.opens ? c.opens : "") << "talent " << c.talent << " with " << c.points << " points";
        if (opened == "ask") {
            // The button has to agree with the title, and the other version's button must be
            // hidden.
            EXPECT_TRUE(Shown(panel->btnOk.get()) && !Shown(panel->btnGoto.get()));
        } else if (opened == "goto") {
            EXPECT_TRUE(Shown(panel->btnGoto.get()) && !Shown(panel->btnOk.get()));
        }
        // The panel is closed and a frame passes before the next case, so that case's Open starts
        // from its own save rather than a panel still showing this one.
        panel->Close();
        run.world().Step();
    }
}

// Follows four points through two unlocks: talent 1 costs one and leaves 3, talent 2 costs one and
// leaves 2. The save changes at once, but a node with a link is marked only after the link's dots
// have appeared.
TEST_F(Talents, UnlockingSpendsThePointsAndLightsTheNodeAfterItsLink) {
    Engine::LogCapture log;
    DataMgr::talent().AddTalent(4);
    IntensifyUI* panel = Open<IntensifyUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtAvailableTalentPoint->text(), "4");
    EXPECT_EQ(panel->icons[0]->Find("Text")->gameObject()->GetComponent<Engine::Text>()->text(), "生命强化");
    EXPECT_FALSE(FullColour(panel, 2)); // grey until its root is unlocked

    // The click picks the talent and OnBtnOk unlocks the picked one, so the two calls belong
    // together in this order.
    panel->OnClickTalent(1);
    panel->OnBtnOk();
    EXPECT_TRUE(Marked(panel, 1)); // the root lights at once: it has no link
    EXPECT_FALSE(Shown(panel->tipsWnd.get()));
    EXPECT_EQ(panel->txtAvailableTalentPoint->text(), "3");
    EXPECT_TRUE(FullColour(panel, 2) && FullColour(panel, 3));
    // Talent 4 hangs off 2, which is still locked, so unlocking the root does not reach it.
    EXPECT_FALSE(FullColour(panel, 4));

    panel->OnClickTalent(2);
    panel->OnBtnOk();
    EXPECT_EQ(DataMgr::talent().AvailableTalent(), 2);
    EXPECT_TRUE(DataMgr::talent().HasTalent(2));
    EXPECT_FALSE(Marked(panel, 2)); // the dots come first
    // The root has no link, so the groups start at talent 2: the link into talent n is
    // pointGroups[n - 2].
    Transform* link = panel->pointGroups[0].get();
    EXPECT_TRUE(Shown(link));
    // The dots appear one per kDotSeconds; the extra interval leaves room for the mark that
    // follows the last dot.
    run.world().StepSeconds(IntensifyUI::kDotSeconds * (link->childCount() + 1));
    EXPECT_TRUE(Marked(panel, 2));
    for (Transform* dot : link->children()) EXPECT_TRUE(Shown(dot));
    EXPECT_TRUE(FullColour(panel, 4) && FullColour(panel, 5));
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

// Opens the panel on a tree that was unlocked beforehand. With 1, 3 and 6 unlocked, nodes 2, 9 and
// 10 are reachable and so in full colour but unmarked, while 4 stays grey because it needs 2.
TEST_F(Talents, TheSavedTreeIsDrawnWhenThePanelOpens) {
    SaveTalent& talent = DataMgr::talent();
    talent.AddTalent(10);
    for (int id : {1, 3, 6}) talent.UnlockTalent(id);
    IntensifyUI* panel = Open<IntensifyUI>();
    ASSERT_NE(panel, nullptr);
    run.world().Step(60); // one dot a frame
    for (int id : {1, 3, 6}) EXPECT_TRUE(Marked(panel, id)) << id;
    for (int id : {2, 4, 9}) EXPECT_FALSE(Marked(panel, id)) << id;
    // Index 1 is the link into talent 3, which is unlocked; index 0 leads to talent 2, which is
    // not, so it stays hidden.
    EXPECT_TRUE(Shown(panel->pointGroups[3 - 2].get()));
    EXPECT_FALSE(Shown(panel->pointGroups[2 - 2].get()));
    EXPECT_TRUE(FullColour(panel, 9) && FullColour(panel, 10) && FullColour(panel, 2));
    EXPECT_FALSE(FullColour(panel, 4));
}

// A reset has to undo both the save and the picture, including links still being drawn when it
// comes.
TEST_F(Talents, TheFreeResetRefundsEveryPointAndClearsTheTree) {
    SaveTalent& talent = DataMgr::talent();
    talent.AddTalent(6);
    IntensifyUI* panel = Open<IntensifyUI>();
    ASSERT_NE(panel, nullptr);
    for (int id : {1, 2, 4}) {
        panel->OnClickTalent(id);
        panel->OnBtnOk();
    }
    // Talents 1, 2 and 4 cost 1 + 1 + 2, so 2 of the 6 points remain. No frame has passed since
    // the unlocks, so the links into 2 and 4 have not finished.
    EXPECT_EQ(talent.AvailableTalent(), 2);
    // Mid-animation: the reset must stop the running link too.
    panel->OnBtnResetIntensify();
    EXPECT_EQ(TakeTip(), "重置成功");
    EXPECT_EQ(talent.AvailableTalent(), 6);
    // The total earned is unchanged by spending and by the reset; only the available share drops
    // and comes back to match it.
    EXPECT_EQ(talent.AllTalent(), 6);
    EXPECT_TRUE(talent.GetSortTalentID().empty());
    for (int id = 1; id <= 13; ++id) {
        EXPECT_FALSE(Marked(panel, id)) << id;
        // The root has no prerequisite, so it alone keeps its full colour in an empty tree.
        EXPECT_EQ(FullColour(panel, id), id == 1) << id;
    }
    for (const auto& group : panel->pointGroups)
        for (Transform* dot : group->children()) EXPECT_FALSE(Shown(dot));
}

namespace {

// The strip holds its rank items in order, so rank n is child n - 1. Collected and Bright read two
// pictures under the same button: the mark of a collected award and the glow of one that is
// waiting.
class Ranks : public ProgressionPanels {
protected:
    Transform* Button(RankUI* panel, int rankID) {
        return panel->trsRankIconRoot->GetChild(rankID - 1)->Find("btnReceiveAward");
    }
    bool Collected(RankUI* panel, int rankID) { return Shown(Button(panel, rankID)->Find("imgAwarded")); }
    bool Bright(RankUI* panel, int rankID) { return Shown(Button(panel, rankID)->Find("imgBright")); }
    /// The home screen's rule for its "BtnRank" red point.
    static bool RankRedPoint() {
        SaveMilitaryRank& rank = DataMgr::militaryRank();
        // Starts at 2 because the first rank has no award, and stops at the rank reached or at 15,
        // whichever is lower. One uncollected award in that range is enough to light the point.
        for (int level = 2; level <= 15 && level <= rank.MilitaryRankLevel(); ++level)
            if (!rank.IsReceivedMilitaryRankAward(level)) return true;
        return false;
    }
};

} // namespace

// Collects awards through the panel and checks tip, wallet, talent points and save together. Rank
// 4 is left alone on purpose of the later checks: after reopening it must still glow while 2 and 5
// show as collected.
TEST_F(Ranks, EachReachedRankPaysItsAwardOnceWithItsMessage) {
    Engine::LogCapture log;
    DataMgr::militaryRank().SetExp(35); // rank 5 reached, 6 not
    RankUI* panel = Open<RankUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(Button(panel, 1))); // the first rank never offers an award
    for (int r = 2; r <= 5; ++r) EXPECT_TRUE(Bright(panel, r)) << r;
    EXPECT_FALSE(Bright(panel, 6));

    SaveResources& wallet = DataMgr::resources();
    SaveTalent& talent = DataMgr::talent();
    // The wallet is compared with these starting amounts, so the test does not depend on what a
    // new save holds.
    const int coins = wallet.Coin(), diamonds = wallet.Diamond();
    // One rank above the one reached: the panel refuses with a tip, and neither points nor a
    // received mark may reach the save.
    panel->ReceiveAward(6);
    EXPECT_EQ(TakeTip(), "军衔等级不够.");
    EXPECT_EQ(talent.AllTalent(), 0);
    EXPECT_FALSE(DataMgr::militaryRank().IsReceivedMilitaryRankAward(6));

    panel->ReceiveAward(2); // two points and 500 coins
    EXPECT_EQ(TakeTip(), "获得天赋点:2\t获取金币:500");
    EXPECT_EQ(wallet.Coin(), coins + 500);
    panel->ReceiveAward(3); // two points and 50 diamonds
    EXPECT_EQ(TakeTip(), "获得天赋点:2\t获取钻石:50");
    EXPECT_EQ(wallet.Diamond(), diamonds + 50);
    EXPECT_FALSE(DataMgr::role().HasRole(3));
    panel->ReceiveAward(5); // two points, a fighter and 80 diamonds
    const std::string fighter = DataMgr::role().GetRoleTable(3)->Name;
    EXPECT_EQ(TakeTip(), "获得天赋点:2\t获取角色:" + fighter + "获取钻石:80");
    EXPECT_TRUE(DataMgr::role().HasRole(3));
    // Three awards of two points each, none of them spent, so the total and the available points
    // are both 6.
    EXPECT_EQ(talent.AllTalent(), 6);
    EXPECT_EQ(talent.AvailableTalent(), 6);

    // Collected for good: the mark shows and the button does nothing more.
    for (int r : {2, 3, 5}) {
        EXPECT_TRUE(Collected(panel, r) && !Bright(panel, r)) << r;
        // A collected item keeps no click listener, so a tap on its button has nothing to call.
        EXPECT_EQ(Button(panel, r)->gameObject()->GetComponent<Engine::Button>()->onClick().listenerCount(), 0);
    }
    // Calls the panel directly, past the button that no longer listens, so this checks that
    // ReceiveAward itself refuses a second payment.
    panel->ReceiveAward(2);
    EXPECT_EQ(wallet.Coin(), coins + 500);
    EXPECT_EQ(talent.AllTalent(), 6);

    // Opened again, the items come up from the save.
    panel->Close();
    run.world().Step();
    panel = Open<RankUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Collected(panel, 2) && Collected(panel, 5) && !Collected(panel, 4));
    EXPECT_TRUE(Bright(panel, 4));
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

// While coins are in flight the strip cannot be scrolled and a further award is ignored, not
// queued: rank 6 has to be asked for again after the landing. The coin counters are told once per
// flight, when it lands, even if the panel has closed by then.
TEST_F(Ranks, AFlyInHoldsTheStripAndASecondAwardUntilItLands) {
    DataMgr::militaryRank().SetExp(50);
    // Sets up the flying coins, and has to come before the award that uses them; the test asserts
    // below that the effect exists.
    ui()->InitEffect();
    RankUI* panel = Open<RankUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(ui()->CoinEffect(), nullptr);
    int coinUpdates = 0;
    // The listener writes to a local variable by reference, so it must be removed from the event
    // centre before this test returns.
    VantaFramework::Listener count([&](const VantaFramework::MessageData*) { ++coinUpdates; });
    VantaFramework::Korvo::Event()->Register(VantaFramework::MessageName::UpdateCoin, count);
    panel->ReceiveAward(4); // 800 coins fly in
    EXPECT_FALSE(panel->scrollRect->enabled());
    panel->ReceiveAward(6); // ignored while they fly
    EXPECT_FALSE(DataMgr::militaryRank().IsReceivedMilitaryRankAward(6));
    run.world().StepSeconds(3);
    // One message for the whole flight, not one per coin.
    EXPECT_EQ(coinUpdates, 1);
    EXPECT_TRUE(panel->scrollRect->enabled());
    panel->ReceiveAward(6);
    EXPECT_TRUE(DataMgr::militaryRank().IsReceivedMilitaryRankAward(6));
    // Closed before the coins land: the counters still hear of them.
    panel->Close();
    run.world().StepSeconds(3);
    EXPECT_EQ(coinUpdates, 2);
    VantaFramework::Korvo::Event()->Remove(VantaFramework::MessageName::UpdateCoin, count);
}

// Rank 2 starts at 5 exp, so 4 leaves the point dark and 5 lights it. With 420 exp the ranks up to
// 15 are open, and the point has to stay lit through 14 awards until the last is taken.
TEST_F(Ranks, TheRedPointGoesOutOnceEveryReachedAwardIsCollected) {
    struct Case {
        int exp;
        bool lit;
    };
    for (Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{420, true}}) {
        DataMgr::militaryRank().SetExp(c.exp);
        EXPECT_EQ(RankRedPoint(), c.lit) << c.exp;
    }
    RankUI* panel = Open<RankUI>();
    ASSERT_NE(panel, nullptr);
    for (int r = 2; r <= 15; ++r) {
        // Checked before rank r is collected: at r = 15 that single award is still enough to keep
        // the point lit.
        EXPECT_TRUE(RankRedPoint()) << r;
        panel->ReceiveAward(r);
        // Gives the tip, and anything else the award sets going, time to finish before the next
        // one is asked for.
        run.world().StepSeconds(3);
    }
    EXPECT_FALSE(RankRedPoint());
}

// Bar and strip share one fraction, exp over the 420 that fills the bar: 105 / 420 = 0.25. The exp
// is set before opening because the panel is expected to come up at that position already, and it
// is closed between cases so each starts from a new opening.
TEST_F(Ranks, TheBarAndTheStripOpenAtThePlayersProgress) {
    for (auto [exp, fill] : {std::pair{0, 0.0f}, std::pair{105, 0.25f}, std::pair{420, 1.0f}}) {
        DataMgr::militaryRank().SetExp(exp);
        RankUI* panel = Open<RankUI>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->imgFill->fillAmount(), fill) << exp;
        EXPECT_NEAR(panel->scrollRect->horizontalNormalizedPosition(), fill, 1e-3) << exp;
        panel->Close();
        run.world().Step();
    }
}

// Rank 5 pays a fighter and diamonds, and the two are reported as separate lines. The file is read
// right after the award with no frame in between, so the lines must be written by the time
// ReceiveAward returns.
TEST_F(Ranks, AFighterAndItsDiamondsAreReportedAsRankAwards) {
    DataMgr::militaryRank().SetExp(35);
    RankUI* panel = Open<RankUI>();
    ASSERT_NE(panel, nullptr);
    panel->ReceiveAward(5);
    const std::string fighter = DataMgr::role().GetRoleTable(3)->Name;
    const std::filesystem::path path = Vanta::AnalyticsFile::Path();
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string lines = Testing::ReadTextFile(path.string());
    // Matched as raw text, so the order of the keys and the lack of spaces count too.
    EXPECT_NE(lines.find(R"({"role_Name":")" + fighter + R"(","role_Action":"get_RankReward"})"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find(R"({"res_Type":"diamond","res_Number":80,"res_Action":"get_Rank"})"), std::string::npos)
        << lines;
}

// Goes through the event system instead of calling ReceiveAward, so it also covers the button's
// wiring and its place on screen. With 5 exp only rank 2 is reached, which leaves rank 3 as the
// locked one.
TEST_F(Ranks, ATapOnAGlowingAwardCollectsItAndATapOnALockedOneTipsTheRankIsTooLow) {
    DataMgr::militaryRank().SetExp(5);
    RankUI* panel = Open<RankUI>();
    ASSERT_NE(panel, nullptr);
    // Brings the first ranks into view. The frames that follow let the strip move before tap reads
    // the button positions.
    panel->scrollRect->SetHorizontalNormalizedPosition(0);
    run.world().Step(2);
    Engine::EventSystem& events = Engine::EventSystem::Of(run.world().world());
    // Press and release at the same point, which the event system takes as a click. The position
    // is read anew at each tap.
    auto tap = [&](int rankID) {
        const Engine::Vector3 at = Button(panel, rankID)->position();
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, {at.x, at.y}});
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, {at.x, at.y}});
    };
    tap(3);
    EXPECT_EQ(TakeTip(), "军衔等级不够.");
    tap(2);
    EXPECT_EQ(TakeTip(), "获得天赋点:2\t获取金币:500");
    EXPECT_TRUE(DataMgr::militaryRank().IsReceivedMilitaryRankAward(2));
}

// One pointer does two jobs on a node: pressing shows the description, and releasing hides it and
// counts as the click that opens the question. One point is enough here because the root costs
// one.
TEST_F(Talents, PressingANodeShowsItsDescriptionAndATapAsksToUnlockIt) {
    DataMgr::talent().AddTalent(1);
    IntensifyUI* panel = Open<IntensifyUI>();
    ASSERT_NE(panel, nullptr);
    Engine::EventSystem& events = Engine::EventSystem::Of(run.world().world());
    const Engine::Vector3 at = panel->icons[0]->position();
    events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, {at.x, at.y}});
    ASSERT_TRUE(Shown(panel->trsDesc.get()));
    EXPECT_EQ(panel->txtTalentName->text(), "生命强化");
    EXPECT_EQ(panel->txtValue->text(), "最大生命值提升10%");
    EXPECT_EQ(panel->txtTalentPoint->text(), "(强化点:1)");
    EXPECT_GT(panel->trsDesc->position().y, at.y); // above the finger
    events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, {at.x, at.y}});
    EXPECT_FALSE(Shown(panel->trsDesc.get()));
    EXPECT_TRUE(Shown(panel->tipsWnd.get()) && Shown(panel->imgTitle_1.get()));
    // The tap also records the talent that the window's confirm button will act on.
    EXPECT_EQ(panel->selectTalentID, 1);
}
