/*
 * Drives the bomb mode with two clocks in turn, both held in m_BlastTimer. The plant clock gives
 * the win to the Dismantler side if it runs out. UnInstallBombCountDown replaces it with the fuse,
 * whose end plays the explosion and, a second later, gives the win to the Loader side. The clocks
 * and Blast_GameOver all finish through EndBlast, which accepts only the first result.
 */
#include "battle/match/game_manager.h"

#include "battle/modes/mode_clock.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

namespace {

constexpr int kDismantlerWinActivity = 1;

} // namespace

void GameManager::InstallBombCountDown() { m_BlastTimer = StartRoutine(PlantClock()); }

Engine::Routine GameManager::PlantClock() {
    int count = Constants::BlastInstallCountdown;
    ModeClock clock;
    while (true) {
        co_await Engine::NextFrame{};
        // Checked before the tick, so a clock that has just shown 0 ends on the next frame.
        if (count <= 0) {
            EndBlast(BlastTeamType::Dismantler, EndPlantClock);
            co_return;
        }
        if (!clock.Advance()) continue;
        --count;
        if (IBattleHud* hud = m_PlayUI.get()) hud->UpdateBlastCountDown(count);
    }
}

void GameManager::UnInstallBombCountDown() {
    if (gameStatue == GameStatue::End) return;
    // The plant clock must stop here, or it could still run out and hand the win to the Dismantler
    // side while the fuse burns.
    StopRoutine(m_BlastTimer);
    m_BlastTimer = StartRoutine(FuseClock());
}

Engine::Routine GameManager::FuseClock() {
    int count = Constants::BlastUninstallCountdown;
    ModeClock clock;
    while (true) {
        co_await Engine::NextFrame{};
        if (count <= 0) break;
        if (!clock.Advance()) continue;
        --count;
        VantaFramework::Korvo::Audio()->PlayAudio("Sfx/sfx_c4CountDown");
        if (IBattleHud* hud = m_PlayUI.get()) hud->UpdateBlastCountDown(count);
    }
    PlayBombEffect();
    co_await Engine::WaitForSeconds{1.0f};
    EndBlast(BlastTeamType::Loader, EndBombExploded);
}

void GameManager::Blast_GameOver(BlastTeamType blastTeamType) {
    EndBlast(blastTeamType, blastTeamType == BlastTeamType::Dismantler ? EndDefused : EndBombExploded);
}

void GameManager::EndBlast(BlastTeamType winner, const char* endReason) {
    // A second ending (a defuse landing after the blast) changes nothing.
    if (gameStatue == GameStatue::End) return;
    gameStatue = GameStatue::End;
    StopRoutine(m_BlastTimer);
    // Winners go first, then the rest, each group in roleList order.
    std::vector<Role*> ordered;
    for (const auto& r : roleList)
        if (r && r->blastTeamType == winner) ordered.push_back(r.get());
    for (const auto& r : roleList)
        if (r && r->blastTeamType != winner) ordered.push_back(r.get());
    // With no player present the result counts as not won.
    bool isWin = player && player->blastTeamType == winner;
    if (isWin && winner == BlastTeamType::Dismantler)
        DataMgr::activity().AddActivityCompleteCount(kDismantlerWinActivity);
    GameOver(ordered, isWin, endReason);
}

void GameManager::ShowBlastBtn() {
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowInstallBtn();
}

void GameManager::HideBlastBtn() {
    if (IBattleHud* hud = m_PlayUI.get()) hud->HideInstallBtn();
}

} // namespace Scrapfur
