/*
 * Feeds kills into a match by hand, with no fighting played, and checks how they become scores,
 * standings, an end and a result. The scoring tests set the mode, add fighters, report them loaded
 * and start the match, in that order, before the first kill. Tests that play several matches on
 * one fixture empty its fighter and score lists first, so that old fighters do not leak into the
 * next match. The nearest-unit test neither loads nor runs anything, since it asks only about
 * positions and death states.
 */
#include "match_fixture.h"

#include "data/tables/constants.h"

using namespace Scrapfur;
using Testing::BareMatch;

namespace {

// Reduces scores to plain pointers, so a standing can be compared by identity and order with one
// list.
std::vector<Role*> Owners(const std::vector<Score>& scores) {
    std::vector<Role*> owners;
    for (const Score& s : scores) owners.push_back(s.owner.get());
    return owners;
}

std::vector<Role*> Roles(const std::vector<Engine::Ref<Role>>& refs) {
    std::vector<Role*> roles;
    for (const auto& r : refs) roles.push_back(r.get());
    return roles;
}

} // namespace

class MatchScore : public BareMatch {};

// Fighters are added as player, a, b but loaded as b, player, a. At two kills each for a and
// player both orders put player first; only when b also reaches two does the result tell them
// apart, because b was added last yet leads.
TEST_F(MatchScore, EqualKillsKeepTheLoadOrderNotTheListOrder) {
    Mode(GameModelType::Single);
    Role* player = AddRole("player", true, TeamType::None);
    Role* a = AddRole("a", false, TeamType::None);
    Role* b = AddRole("b", false, TeamType::None);
    Loaded(b); // finished loading first
    Loaded(player);
    Loaded(a);
    Run();
    Kills(a, player, 2);
    Kills(player, b, 2);
    EXPECT_EQ(Owners(gm->GetSortScore()), (std::vector<Role*>{player, a, b}));
    EXPECT_EQ(gm->GetMvp(), player);
    Kills(b, a, 2);
    EXPECT_EQ(Owners(gm->GetSortScore()), (std::vector<Role*>{b, player, a}));
    EXPECT_EQ(gm->GetMvp(), b);
    // The player's two kills are those on b and the two deaths come from a; the last pair of
    // kills, b on a, leaves this score alone.
    EXPECT_EQ(gm->GetPlayerScore().kill, 2);
    EXPECT_EQ(gm->GetPlayerScore().dead, 2);
}

