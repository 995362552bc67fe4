// Shows the side-bar offer in a real window, for a look and a screenshot:
//   short_video_window_helper --size 1920x1080 --state go|reward|done --screenshot out.png --frames 60
// The desktop's channel has no side bar, so this helper stands in for a platform that has one:
// "go" before the game was started from the side bar, "reward" after, "done" once it was paid.
#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/platform/window.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "framework/persistence/save_kit.h"
#include "framework/ui/ui_manager.h"
#include "helper_window_loop.h"
#include "screens/common/red_point_rules.h"
#include "screens/screens.h"
#include "services/demo/demo_sdk.h"
#include "services/sdk/vanta_sdk.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

class SidebarPlatform final : public Vanta::DemoSdk {
public:
    explicit SidebarPlatform(bool fromSidebar) : m_FromSidebar(fromSidebar) {}
    bool IsSupportSidebar() override { return true; }
    bool IsEnterFromSidebar() override { return m_FromSidebar; }

private:
    bool m_FromSidebar;
};

} // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720, frames = 60;
    std::string state = "go";
    std::optional<std::string> screenshot;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
        if (flag == "--state") state = argv[i + 1];
        else if (flag == "--screenshot") screenshot = argv[i + 1];
        else if (flag == "--frames") frames = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: %s [--size WxH] [--state go|reward|done] [--screenshot FILE] [--frames N]\n",
                         argv[0]);
            return 2;
        }
    }
    Engine::WindowOptions windowOptions;
    windowOptions.title = "Scrapfur side bar";
    windowOptions.width = width;
    windowOptions.height = height;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(windowOptions);
    if (!window) return 1;

    Engine::World world(std::make_unique<Engine::SystemTimeSource>());
    Scrapfur::Content::RegisterAll(Engine::AssetCatalog::Of(world));
    Scrapfur::RegisterScreens(world);
    VantaFramework::CreateUIManager();
    world.ReplaceScenes(VantaFramework::UIManager::kHomeScene);
    VantaFramework::Korvo::Pool()->Init();
    Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<SidebarPlatform>(state == "reward"));
    VantaFramework::SaveKit::SetInt(Scrapfur::RedPointRules::kSidebarRewardKey, state == "done" ? 1 : 0);
    VantaFramework::Korvo::UI()->Open("DouyinSidebarUI");

    Engine::SceneRenderer scene(window->renderer());
    Engine::UIDrawPass ui(world, std::make_unique<Engine::CachedTextureSource>(scene.textures()));
    world.AddPhaseHandler(Engine::FramePhase::Render, [&] {
        SDL_Rect view = window->gameViewport();
        SDL_SetRenderDrawColor(window->renderer(), 90, 140, 200, 255); // stands in for the home screen
        SDL_RenderFillRect(window->renderer(), &view);
        ui.Draw(window->renderer(), view);
    });
    return Testing::RunHelperWindow(*window, world, screenshot, frames, [](const SDL_Event&) {});
}
