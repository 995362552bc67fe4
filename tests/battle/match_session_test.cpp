// Whole matches on the real arenas, bodies and pools, played headless through MatchSession on a
// game run.
#include "battle/core/game_data.h"
#include "battle/headless/match_session.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/hud/headless_hud.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/zombie/zombie.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"
#include "support/content_run.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Scrapfur;

namespace {

// Fields not set here keep their MatchSettings defaults; tests that need another timeout, roster
// or autopilot change the returned copy.
MatchSettings Settings(GameModelType mode, uint64_t seed) {
    MatchSettings s;
    s.mode = mode;
    s.seed = seed;
    return s;
}

/// The report of one match in a run of its own.
std::string PlayedLine(GameModelType mode, uint64_t seed) {
    GameRun run(Testing::ContentRun());
    return MatchSession(run, Settings(mode, seed)).Run().ToJsonLine();
}

// Adds up one side's kills from the report, which is that side's score in the team kill modes.
int Kills(const MatchReport& r, TeamType team) {
    int sum = 0;
    for (const auto& f : r.fighters)
        if (f.team == team) sum += f.kills;
    return sum;
}

} // namespace

// Runs the same checks once for each mode. The fixture's prefs outlive the run and session,
// because those are locals of the test body.
class WholeMatch : public ::testing::TestWithParam<GameModelType> {
protected:
    TempPrefs prefs;
};

// Plays one match to its end and checks that the report, the stored result, the HUD and the
// closing screen tell the same story. The common checks come first, then the rules of the mode.
TEST_P(WholeMatch, EndsByItsRulesWithAConsistentWinner) {
    GameModelType mode = GetParam();
    GameRun run(Testing::ContentRun());
    MatchSession session(run, Settings(mode, 4));
    MatchReport r = session.Run();
    // A match stopped by the timeout has no winner and no closing screen, so the checks below
    // would mean nothing.
    ASSERT_NE(r.endReason, "timeout");
    GameManager* gm = session.gameManager();
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->gameStatue, GameStatue::End);
    HeadlessBattleScreens* screens = session.screens();
    EXPECT_TRUE(screens->gameOver.opened);
    EXPECT_EQ(screens->gameOver.isWin, r.isWin);
    EXPECT_NEAR(screens->gameOver.time - gm->result.endTime, 3.0, 0.1) << "the podium opens 3 s after the end";
    EXPECT_EQ(session.hud()->gameOverTips, 1);
    // The result lists the winning side first, so its front fighter tells which side won.
    const Role* first = gm->result.roleCtrls.front().get();
    switch (mode) {
    case GameModelType::Single: {
        EXPECT_EQ(r.endReason, GameManager::EndKills);
        ASSERT_EQ(gm->result.roleCtrls.size(), 3u);
        // best covers everyone, bestOther leaves the player out. With the player on 7 and the bots
        // on 10 and 3, best and bestOther are both 10, the score is 7:10 and the player has lost.
        int best = 0, bestOther = 0, player = 0;
        for (const auto& f : r.fighters) {
            best = std::max(best, f.kills);
            if (f.isPlayer) player = f.kills;
            else bestOther = std::max(bestOther, f.kills);
        }
        EXPECT_EQ(best, Constants::SingleWinCount);
        EXPECT_EQ(gm->FindScore(first)->kill, best);
        EXPECT_EQ(r.isWin, player > bestOther);
        EXPECT_EQ(r.score, std::make_pair(player, bestOther));
        EXPECT_EQ(session.hud()->scores.back(), r.score);
        break;
    }
    case GameModelType::Team:
    case GameModelType::OuterSpace:
    case GameModelType::Grenades: {
        EXPECT_EQ(r.endReason, GameManager::EndKills);
        int blue = Kills(r, TeamType::Blue), red = Kills(r, TeamType::Red);
        // The winning side stands at exactly the winning count and the other below it, so
        // comparing blue with red cannot meet a tie.
        EXPECT_EQ(std::max(blue, red), Constants::TeamWinCount);
        EXPECT_EQ(r.isWin, blue > red);
        EXPECT_EQ(first->teamType, blue > red ? TeamType::Blue : TeamType::Red);
        EXPECT_EQ(session.hud()->scores.back(), std::make_pair(blue, red));
        EXPECT_EQ(r.score, std::make_pair(blue, red));
        break;
    }
    // A bomb match has three possible ends, and which one comes depends on how the fighters play,
    // so the winner is worked out from the reason.
    case GameModelType::Blast: {
        std::set<std::string> reasons{GameManager::EndPlantClock, GameManager::EndBombExploded,
                                      GameManager::EndDefused};
        EXPECT_TRUE(reasons.contains(r.endReason)) << r.endReason;
        // Only an explosion gives the match to the loaders; a plant clock that runs out and a
        // defused bomb both give it to the dismantlers.
        BlastTeamType winner =
            r.endReason == GameManager::EndBombExploded ? BlastTeamType::Loader : BlastTeamType::Dismantler;
        EXPECT_EQ(first->blastTeamType, winner);
        // The player may be on either side, so a win is judged by the player's own role and not by
        // a fixed team.
        EXPECT_EQ(r.isWin, gm->player->blastTeamType == winner);
        // With no plant the match lasts the whole plant clock. The other two ends have no fixed
        // length, so their duration is not checked.
        if (r.endReason == GameManager::EndPlantClock) {
            EXPECT_NEAR(r.duration, 60.0, 0.1);
        }
        break;
    }
    case GameModelType::CaptureFlag: {
        EXPECT_EQ(r.endReason, GameManager::EndCaptures);
        // The side that reached three first won; captures after the end still count.
        const auto& scores = session.hud()->scores;
        // Finds the first score pair where a side has reached the winning count, since the last
        // pair can mislead. If 2:3 is followed by 3:3, the search stops at 2:3 and blue has lost.
        auto decided = std::find_if(scores.begin(), scores.end(), [](const auto& pair) {
            return std::max(pair.first, pair.second) == Constants::CaptureflagModelWinCount;
        });
        // Must hold before decided is read, as the end iterator points at no pair.
        ASSERT_NE(decided, scores.end());
        EXPECT_EQ(r.isWin, decided->first == Constants::CaptureflagModelWinCount);
        EXPECT_EQ(first->teamType, r.isWin ? TeamType::Blue : TeamType::Red);
        break;
    }
    // Survival ends here by its clock, which is a win. Counting 120 down to 0 takes in 121
    // numbers, one second each, hence the duration.
    case GameModelType::Biochemical:
        EXPECT_EQ(r.endReason, GameManager::EndSurvivalClock);
        EXPECT_TRUE(r.isWin);
        EXPECT_EQ(gm->result.roleCtrls.size(), 3u);
        EXPECT_NEAR(r.duration, 121.0, 0.1);
        break;
    // A mode added to the list below without a case of its own fails here instead of passing on
    // the common checks alone.
    default: FAIL();
    }
}

