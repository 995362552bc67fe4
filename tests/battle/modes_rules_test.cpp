/*
 * Checks the rules that end the bomb and flag modes by calling the match directly and stepping
 * time in small frames. The bomb tests share a fixture that starts a match with its plant clock
 * already running; from there they let it run out, plant, or end the match with a defuse. They
 * read the HUD's list of shown numbers as a record of both clocks. The flag test replays fixed
 * orders of captures and notes which one ends the match.
 */
#include "match_fixture.h"

#include "engine/core/time.h"

using namespace Scrapfur;
using Testing::BareMatch;

namespace {

// Turns the result's references into plain pointers, so the final order can be compared with one
// list.
std::vector<Role*> Roles(const std::vector<Engine::Ref<Role>>& refs) {
    std::vector<Role*> roles;
    for (const auto& r : refs) roles.push_back(r.get());
    return roles;
}

} // namespace

/// The bomb mode's clocks on a controller without an arena (the blast effect has nowhere to
/// show; everything else is the same).
class BlastClocks : public BareMatch {
protected:
    // The player and the ally are loaders and the enemy is the only dismantler. The plant clock
    // starts last, once the fighters are loaded and the match is running.
    void SetUp() override {
        BareMatch::SetUp();
        Mode(GameModelType::Blast);
        player = AddRole("player", true, TeamType::Blue, BlastTeamType::Loader);
        ally = AddRole("ally", false, TeamType::Blue, BlastTeamType::Loader);
        enemy = AddRole("enemy", false, TeamType::Red, BlastTeamType::Dismantler);
        AllLoaded();
        Run();
        gm->InstallBombCountDown();
    }
    /// Frames of 1/60 s until the HUD has shown `count`; false if the match ended first.
    bool UntilShown(int count) {
        // Gives up after 200 simulated seconds, far more than either clock needs, so a stuck clock
        // fails the test instead of hanging it.
        for (int i = 0; i < 200 * 60; ++i) {
            // Looks at the newest number before stepping, so a number already on show costs no
            // frame. It is also tested before the end, in case both come in the same frame.
            if (!hud->blastCountDowns.empty() && hud->blastCountDowns.back() == count) return true;
            if (gm->gameStatue == GameStatue::End) return false;
            w.Step(1, 1.0 / 60);
        }
        return false;
    }
    Role* player = nullptr;
    Role* ally = nullptr;
    Role* enemy = nullptr;
};

TEST_F(BlastClocks, NobodyPlantingGivesTheDefendersTheMatchOneFrameAfterZero) {
    double start = Engine::Time::time();
    ASSERT_TRUE(UntilShown(0));
    // The numbers run from 59 to 0, which makes 60 entries. The first appears after a second, so 0
    // comes at about 60 seconds.
    EXPECT_EQ(hud->blastCountDowns.size(), 60u);
    EXPECT_EQ(hud->blastCountDowns.front(), 59);
    EXPECT_NEAR(Engine::Time::time() - start, 60.0, 0.05);
    EXPECT_EQ(gm->gameStatue, GameStatue::Running);
    // Showing 0 does not end the match; the end follows on the next frame.
    w.Step(1, 1.0 / 60);
    EXPECT_EQ(gm->gameStatue, GameStatue::End);
    EXPECT_EQ(gm->result.endReason, GameManager::EndPlantClock);
    EXPECT_FALSE(gm->result.isWin);
    EXPECT_EQ(Roles(gm->result.roleCtrls), (std::vector<Role*>{enemy, player, ally}));
}

TEST_F(BlastClocks, APlantWithOneSecondLeftStartsTheFuseFromThirty) {
    ASSERT_TRUE(UntilShown(1));
    // This call stands for the plant: the plant clock stops and the fuse takes over on the same
    // HUD list.
    gm->UnInstallBombCountDown();
    w.StepSeconds(5, 1.0 / 60);
    EXPECT_EQ(gm->gameStatue, GameStatue::Running);
    // Five seconds are enough for the old clock to have reached 0 and ended the match, had it kept
    // running.
    EXPECT_EQ(std::count(hud->blastCountDowns.begin(), hud->blastCountDowns.end(), 0), 0);
    // The plant clock showed 59 down to 1, which is 59 entries, so the fuse's numbers begin at
    // index 59.
    std::vector<int> fuse(hud->blastCountDowns.begin() + 59, hud->blastCountDowns.end());
    ASSERT_FALSE(fuse.empty());
    EXPECT_EQ(fuse.front(), 29);
    ASSERT_TRUE(UntilShown(0));
    w.Step(1, 1.0 / 60);
    EXPECT_EQ(gm->gameStatue, GameStatue::Running) << "the blast shows for a second first";
    // Together with the single frame above, this passes the one second for which the blast is
    // shown.
    w.StepSeconds(1.05, 1.0 / 60);
    EXPECT_EQ(gm->gameStatue, GameStatue::End);
    EXPECT_EQ(gm->result.endReason, GameManager::EndBombExploded);
    EXPECT_TRUE(gm->result.isWin);
    EXPECT_EQ(Roles(gm->result.roleCtrls), (std::vector<Role*>{player, ally, enemy}));
}

