#pragma once

#include "battle/core/battle_enums.h"
#include "battle/core/game_data.h"
#include "framework/event/message_name.h"

namespace Engine {
class Object;
}

namespace Scrapfur {
class IMatch;
}

// How the battle's entities reach the match around them: the one way, for everything below the
// controller. An entity outside a match (no controller: a test of one fighter or gun) counts as in
// the Start state: it thinks nothing and ignores contacts.
namespace Scrapfur::MatchAccess {

/// The match of the loaded "Game" scene; nullptr outside one, and from the moment its
/// controller is destroyed.
IMatch* Match();
/// Makes `match` the one Match() returns while `life` (its component) exists. The controller
/// calls it when it is created.
void Open(IMatch& match, Engine::Object& life);

/// The match's state; Start outside a match.
GameStatue Statue();

inline bool IsMode(GameModelType mode) { return GameData::gameModelType == mode; }

/// Sends a bus message that carries one whole number.
void SendInt(VantaFramework::MessageName name, int value);
/// Sends a bus message without data.
void Send(VantaFramework::MessageName name);

} // namespace Scrapfur::MatchAccess
