// A replay played through a session on a run that goes on after it: the fighter's hand lets go
// of the replay when the session ends first, and the live controls come back.
#include "battle/headless/match_session.h"
#include "battle/hud/player_input.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "support/content_run.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

TEST(ReplaySession, TheRunOutlivesTheReplayAndItsControlsComeBack) {
    TempPrefs prefs;
    GameRun run(Testing::ContentRun());
    {
        MatchSettings settings;
        settings.mode = GameModelType::Blast;
        settings.seed = 4;
        settings.replayInputs = std::vector<ReplayInput>{{400, InputPhase::InFrame, {PlayerAction::Walk, 1}}};
        MatchSession session(run, settings);
        ASSERT_TRUE(session.StepUntilRunning());
        session.Step(5);
        Role* player = session.gameManager()->player.get();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->GetComponent<ReplayInputs>(), nullptr);
        EXPECT_FALSE(PlayerInputs::Of(run.world()).Press(*player, {PlayerAction::Walk, -1})); // inert
        session.Step(400);
        EXPECT_EQ(player->moveDir.x, 1); // the recorded walk, on its frame
    }
    // The match's fighter is still in the scene with its hand; frames go on without the replay.
    run.Step(50);
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    Role* player = gm->player.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetComponent<ReplayInputs>()->driver, nullptr);
    EXPECT_TRUE(PlayerInputs::Of(run.world()).Press(*player, {PlayerAction::Walk, -1}));
    EXPECT_EQ(player->moveDir.x, -1);
}
