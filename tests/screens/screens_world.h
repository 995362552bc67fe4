#pragma once

#include "engine/asset/asset_catalog.h"
#include "framework/core/korvo.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/layout/panel_templates.h"
#include "screens/screens.h"
#include "support/test_world.h"

// A run of the screens over the shipped assets: the panel layouts, the screens' classes and a UI
// manager made on first use, as the launch scene leaves them.
namespace ScreensWorld {

struct Run {
    Run() {
        VantaFramework::RegisterPanelTemplates(catalog());
        Scrapfur::RegisterScreens(world.world());
    }
    Engine::AssetCatalog& catalog() { return Engine::AssetCatalog::Of(world.world()); }
    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }

    Testing::TestWorld world;
};

} // namespace ScreensWorld
