#pragma once

namespace Engine {
class AssetCatalog;
}

namespace VantaFramework {

/// Registers the "panel" kind of data-file templates on the catalogue: the layouts of every panel
/// and panel part, "assets/UI/<Name>.prefab.json" (docs/panel_format.md). A layout is read and
/// checked once per load; each instance is built with the classes registered in the world's
/// PanelClasses.
void RegisterPanelTemplates(Engine::AssetCatalog& catalog);

} // namespace VantaFramework
