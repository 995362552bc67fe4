#pragma once

#include "battle/core/battle_enums.h"
#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "framework/event/message_name.h"

// What the fighter reads of the match around it. A fighter outside a match (no controller)
// counts as in the Start state: it thinks nothing and ignores contacts.
namespace Scrapfur::MatchAccess {

inline GameManager* Match() { return GameManager::Instance.get(); }

inline GameStatue Statue() {
    GameManager* match = Match();
    return match ? match->gameStatue : GameStatue::Start;
}

inline bool IsMode(GameModelType mode) { return GameData::gameModelType == mode; }

/// Sends a bus message that carries one whole number.
void SendInt(VantaFramework::MessageName name, int value);
/// Sends a bus message without data.
void Send(VantaFramework::MessageName name);

} // namespace Scrapfur::MatchAccess
