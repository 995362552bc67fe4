/*
 * Keeps the current mode and its grouping as global state, and derives grouping and head count
 * from a mode. SetMode looks the grouping up and passes both to Set, which also arranges their
 * reset.
 */
#include "battle/core/game_data.h"

#include "engine/scene/world.h"

void GameData::Set(Scrapfur::GameModelType model, Scrapfur::GameTemeType theme) {
    // A static local is initialised once, so the hook is added on the first call only; the comma
    // expression just supplies a value to store.
    [[maybe_unused]] static const bool registered = (Engine::World::AddTeardownHook([] {
                                                         gameModelType = Scrapfur::GameModelType::None;
                                                         gameTemeType = Scrapfur::GameTemeType::None;
                                                     }),
                                                     true);
    gameModelType = model;
    gameTemeType = theme;
}

void GameData::SetMode(Scrapfur::GameModelType model) { Set(model, Scrapfur::TemeTypeOf(model)); }

namespace Scrapfur {

GameTemeType TemeTypeOf(GameModelType model) {
    switch (model) {
    case GameModelType::None: return GameTemeType::None;
    case GameModelType::Single: return GameTemeType::PVP_Single;
    case GameModelType::Biochemical: return GameTemeType::PVE;
    case GameModelType::Team:
    case GameModelType::Blast:
    case GameModelType::OuterSpace:
    case GameModelType::CaptureFlag:
    case GameModelType::Grenades: return GameTemeType::PVP_Team;
    }
    // Reached only by a number outside the enumeration, which counts as no grouping.
    return GameTemeType::None;
}

int ParticipantCountOf(GameModelType model) {
    // Tested first, since None would otherwise fall into the 6 below.
    if (model == GameModelType::None) return 0;
    return model == GameModelType::Biochemical ? 3 : 6;
}

} // namespace Scrapfur
