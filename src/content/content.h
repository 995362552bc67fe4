#pragma once

#include <functional>

namespace Engine {
class AssetCatalog;
}

namespace Scrapfur::Content {

/// What builds the scenes around the match, "Launch" and "Home". An empty builder makes a bare
/// scene: the screens' panels show over it (their layers are kept across scenes).
struct FlowScenes {
    std::function<void()> launch;
    std::function<void()> home;
};

/// Registers every template, data-file kind and scene of the game on the catalogue: the arena
/// kind, the fighter and zombie bodies, the fighter portraits, the pooled battle objects, the item,
/// the dropped flags, the effects, the "panel" kind of the panel layouts, the scene "Game" and the
/// scenes "Launch" and "Home" built by `flow`. The run calls it once per world at start-up. The
/// fighter bodies and portraits follow the fighter table "Config/RoleTable" under the catalogue's
/// root.
void RegisterAllWith(Engine::AssetCatalog& catalog, const FlowScenes& flow);

/// RegisterAllWith bare "Launch" and "Home" scenes: the game without its screens (the headless
/// runner, the quick match, the tests).
void RegisterAll(Engine::AssetCatalog& catalog);

} // namespace Scrapfur::Content
