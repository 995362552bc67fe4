#pragma once

#include "battle/core/battle_enums.h"

/// The current mode and grouping, read everywhere in the battle and its panels. Global on purpose
/// (not in the game namespace). Both start at None and return to None when the run (the World)
/// ends; the home screen also sets them back to None.
struct GameData {
    static inline Scrapfur::GameTemeType gameTemeType = Scrapfur::GameTemeType::None;
    static inline Scrapfur::GameModelType gameModelType = Scrapfur::GameModelType::None;

    /// Sets both values together, the way mode selection does.
    static void Set(Scrapfur::GameModelType model, Scrapfur::GameTemeType theme);
    /// Sets the mode and the grouping that always goes with it (None -> None).
    static void SetMode(Scrapfur::GameModelType model);
};

namespace Scrapfur {

/// The grouping that mode selection pairs with a mode: Single -> PVP_Single, Biochemical -> PVE,
/// every other mode PVP_Team, None -> None.
GameTemeType TemeTypeOf(GameModelType model);

/// Participants that mode selection asks matchmaking for: 3 in Biochemical, else 6 (0 for None).
int ParticipantCountOf(GameModelType model);

} // namespace Scrapfur