TEST_F(MatchScore, SingleEndsOnTheTenthKillAndThePlayerWinsOnlyWhenStrictlyAhead) {
    struct Case {
        int playerKills, botKills; // before the deciding kill
        bool playerDecides, isWin;
    };
    // The deciding kill gives 10:9, 9:10, 10:3 and 2:10, so the player wins the first and third.
    for (Case c :
         {Case{9, 9, true, true}, Case{9, 9, false, false}, Case{9, 3, true, true}, Case{2, 9, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.playerKills << ":" << c.botKills
                                        << (c.playerDecides ? " player" : " bot"));
        gm->roleList.clear();
        gm->roleScoreDic.clear();
        // The previous case left the match ended with a result, so both go back to their starting
        // values before the next one.
        gm->gameStatue = GameStatue::Start;
        gm->result = {};
        Mode(GameModelType::Single);
        Role* player = AddRole("player", true, TeamType::None);
        Role* bot = AddRole("bot", false, TeamType::None);
        Role* other = AddRole("other", false, TeamType::None);
        AllLoaded();
        Run();
        Kills(player, other, c.playerKills);
        Kills(bot, other, c.botKills);
        // Nine kills must leave the match running, otherwise the end seen below could not be
        // pinned on the single kill that follows.
        ASSERT_EQ(gm->gameStatue, GameStatue::Running);
        gm->Kill(c.playerDecides ? player : bot, other);
        EXPECT_EQ(gm->gameStatue, GameStatue::End);
        EXPECT_EQ(gm->result.isWin, c.isWin);
        EXPECT_EQ(gm->result.endReason, GameManager::EndKills);
        ASSERT_EQ(gm->result.roleCtrls.size(), 3u);
        EXPECT_EQ(gm->result.roleCtrls[0].get(), c.playerDecides ? player : bot);
        // The player's kills come first whoever won: when the bot decides at 9:9, the last pair
        // shown is 9 and 10.
        EXPECT_EQ(hud->scores.back(), std::make_pair(KillsOf(player), KillsOf(bot)));
    }
}

TEST_F(MatchScore, KillsAfterTheEndStillCountButEndNothingAgain) {
    Mode(GameModelType::Team);
    Role* player = AddRole("player", true, TeamType::Blue);
    Role* red = AddRole("red", false, TeamType::Red);
    AllLoaded();
    Run();
    Kills(player, red, Constants::TeamWinCount);
    ASSERT_EQ(gm->gameStatue, GameStatue::End);
    // Red goes past the winning count too, but the result was fixed at the first end: the player
    // still wins, still leads the list, and no second tip appears.
    Kills(red, player, 20);
    EXPECT_EQ(KillsOf(red), 20);
    EXPECT_TRUE(gm->result.isWin);
    EXPECT_EQ(hud->gameOverTips, 1);
    // The closing screen opens about three seconds after the end, so 3.2 leaves a little slack.
    w.StepSeconds(3.2);
    EXPECT_TRUE(screens->gameOver.opened);
    EXPECT_TRUE(screens->gameOver.isWin);
    EXPECT_EQ(Roles(screens->gameOver.roleCtrls), (std::vector<Role*>{player, red}));
}

TEST_F(MatchScore, TeamModesEndAtFifteenWithTheWinnersFirst) {
    for (GameModelType mode : {GameModelType::Team, GameModelType::OuterSpace, GameModelType::Grenades}) {
        SCOPED_TRACE(NameOf(mode));
        gm->roleList.clear();
        gm->roleScoreDic.clear();
        gm->gameStatue = GameStatue::Start;
        gm->result = {};
        Mode(mode);
        Role* player = AddRole("player", true, TeamType::Blue);
        Role* blue = AddRole("blue", false, TeamType::Blue);
        Role* red1 = AddRole("red1", false, TeamType::Red);
        Role* red2 = AddRole("red2", false, TeamType::Red);
        AllLoaded();
        Run();
        Kills(player, red1, 7);
        Kills(red1, blue, 10);
        // Red stands at 10 + 4 = 14 against 7, one short of fifteen, so the match still runs.
        Kills(red2, player, 4);
        EXPECT_EQ(gm->gameStatue, GameStatue::Running);
        EXPECT_EQ(hud->scores.back(), std::make_pair(7, 14));
        gm->Kill(red2, blue);
        EXPECT_EQ(gm->gameStatue, GameStatue::End);
        EXPECT_FALSE(gm->result.isWin);
        // Side comes before kills: red2 with 5 stands ahead of the player with 7, and within a
        // side the higher score leads.
        EXPECT_EQ(Roles(gm->result.roleCtrls), (std::vector<Role*>{red1, red2, player, blue}));
    }
}

TEST_F(MatchScore, ZombieKillsCountButNeverEndTheMatch) {
    Mode(GameModelType::Single); // even where ten kills would end it
    Role* player = AddRole("player", true, TeamType::None);
    AllLoaded();
    Run();
    // A kill given no victim raises the killer's count, but it neither checks for the end nor
    // sends the HUD a score.
    for (int i = 0; i < 30; ++i) gm->Kill(player);
    EXPECT_EQ(KillsOf(player), 30);
    EXPECT_EQ(gm->gameStatue, GameStatue::Running);
    EXPECT_TRUE(hud->scores.empty());
}

TEST_F(MatchScore, PlayerKillsCreditTheActivityInTheThreeKillingModesOnly) {
    for (auto [mode, credited] : {std::pair{GameModelType::Single, true}, std::pair{GameModelType::Blast, true},
                                  std::pair{GameModelType::CaptureFlag, false}}) {
        SCOPED_TRACE(NameOf(mode));
        gm->roleList.clear();
        gm->roleScoreDic.clear();
        Mode(mode);
        Role* player = AddRole("player", true, TeamType::Blue);
        Role* red = AddRole("red", false, TeamType::Red);
        AllLoaded();
        Run();
        // The count outlives a single match, so each mode is judged by the difference. Only the
        // player's kill may add to it, not red's kill on the player.
        int before = DataMgr::activity().GetActivityCompleteCount(0);
        gm->Kill(player, red);
        gm->Kill(red, player);
        EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(0) - before, credited ? 1 : 0);
    }
}

TEST_F(MatchScore, NearestUnitSkipsTheDeadAndPrefersTheEarlierOnATie) {
    Mode(GameModelType::Biochemical);
    Role* a = AddRole("a", true, TeamType::Blue);
    Role* b = AddRole("b", false, TeamType::Blue);
    Role* c = AddRole("c", false, TeamType::Blue);
    Engine::GameObject* zombieObject = Engine::GameObject::Create("zombie");
    zombieObject->SetActive(false);
    // A Role stands in for the zombie. It is not made through AddRole like the three candidates.
    Unit* zombie = zombieObject->AddComponent<Role>();
    a->transform()->SetPosition({-2, 0, 0});
    b->transform()->SetPosition({2, 0, 0});
    c->transform()->SetPosition({0, 5, 0});
    // a and b are both 2 away from the origin and c is 5 away, so the tie goes to a, which was
    // added first.
    EXPECT_EQ(gm->GetNearestUnit(zombie), a);
    a->unitStateType = UnitStateType::Death;
    EXPECT_EQ(gm->GetNearestUnit(zombie), b);
    b->unitStateType = UnitStateType::Death;
    c->unitStateType = UnitStateType::Death;
    EXPECT_EQ(gm->GetNearestUnit(zombie), nullptr);
}
