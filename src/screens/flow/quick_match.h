#pragma once

#include "battle/core/battle_enums.h"

namespace Scrapfur {

/// Starts a match of `mode` at once, as matchmaking would hand it over: the mode and its grouping
/// set, the participants drawn (the player first, then bots), the scene "Game" loaded and its
/// controller initialised with them; the match records its replay (MatchReplays). Needs the run's
/// services (the save data for the roster).
void StartQuickMatch(GameModelType mode);

} // namespace Scrapfur
