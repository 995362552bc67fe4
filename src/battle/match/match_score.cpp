/*
 * Keeps the standings and decides when a kill-based match is over. The check for the mode reads
 * the totals, refreshes the HUD, and on reaching the win count sets the End state and passes an
 * ordered fighter list to GameOver. That records the result at once and leaves the podium to a
 * delayed coroutine.
 */
#include "battle/match/game_manager.h"

#include "battle/hud/i_battle_screens.h"
#include "battle/match/match_recording.h"
#include "battle/role/role.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Scrapfur {

// The result points into roleScoreDic, so it may dangle once another entry is appended; do not
// keep it while fighters are still loading.
Score* GameManager::FindScore(const Role* role) {
    if (!role) return nullptr;
    for (Score& s : roleScoreDic)
        if (s.owner.address() == role) return &s;
    return nullptr;
}

std::vector<Score> GameManager::GetSortScore() const {
    std::vector<Score> sorted = roleScoreDic;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Score& a, const Score& b) { return a.kill > b.kill; });
    return sorted;
}

Role* GameManager::GetMvp() const {
    std::vector<Score> sorted = GetSortScore();
    return sorted.empty() ? nullptr : sorted.front().owner.get();
}

int GameManager::GetAllScore(TeamType teamType) const {
    int sum = 0;
    for (const Score& s : roleScoreDic)
        if (const Role* owner = s.owner.get(); owner && owner->teamType == teamType) sum += s.kill;
    return sum;
}

Score GameManager::GetPlayerScore() const {
    for (const Score& s : roleScoreDic)
        if (s.owner && s.owner == player) return s;
    Engine::Log::Error("GameManager.GetPlayerScore: the player has not loaded");
    return {};
}

std::pair<int, int> GameManager::GetSingleScore() const {
    int p = 0;
    int m = 0;
    for (const Score& s : roleScoreDic) {
        if (s.owner == player) p = s.kill;
        else m = std::max(m, s.kill);
    }
    return {p, m};
}

void GameManager::CK_SingleScore() {
    auto [p, m] = GetSingleScore();
    // Shown before the state test, so kills scored after the end still update the display.
    if (IBattleHud* hud = m_PlayUI.get()) hud->UpdateScore(p, m);
    if (gameStatue != GameStatue::Running || (p < Constants::SingleWinCount && m < Constants::SingleWinCount)) return;
    // Set before GameOver so that a further kill during the delay fails the Running test and
    // cannot end the match twice.
    gameStatue = GameStatue::End;
    std::vector<Role*> podium;
    for (const Score& s : GetSortScore()) {
        if (podium.size() == 3) break;
        podium.push_back(s.owner.get());
    }
    // The win needs a strict lead: 10 against 7 wins, equal counts lose.
    GameOver(podium, p > m, EndKills);
}

void GameManager::CK_TeamScore() {
    int b = GetAllScore(TeamType::Blue);
    int r = GetAllScore(TeamType::Red);
    if (IBattleHud* hud = m_PlayUI.get()) hud->UpdateScore(b, r);
    if (gameStatue != GameStatue::Running || (b < Constants::TeamWinCount && r < Constants::TeamWinCount)) return;
    gameStatue = GameStatue::End;
    // A tie lists Blue first, yet the strict comparison below still counts it as no win.
    TeamType first = b < r ? TeamType::Red : TeamType::Blue;
    GameOver(TeamFirst(first), b > r, EndKills);
}

std::vector<Role*> GameManager::TeamFirst(TeamType first) const {
    std::vector<Role*> ordered;
    for (const auto& r : roleList)
        if (r && r->teamType == first) ordered.push_back(r.get());
    for (const auto& r : roleList)
        if (r && r->teamType != first) ordered.push_back(r.get());
    return ordered;
}

void GameManager::GameOver(const std::vector<Role*>& roleCtrls, bool isWin, const char* endReason) {
    result.decided = true;
    result.isWin = isWin;
    result.roleCtrls.assign(roleCtrls.begin(), roleCtrls.end());
    result.endReason = endReason;
    result.endTime = Engine::Time::time();
    if (IBattleHud* hud = m_PlayUI.get()) hud->ShowGameOverTip();
    // The coroutine gets its own copy of the Refs, since plain pointers could outlive their
    // fighters during the wait.
    StartRoutine(OpenGameOverLater(result.roleCtrls, isWin));
}

Engine::Routine GameManager::OpenGameOverLater(std::vector<Engine::Ref<Role>> roleCtrls, bool isWin) {
    co_await Engine::WaitForSeconds{3.0f};
    MatchRecording::Stop();
    std::vector<Role*> roles;
    // A fighter that is gone by now yields null but keeps its place, so the podium must expect
    // empty entries.
    for (const auto& r : roleCtrls) roles.push_back(r.get());
    screens().OpenGameOverUI(roles, isWin);
}

} // namespace Scrapfur
