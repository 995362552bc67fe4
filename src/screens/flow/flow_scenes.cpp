/*
 * Supplies the builders for the launch and home scenes and wraps them into the content
 * registration of a run. The service settings travel by value through the closures until
 * BuildLaunchScene copies them into Lunch, so the caller need not keep them alive.
 */
#include "screens/flow/flow_scenes.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/template.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ui_manager.h"
#include "screens/flow/flow_hooks.h"
#include "screens/flow/loading_ui.h"
#include "screens/flow/lunch.h"
#include "screens/flow/scene_backdrop.h"

#include <utility>

namespace Scrapfur {

namespace {

// Key of the layout that MakeLoadingScreen instantiates; its root must carry LoadingUI, or the
// result is null.
constexpr const char* kLoadingLayout = "UI/LoadingUI.prefab";

/// The loading screen on a canvas of its own below the panel layers; it goes with the scene.
LoadingUI* MakeLoadingScreen(Engine::AssetCatalog& catalog) {
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("LaunchCanvas");
    canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(kSceneBackdropOrder);
    std::shared_ptr<Engine::Template> layout = catalog.LoadNow<Engine::Template>(kLoadingLayout);
    if (!layout) return nullptr; // the catalogue has named the key
    Engine::GameObject* screen = layout->Instantiate(canvas->transform(), true);
    // The reference from LoadNow is given back only after the instance has been made from the
    // layout.
    catalog.Release(layout.get());
    return screen ? screen->GetComponent<LoadingUI>() : nullptr;
}

void BuildLaunchScene(const ServiceSettings& services) {
    Engine::World& world = Engine::World::Current();
    auto* lunch = Engine::GameObject::Create("Lunch")->AddComponent<Lunch>();
    lunch->services = services;
    VantaFramework::CreateUIManager();
    InstallFlowHooks(world);
    // Null when the layout is missing or has no LoadingUI; the scene is built all the same.
    lunch->loadingUI = MakeLoadingScreen(Engine::AssetCatalog::Of(world));
}

void BuildHomeScene() { MakeSceneBackdrop("HomeBackdrop", "UIArt/home_bg"); }

} // namespace

Content::FlowScenes GameFlowScenes(ServiceSettings services) {
    return {[services = std::move(services)] { BuildLaunchScene(services); }, BuildHomeScene};
}

std::function<void(Engine::AssetCatalog&)> GameContent(ServiceSettings services) {
    // The scene builders are made once, when GameContent is called, and every call of the returned
    // function registers that same pair.
    return [scenes = GameFlowScenes(std::move(services))](Engine::AssetCatalog& catalog) {
        Content::RegisterAllWith(catalog, scenes);
    };
}

} // namespace Scrapfur
