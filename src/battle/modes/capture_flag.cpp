/*
 * Keeps the flag scores and ends the match when one side reaches the win count. A capture goes
 * through UpdateCaptureFlagScore, which refreshes the HUD and then checks for the end; ShowFlag
 * puts a captured flag back on display.
 */
#include "battle/match/game_manager.h"

#include "battle/role/role.h"
#include "data/tables/constants.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace Scrapfur {

namespace {

// The flag is the first child of its place; a missing place or one without children is skipped.
void ShowFirstChild(Engine::Transform* parent) {
    if (parent && parent->childCount() > 0) parent->GetChild(0)->gameObject()->SetActive(true);
}

} // namespace

void GameManager::UpdateCaptureFlagScore(TeamType teamType) {
    if (teamType == TeamType::Red) ++redFlagCount;
    else if (teamType == TeamType::Blue) ++blueFlagScore;
    if (IBattleHud* hud = m_PlayUI.get()) hud->UpdateScore(blueFlagScore, redFlagCount);
    CK_CaptureFlagGameOver();
}

void GameManager::CK_CaptureFlagGameOver() {
    // Captures still count after the end, but the match ends once.
    if (gameStatue != GameStatue::Running) return;
    // Scores rise one at a time with a check after each, so equality is enough while the match
    // runs.
    if (blueFlagScore == Constants::CaptureflagModelWinCount) {
        gameStatue = GameStatue::End;
        // The second argument is the player's result: blue is treated as the player's side.
        GameOver(TeamFirst(TeamType::Blue), true, EndCaptures);
    } else if (redFlagCount == Constants::CaptureflagModelWinCount) {
        gameStatue = GameStatue::End;
        GameOver(TeamFirst(TeamType::Red), false, EndCaptures);
    }
}

void GameManager::ShowFlag(TeamType teamType) {
    // The flag captured from the other side goes back to its base.
    if (teamType == TeamType::Red) ShowFirstChild(FlagPos(TeamType::Blue));
    else if (teamType == TeamType::Blue) ShowFirstChild(FlagPos(TeamType::Red));
}

// Without a base the result is the origin, which a caller cannot tell from a base standing there.
Engine::Vector3 GameManager::GetBlueBasePosition() const {
    Engine::Transform* base = BasePos(TeamType::Blue);
    return base ? base->position() : Engine::Vector3::zero();
}

Engine::Vector3 GameManager::GetRedBasePosition() const {
    Engine::Transform* base = BasePos(TeamType::Red);
    return base ? base->position() : Engine::Vector3::zero();
}

} // namespace Scrapfur
