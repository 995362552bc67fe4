/*
 * Connects panel layouts to the asset catalogue: the reader parses the JSON once into a shared,
 * immutable layout, and the builder it returns makes each instance from it.
 */
#include "framework/ui/layout/panel_templates.h"

#include "engine/asset/asset_catalog.h"
#include "framework/ui/layout/panel_layout_builder.h"
#include "framework/ui/layout/panel_layout_reader.h"
#include "framework/ui/panel_classes.h"

#include <memory>

namespace VantaFramework {

void RegisterPanelTemplates(Engine::AssetCatalog& catalog) {
    Engine::AssetCatalog* cat = &catalog; // the catalogue owns the reader, so it outlives it
    catalog.RegisterTemplateReader("panel", [cat](const nlohmann::json& doc, const std::string& key) {
        Engine::World& world = Engine::World::Current();
        auto layout = std::make_shared<const Layout::PanelLayout>(
            Layout::ReadPanelLayout(doc, key + ".prefab.json", cat, &PanelClasses::Of(world)));
        // The lambda shares ownership of the layout and looks the classes up at build time, in the
        // world that is current then.
        return Engine::TemplateBuilder(
            [layout, cat] { return Layout::BuildPanel(*layout, PanelClasses::Of(Engine::World::Current()), *cat); });
    });
}

} // namespace VantaFramework
