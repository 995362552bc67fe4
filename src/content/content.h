#pragma once

namespace Engine {
class AssetCatalog;
}

namespace Scrapfur::Content {

/// Registers every template, data-file kind and scene of the game on the catalogue: the arena
/// kind, the fighter and zombie bodies, the fighter portraits, the pooled battle objects, the item,
/// the dropped flags, the effects, the "panel" kind of the panel layouts and the scene "Game".
/// The app and the tests call it once per world at start-up. The fighter bodies and portraits
/// follow the fighter table "Config/RoleTable" under the catalogue's root.
void RegisterAll(Engine::AssetCatalog& catalog);

} // namespace Scrapfur::Content
