// Matchmaking: the participants by grouping, the order the heads arrive in for the row and the
// two teams, the scene load after the last head, and the transition the match plays on it.
#include "battle/core/game_data.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/match/game_manager.h"
#include "drawn_head.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "home_run.h"
#include "screens/battle/panel_battle_screens.h"
#include "screens/battle/play_ui.h"
#include "screens/flow/match_screens.h"
#include "screens/flow/match_ui.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Scrapfur;

namespace {

constexpr const char* kHeadPrefix = "RoleHeadIcon/";

// The icons come back in child order, so an index into the result is a slot number. The tests use
// the same number for m_RoleDatas and for the arena's roleList, which makes the order of the
// children under "content" part of what is tested.
std::vector<Engine::Image*> Slots(Engine::Transform* layout) {
    std::vector<Engine::Image*> slots;
    Engine::Transform* content = layout->Find("content");
    for (Engine::Transform* slot : content->children())
        slots.push_back(slot->Find("imgRoleIcon")->gameObject()->GetComponent<Engine::Image>());
    return slots;
}

// A slot can hold no sprite, or one that is not a head, before its participant arrives. Searching
// backwards from position 0 can match only at the start of the key, so this is a prefix test.
bool ShowsHead(const Engine::Image* image) {
    return image->sprite() && image->sprite()->key().rfind(kHeadPrefix, 0) == 0;
}

/// Opens matchmaking for `mode` and records the slots in the order their heads arrive, until
/// every participant's head is in.
struct Matchmaking {
    // The mode is set before the panel opens, and the participant count handed to Init comes from
    // that same mode. The wait can run out, which leaves `match` null, so callers assert on it or
    // wrap it before use.
    Matchmaking(HomeRun::Run& run, GameModelType mode) : run(run) {
        GameData::SetMode(mode);
        run.ui()->Open<MatchUI>([mode](MatchUI* match) { match->Init(ParticipantCountOf(mode)); });
        run.StepUntil([&run] { return run.ui()->GetBase<MatchUI>() != nullptr; }, 10);
        match = run.ui()->GetBase<MatchUI>();
    }

    // Polls the slots while the world steps and notes a slot the first time it shows a head. Call
    // it once for each Matchmaking, since it appends to `order`, `times`, `visible` and `heads`
    // without clearing them. Two heads arriving within one step would be noted in slot order with
    // equal times.
    void RevealAll(Engine::Transform* layout) {
        std::vector<Engine::Image*> slots = Slots(layout);
        std::vector<bool> seen(slots.size(), false);
        run.StepUntil([&] {
            for (size_t i = 0; i < slots.size(); ++i) {
                if (!seen[i] && ShowsHead(slots[i])) {
                    seen[i] = true;
                    order.push_back(static_cast<int>(i));
                    times.push_back(run.world().clock().time);
                }
            }
            // The target is the participant count, not the slot count: the row has six slots, but
            // a Biochemical match fills three, and waiting for all six would not end by itself.
            return static_cast<int>(order.size()) == match->m_TargetCount;
        });
        for (Engine::Image* slot : slots) {
            // The icon is a child of its slot, so its parent is the object whose visibility
            // counts. A slot without a head gets an empty string, which keeps `heads` aligned with
            // the slot numbers.
            visible.push_back(slot->transform()->parent()->gameObject()->activeSelf());
            heads.push_back(ShowsHead(slot) ? slot->sprite()->key() : "");
        }
    }