TEST_F(BlastClocks, ADefuseInTheLastSecondWinsAndOneAfterTheBlastDoesNothing) {
    gm->UnInstallBombCountDown();
    ASSERT_TRUE(UntilShown(1));
    // Half a second after 1 was shown, the fuse has not reached 0, so the defuse still counts.
    w.StepSeconds(0.5, 1.0 / 60);
    int before = DataMgr::activity().GetActivityCompleteCount(1);
    gm->Blast_GameOver(BlastTeamType::Dismantler);
    EXPECT_EQ(gm->gameStatue, GameStatue::End);
    EXPECT_EQ(gm->result.endReason, GameManager::EndDefused);
    EXPECT_FALSE(gm->result.isWin);
    EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(1), before) << "the player's side lost";
    // Had the fuse kept going, its 0 would have appeared half a second later, so three quiet
    // seconds show that it stopped.
    size_t shown = hud->blastCountDowns.size();
    w.StepSeconds(3, 1.0 / 60);
    EXPECT_EQ(hud->blastCountDowns.size(), shown) << "the fuse stopped";
    // The match is already over, so the other side's win is ignored: the reason stays defused and
    // no second tip is shown.
    gm->Blast_GameOver(BlastTeamType::Loader);
    EXPECT_EQ(gm->result.endReason, GameManager::EndDefused);
    EXPECT_EQ(hud->gameOverTips, 1);
}

TEST_F(BlastClocks, OnlyADefendersWinCreditsTheActivity) {
    for (auto side : {BlastTeamType::Loader, BlastTeamType::Dismantler}) {
        SCOPED_TRACE(NameOf(side));
        // Blue gets the side under test and red the opposite one, so the player wins both times
        // and only the role can explain a difference in credit.
        for (const auto& r : gm->roleList)
            r->blastTeamType =
                r->teamType == TeamType::Blue
                    ? side
                    : (side == BlastTeamType::Loader ? BlastTeamType::Dismantler : BlastTeamType::Loader);
        // The first pass ends the match, and an ended match ignores Blast_GameOver, so the second
        // pass needs it running again.
        gm->gameStatue = GameStatue::Running;
        int before = DataMgr::activity().GetActivityCompleteCount(1);
        gm->Blast_GameOver(side);
        EXPECT_TRUE(gm->result.isWin);
        EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(1) - before, side == BlastTeamType::Dismantler ? 1 : 0);
    }
}

TEST_F(BlastClocks, KillsNeverEndTheBombMode) {
    for (int i = 0; i < 40; ++i) gm->Kill(player, enemy);
    EXPECT_EQ(gm->gameStatue, GameStatue::Running);
}

class CaptureScore : public BareMatch {};

TEST_F(CaptureScore, TheThirdCaptureOfEitherSideEndsTheMatchOnce) {
    struct Case {
        std::vector<TeamType> captures;
        bool isWin;
        size_t endsAfter; // captures until the end
    };
    const TeamType B = TeamType::Blue, R = TeamType::Red;
    // The ends fall at 3:2 on the fifth capture, 2:3 on the fifth and 0:3 on the third. All three
    // lists then carry on to 3:3, so the losing side also reaches three after the end.
    for (const Case& c :
         {Case{{B, R, B, R, B, R}, true, 5}, Case{{R, R, B, B, R, B}, false, 5}, Case{{R, R, R, B, B, B}, false, 3}}) {
        gm->roleList.clear();
        gm->roleScoreDic.clear();
        // The flag counts would otherwise carry over from the case before, which finished at 3:3.
        gm->blueFlagScore = gm->redFlagCount = 0;
        hud->scores.clear();
        Mode(GameModelType::CaptureFlag);
        Role* player = AddRole("player", true, B);
        Role* red = AddRole("red", false, R);
        AllLoaded();
        Run();
        for (int i = 0; i < 30; ++i) gm->Kill(player, red);
        ASSERT_EQ(gm->gameStatue, GameStatue::Running);
        size_t ended = 0;
        for (size_t i = 0; i < c.captures.size(); ++i) {
            gm->UpdateCaptureFlagScore(c.captures[i]);
            // Only the first capture that finds the match ended is recorded, counted from one, so
            // later captures cannot move it.
            if (!ended && gm->gameStatue == GameStatue::End) {
                ended = i + 1;
                EXPECT_EQ(gm->result.isWin, c.isWin);
                EXPECT_EQ(gm->result.endReason, GameManager::EndCaptures);
                EXPECT_EQ(gm->result.roleCtrls.front().get(), c.isWin ? player : red);
            }
        }
        EXPECT_EQ(ended, c.endsAfter);
        EXPECT_EQ(gm->result.isWin, c.isWin) << "a later third capture changes nothing";
        // Captures after the end still reach both the counts and the HUD.
        EXPECT_EQ(hud->scores.back(), std::make_pair(gm->blueFlagScore, gm->redFlagCount));
    }
}
