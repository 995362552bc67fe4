#pragma once

#include "battle/core/score.h"

namespace Scrapfur {

class GameManager;

/// The player's end-of-match figures: whole seconds of real time since the HUD opened, the
/// player's kills and deaths, and 1 when the player is the match's MVP.
EndScore EndScoreOf(const GameManager& gm);

/// The analytics of a match's end: the game event end_Win or end_Lose of the current mode with
/// the figures of EndScoreOf. The podium sends it once when it opens.
void ReportGameEnd(const GameManager& gm, bool isWin);

} // namespace Scrapfur