    HomeRun::Run& run;
    MatchUI* match = nullptr;
    std::vector<int> order;
    std::vector<double> times; // game seconds of each arrival
    std::vector<bool> visible;
    std::vector<std::string> heads; // per slot, once all are in
};

/// Each revealed head is the one of the animal its participant is then drawn as in the arena.
void ExpectTheHeadsOfTheFightersThatPlay(const Matchmaking& matchmaking) {
    const GameManager* game = GameManager::Instance.get();
    ASSERT_NE(game, nullptr);
    // A failed ASSERT leaves this function but not the test that called it. The size check comes
    // before the loop so that a short list is not passed over in silence.
    ASSERT_EQ(game->roleList.size(), static_cast<size_t>(matchmaking.match->m_TargetCount));
    for (size_t i = 0; i < game->roleList.size(); ++i) {
        ASSERT_NE(game->roleList[i].get(), nullptr);
        EXPECT_EQ(matchmaking.heads.at(i), DrawnHead(*game->roleList[i])) << "slot " << i;
    }
}

TEST(MatchUI, TheRowRevealsHeadsInOrderAndLoadsTheMatchAfterTheLast) {
    struct Case {
        GameModelType mode;
        int count;
        TeamType team;
    };
    // Both modes use the single row, match1. Three participants leave slots 3 to 5 hidden, while
    // six fill the row, so the two cases cover a partly used layout and a full one.
    for (const Case& c :
         {Case{GameModelType::Biochemical, 3, TeamType::Blue}, Case{GameModelType::Single, 6, TeamType::None}}) {
        SCOPED_TRACE(std::string(NameOf(c.mode)));
        TempPrefs prefs;
        HomeRun::Run run;
        // The capture has to exist before matchmaking starts, because the progress lines checked
        // below are logged while the heads come in.
        Engine::LogCapture log;
        Matchmaking matchmaking(run, c.mode);
        MatchUI* match = matchmaking.match;
        ASSERT_NE(match, nullptr);
        EXPECT_TRUE(match->match1->gameObject()->activeSelf());
        EXPECT_FALSE(match->match2->gameObject()->activeSelf());
        matchmaking.RevealAll(match->match1.get());

        std::vector<int> inOrder(c.count);
        for (int i = 0; i < c.count; ++i) inOrder[i] = i;
        EXPECT_EQ(matchmaking.order, inOrder);
        // Starts at 1 because a pause needs two arrivals: three heads give two pauses. The 0.03 s
        // on either side allows for arrivals being noticed on a step and not at their exact
        // moment.
        for (size_t i = 1; i < matchmaking.times.size(); ++i) {
            const double pause = matchmaking.times[i] - matchmaking.times[i - 1];
            EXPECT_GE(pause, match->loadInterval.x - 0.03) << "head " << i;
            EXPECT_LE(pause, match->loadInterval.y + 0.03) << "head " << i;
        }
        // For a count of 3 this becomes true, true, true, false, false, false.
        std::vector<bool> visible(6, false);
        std::fill(visible.begin(), visible.begin() + c.count, true);
        EXPECT_EQ(matchmaking.visible, visible) << "only the participants' slots show";
        ASSERT_EQ(match->m_RoleDatas.size(), static_cast<size_t>(c.count));
        EXPECT_TRUE(match->m_RoleDatas[0].isPlayer);
        EXPECT_EQ(match->m_RoleDatas[0].userIconPath, "UserIcon/pipei_touxiang_0");
        for (const RoleData& record : match->m_RoleDatas) EXPECT_EQ(record.teamType, c.team);

        for (int i = 1; i <= c.count; ++i)
            EXPECT_TRUE(
                log.Has(Engine::LogLevel::Info, "加载进度:" + std::to_string(i) + "/ " + std::to_string(c.count)));
        EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "加载场景完成,正在进入......"));
        // The manager exists before its player does, so waiting for the instance alone would
        // compare heads with fighters that may not be set up. The first half of the condition also
        // keeps the second from reading through null.
        ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance.get() && GameManager::Instance->player; }));
        ExpectTheHeadsOfTheFightersThatPlay(matchmaking);
        EXPECT_NE(run.ui()->GetBase<MatchUI>(), nullptr) << "matchmaking stays over the battle scene";
    }
}

TEST(MatchUI, TheTeamsRevealThePlayerFirstThenTheOthersEachOnceInAnyOrder) {
    TempPrefs prefs;
    HomeRun::Run run;
    std::vector<std::vector<int>> orders;
    // Seeded once, outside the loop: the run is repeatable, yet each attempt carries on from where
    // the last left the generator. Seeding inside the loop would start the attempts from the same
    // state and defeat the comparison of orders at the end.
    Engine::Random::InitState(11);
    for (int attempt = 0; attempt < 3; ++attempt) {
        run.ui()->CloseAll();
        Matchmaking matchmaking(run, GameModelType::CaptureFlag);
        MatchUI* match = matchmaking.match;
        ASSERT_NE(match, nullptr);
        EXPECT_TRUE(match->match2->gameObject()->activeSelf());
        EXPECT_FALSE(match->match1->gameObject()->activeSelf());
        matchmaking.RevealAll(match->match2.get());
        ASSERT_EQ(matchmaking.order.size(), 6u);
        EXPECT_EQ(matchmaking.order.front(), 0);
        // Sorting a copy proves that each slot came exactly once. An arrival order of 0, 4, 2, 5,
        // 1, 3 sorts to 0 to 5, while a repeated or missing slot would not. The unsorted list is
        // kept for the comparison after the loop.
        std::vector<int> sorted = matchmaking.order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(match->m_RoleDatas[i].teamType, i < 3 ? TeamType::Blue : TeamType::Red);
        orders.push_back(matchmaking.order);
        // The panel has to be gone before the next attempt, as the Matchmaking constructor takes
        // whatever MatchUI it finds open.
        run.ui()->Close<MatchUI>();
        run.run.Step(2);
    }
    // Fails only when all three orders are equal, so two attempts may agree by chance.
    EXPECT_TRUE(orders[0] != orders[1] || orders[1] != orders[2]) << "the others come in a random order";
}