// The last argument names each test after its mode. GoogleTest wants these names unique and made
// of letters, digits and underscores, so NameOf must keep to that for the modes listed.
INSTANTIATE_TEST_SUITE_P(EveryMode, WholeMatch,
                         ::testing::Values(GameModelType::Single, GameModelType::Team, GameModelType::Blast,
                                           GameModelType::OuterSpace, GameModelType::CaptureFlag,
                                           GameModelType::Grenades, GameModelType::Biochemical),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

class MatchStart : public ::testing::Test {
protected:
    TempPrefs prefs;
};

// Checks what loading leaves behind: list order, sides, facing, draw order and one score entry per
// fighter.
TEST_F(MatchStart, FightersKeepTheParticipantOrderFaceTheirSidesAndDrawByListIndex) {
    MatchSettings s = Settings(GameModelType::Team, 9);
    s.autopilot = false;
    // Six of one fighter kind, so their sprites differ only by the draw-order offset.
    std::vector<RoleData> participants;
    {
        // A first session is built only to learn which roster these settings give. Its block ends
        // before the real run is made, so the two runs never exist together.
        GameRun rosterRun(Testing::ContentRun());
        participants = MatchSession(rosterRun, s).participants();
    }
    // Only the fighter kind is made equal. The user names stay as they were, and the order check
    // below relies on them.
    for (RoleData& d : participants) d.roleTable = participants.front().roleTable;
    s.participants = participants;
    GameRun run(Testing::ContentRun());
    MatchSession session(run, s);
    // The session can be stepped before it has a GameManager, so the pointer is tested before the
    // load count. Six means that both sides of three are in.
    ASSERT_TRUE(session.StepUntil([&] {
        GameManager* gm = session.gameManager();
        return gm && gm->m_LoadComplete == 6;
    }));
    GameManager* gm = session.gameManager();
    std::vector<int> lowestOrder;
    for (size_t i = 0; i < gm->roleList.size(); ++i) {
        Role* role = gm->roleList[i].get();
        ASSERT_TRUE(role);
        EXPECT_EQ(role->RoleData().userName, participants[i].userName) << i;
        EXPECT_EQ(role->teamType, i < 3 ? TeamType::Blue : TeamType::Red);
        float yaw = role->skin->localEulerAngles().y;
        // The absolute value lets a turn of -180 pass as 180. The first three fighters are blue
        // and keep 0, the last three are red and are turned round.
        EXPECT_NEAR(std::fabs(Engine::Mathf::WrapAngle(yaw)), i < 3 ? 0.0f : 180.0f, 0.5f) << i;
        // Starts above any sorting order expected here, so the first sprite found replaces it. A
        // fighter with no sprites would keep this value and fail the spacing check.
        int lowest = 1 << 30;
        for (auto* sprite : role->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            lowest = std::min(lowest, sprite->sortingOrder());
        lowestOrder.push_back(lowest);
    }
    // Each list place adds 10 to the sorting order, so fighter 3 lies 30 above fighter 0.
    // Measuring from the first fighter cancels the base order they all share.
    for (size_t i = 1; i < lowestOrder.size(); ++i)
        EXPECT_EQ(lowestOrder[i] - lowestOrder[0], 10 * static_cast<int>(i));
    EXPECT_EQ(gm->roleScoreDic.size(), 6u);
    EXPECT_EQ(gm->player.get(), gm->roleList[0].get());
}

TEST_F(MatchStart, TheStartSequenceOpensTheHudThenCountsDownThenActivatesEveryone) {
    GameRun run(Testing::ContentRun());
    MatchSession session(run, Settings(GameModelType::Team, 2));
    // Stops at the first step that has a HUD. The checks that follow describe that moment, with
    // the fighters already on the score display but the match not yet started.
    ASSERT_TRUE(session.StepUntil([&] { return session.hud() != nullptr; }));
    GameManager* gm = session.gameManager();
    HeadlessBattleScreens* screens = session.screens();
    EXPECT_TRUE(screens->matchBGClosed);
    EXPECT_EQ(screens->panelsClosed, 1);
    EXPECT_EQ(screens->scoreUIRoles.size(), 6u);
    EXPECT_EQ(gm->gameStatue, GameStatue::Start);
    // The HP bars and the countdown come one step after the HUD, so they are checked only after
    // this step.
    session.Step();
    EXPECT_EQ(session.hud()->hpBars.size(), 6u) << "every fighter made its bar";
    EXPECT_EQ(screens->countDownsStarted, 1);
    // Taken once the countdown has started, so the difference measured below is the countdown
    // itself, to within a tenth of a second.
    double opened = session.world().clock().time;
    ASSERT_TRUE(session.StepUntilRunning());
    EXPECT_NEAR(session.world().clock().time - opened, HeadlessBattleScreens::CountDownSeconds, 0.1);
    EXPECT_EQ(session.hud()->player.get(), gm->player.get());
    // Once the match runs, the bots' AI is on and the player's is off.
    for (const auto& r : gm->roleList) EXPECT_EQ(r->activeAI, !r->isPlayer);
}

// Compares whole report lines as text, so a single field that changed from run to run, such as a
// wall-clock time, would break the first expectation.
TEST_F(MatchStart, TheSameSeedPlaysTheSameMatch) {
    std::string first = PlayedLine(GameModelType::Blast, 21);
    std::string again = PlayedLine(GameModelType::Blast, 21);
    std::string other = PlayedLine(GameModelType::Blast, 22);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

// Twenty seconds is too short for this match to be decided. The timeout stops the session and
// marks the report, but the match itself is still running and names no winner.
TEST_F(MatchStart, AMatchThatDoesNotEndStopsAtTheTimeout) {
    MatchSettings s = Settings(GameModelType::Team, 3);
    s.timeoutSeconds = 20;
    GameRun run(Testing::ContentRun());
    MatchSession session(run, s);
    MatchReport r = session.Run();
    EXPECT_EQ(r.endReason, "timeout");
    EXPECT_EQ(r.winner, "none");
    EXPECT_FALSE(r.isWin);
    EXPECT_EQ(session.gameManager()->gameStatue, GameStatue::Running);
}

class ZombieSurvival : public ::testing::Test {
protected:
    /// A survival match whose fighters never fight back: no bot decisions, no player.
    void Start() {
        MatchSettings s = Settings(GameModelType::Biochemical, 5);
        s.autopilot = false;
        run = std::make_unique<GameRun>(Testing::ContentRun());
        session = std::make_unique<MatchSession>(*run, s);
        ASSERT_TRUE(session->StepUntilRunning());
        // Has to follow StepUntilRunning: the start sequence turns the bots' AI on, so by now
        // there is something to turn off.
        for (const auto& r : session->gameManager()->roleList) r->activeAI = false;
    }
    // Collects the zombies among the direct children of roleRoot. Fighters or other objects there
    // have no Zombie component and are passed over.
    std::vector<Zombie*> Zombies() const {
        std::vector<Zombie*> zombies;
        Engine::Transform* root = session->gameManager()->roleRoot.get();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* z = root->GetChild(i)->gameObject()->GetComponent<Zombie>()) zombies.push_back(z);
        return zombies;
    }
    // Members are destroyed in reverse order: the session goes first, then the run it was built
    // on, and the prefs last. Keep this order when adding members.
    TempPrefs prefs;
    std::unique_ptr<GameRun> run;
    std::unique_ptr<MatchSession> session;
};

TEST_F(ZombieSurvival, TheClockRaisesTwentyFiveSinglesAndOneWaveThenWins) {
    Start();
    MatchReport r = session->Run();
    EXPECT_EQ(r.endReason, GameManager::EndSurvivalClock);
    EXPECT_TRUE(r.isWin);
    HeadlessHud* hud = session->hud();
    // The HUD receives 120 twice, once ahead of the loop's own 120, and then each number down to
    // 0, which makes 122 entries.
    std::vector<int> expected{120};
    for (int c = 120; c >= 0; --c) expected.push_back(c);
    EXPECT_EQ(hud->zombieCountDowns, expected);
    EXPECT_EQ(hud->zombieWarnings, 1);
    // Wave zombies are told apart by their name prefixes; a zombie with neither prefix counts as a
    // single.
    int singles = 0, waveSmall = 0, waveBig = 0;
    for (Zombie* z : Zombies()) {
        const std::string& name = z->gameObject()->name();
        if (name.starts_with("SmallZombie_")) ++waveSmall;
        else if (name.starts_with("BigZombie_")) ++waveBig;
        else ++singles;
        // Nobody fights back, so no zombie should have died, and the counts below cover all that
        // were raised.
        EXPECT_FALSE(z->IsDeath());
    }
    EXPECT_EQ(singles, 25);
    EXPECT_GE(waveSmall, 5);
    EXPECT_LE(waveSmall, 9);
    EXPECT_EQ(waveBig, 1);
}

// Deaths are kept in two places. The report counts a fighter killed by a zombie, while the score
// table's dead stays at zero because it counts kills between fighters.
TEST_F(ZombieSurvival, TheReportCountsDeathsToZombies) {
    Start();
    MatchReport r = session->Run();
    int deaths = 0;
    for (const auto& f : r.fighters) deaths += f.deaths;
    EXPECT_GT(deaths, 0); // nobody fights back for two minutes
    for (const Score& s : session->gameManager()->roleScoreDic) EXPECT_EQ(s.dead, 0); // no fighter killed anyone
}

TEST_F(ZombieSurvival, AZombiePointOverAGapPutsTheZombieAtThePointElseUnderTheFloor) {
    Start();
    GameManager* gm = session->gameManager();
    int ground = Engine::LayerMask::GetMask({"Ground"});
    // True when three rays, each 10 long and straight down, all miss the ground. For a point at x
    // = 4 they start at 1.5, 4 and 6.5, and one hit is enough to call it floor.
    auto overGap = [&](Engine::Vector3 p) {
        for (float dx : {-2.5f, 0.0f, 2.5f})
            if (Engine::Physics2D::Raycast({p.x + dx, p.y}, Engine::Vector2::down(), 10, ground)) return false;
        return true;
    };
    int gaps = 0, floors = 0;
    for (const auto& point : gm->ZombieBornPoints()) {
        Engine::Vector3 at = point->position();
        Engine::GameObject* zombie = nullptr;
        // The pool hands the object over through a callback. The test needs it at once, so the
        // assertion below also checks that the callback has already run.
        VantaFramework::Korvo::Pool()->GetObj(VantaFramework::PoolEnum::SmallZombie,
                                              [&](Engine::GameObject* go) { zombie = go; });
        ASSERT_TRUE(zombie);
        gm->ActivateZombie(zombie, at);
        Engine::Vector3 placed = zombie->transform()->position();
        if (overGap(at)) {
            ++gaps;
            // Over a gap the point is used unchanged, so exact equality is right here and no
            // tolerance is needed.
            EXPECT_EQ(placed.x, at.x);
            EXPECT_EQ(placed.y, at.y);
        } else {
            ++floors;
            // Over a floor the zombie may be moved sideways, but by no more than the reach of the
            // outer rays.
            EXPECT_LE(std::fabs(placed.x - at.x), 2.5f);
            // Looks for the floor again, from the point's height but at the x the zombie was
            // given. With floor at y = 1 the zombie must stand at -2, three below it.
            Engine::RaycastHit2D hit =
                Engine::Physics2D::Raycast({placed.x, at.y}, Engine::Vector2::down(), 10, ground);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(placed.y, hit.point.y - 3, 1e-4);
        }
    }
    // Makes sure both branches were really taken; without a gap among the points, the first one
    // would pass untested.
    EXPECT_EQ(gaps, 1);
    EXPECT_GE(floors, 1);
}
