/*
 * Works out the player's closing figures from the controller's state and hands them, with the
 * outcome and mode, to the analytics service.
 */
#include "battle/match/match_end_report.h"

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "engine/core/time.h"
#include "services/game/sdk_extension.h"

namespace Scrapfur {

EndScore EndScoreOf(const GameManager& gm) {
    const Score player = gm.GetPlayerScore();
    EndScore end;
    end.endScore_time = static_cast<int>(Engine::Time::realtimeSinceStartup()) - gm.m_StartTime;
    end.endScore_killnum = player.kill;
    end.endScore_dienum = player.dead;
    const Role* mvp = gm.GetMvp();
    // The null test matters: with no scores and no player, both pointers would be null and compare
    // equal.
    end.endScore_mvp = mvp && mvp == gm.player.get() ? 1 : 0;
    return end;
}

void ReportGameEnd(const GameManager& gm, bool isWin) {
    SdkExtension::ReportGameEvent(NameOf(GameData::gameModelType), isWin ? SS_Game::end_Win : SS_Game::end_Lose,
                                  EndFiguresOf(EndScoreOf(gm)));
}

} // namespace Scrapfur