// The controller plays matchmaking's transition, with the window's battle panels and with the
// stand-in screens alike: the last head, the scene load a second later, the controller's set-up,
// the transition, the background gone 0.8 s in, matchmaking closed once the transition has played,
// and only then the battle panel.
TEST(MatchUI, TheMatchStartsBehindItsTransition) {
    struct Case {
        const char* name;
        // Plain function pointers are enough here, since the lambdas in the table capture nothing.
        // `hudOpen` hides the difference between the two kinds of battle screen, so the steps
        // below are the same for both.
        void (*install)(Engine::World&);
        bool (*hudOpen)(HomeRun::Run&);
    };
    const Case cases[] = {
        {"the battle panels", &PanelBattleScreens::Install,
         [](HomeRun::Run& run) { return run.ui()->GetBase<PlayUI>() != nullptr; }},
        {"the stand-in screens", &MatchScreens::Install,
         [](HomeRun::Run& run) {
             HeadlessBattleScreens* screens = MatchScreens::HeadlessInUse(run.world());
             return screens && screens->playUI() != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempPrefs prefs;
        HomeRun::Run run;
        c.install(run.world());
        Matchmaking matchmaking(run, GameModelType::Team);
        // This reference reads as null once the panel is destroyed, which the wait for the closing
        // relies on. The raw pointer in `matchmaking` gives no such sign and must not be used
        // after that point.
        Engine::Ref<MatchUI> match(matchmaking.match);
        matchmaking.RevealAll(match->match2.get());
        const double lastHead = matchmaking.times.back();

        // Nothing of the match before its scene; the transition only once the controller is set up.
        ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance.get() != nullptr; }));
        // Only the lower bound is checked: the scene may come later than the delay after the last
        // head, but not sooner, give or take a step.
        EXPECT_GE(run.world().clock().time - lastHead, MatchUI::kSceneDelay - 0.03);
        EXPECT_FALSE(match->cutTo->gameObject()->activeSelf());
        ASSERT_TRUE(run.StepUntil([&] { return match->cutTo->gameObject()->activeSelf(); }));
        EXPECT_NE(GameManager::Instance->player, nullptr) << "the fighters are in before the transition";
        ExpectTheHeadsOfTheFightersThatPlay(matchmaking);
        EXPECT_EQ(match->cutTo->CurrentAnimation(0), MatchUI::kCutAnimation);
        EXPECT_TRUE(match->bg->activeSelf());
        EXPECT_FALSE(c.hudOpen(run));

        // The two steps bracket the 0.8 s mark: at about 0.78 s the background must still be
        // there, and at about 0.82 s it must be gone.
        run.StepSeconds(0.78f);
        EXPECT_TRUE(match->bg->activeSelf());
        run.StepSeconds(0.04f);
        EXPECT_FALSE(match->bg->activeSelf());
        for (Engine::Transform* layout : {match->match1.get(), match->match2.get(), match->match3.get()})
            EXPECT_FALSE(layout->gameObject()->activeSelf());
        EXPECT_TRUE(match->cutTo->gameObject()->activeSelf()) << "only the transition covers the view";
        EXPECT_FALSE(c.hudOpen(run));

        bool hudBeforeClose = false;
        ASSERT_TRUE(run.StepUntil([&] {
            // Remembers whether the battle panel was open on any step while matchmaking still
            // existed. Looking only after the wait would miss an early opening. A step that both
            // closes matchmaking and opens the panel does not count against it.
            hudBeforeClose = hudBeforeClose || (match.get() && c.hudOpen(run));
            return !match.get();
        }));
        EXPECT_FALSE(hudBeforeClose) << "the battle panel opens behind a finished transition";
        EXPECT_EQ(run.ui()->GetBase<MatchUI>(), nullptr);
        ASSERT_TRUE(run.StepUntil([&] { return c.hudOpen(run); }));
        ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance->gameStatue == GameStatue::Running; }));
        // Matchmaking's banner does not stay over the match.
        std::vector<std::string> banners;
        // Other platform calls may follow the banner's, so they are filtered out before the last
        // one is read. The assertion that the list is not empty has to come before back().
        for (const std::string& call : run.platform->calls) {
            if (call.find("Banner") != std::string::npos) banners.push_back(call);
        }
        ASSERT_FALSE(banners.empty());
        EXPECT_EQ(banners.back(), "HideBanner");
        run.ui()->CloseAll();
        run.run.Step(2);
    }
}

TEST(MatchUI, WithoutItsSkeletonTheTransitionIsDoneAtOnce) {
    TempPrefs prefs;
    HomeRun::Run run;
    Matchmaking matchmaking(run, GameModelType::Single);
    Engine::GameObject::Destroy(matchmaking.match->cutTo->gameObject());
    run.run.Step(1);
    // With nothing to play, the returned handle must already be complete, so that code waiting on
    // it goes on and does not hang. One step passes first, after the transition's object is
    // destroyed.
    EXPECT_TRUE(matchmaking.match->PlayCutTo()->IsComplete());
}

} // namespace
