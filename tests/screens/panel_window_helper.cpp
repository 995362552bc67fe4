// Shows the message panels in a real window, for a look and a screenshot:
//   panel_window_helper --size 1920x1080 --screenshot out.png --frames 120
// The message box, a tip and a news strip open over a plain backdrop; a click on "确定" closes the
// box, T shows another tip, B opens the box again, Escape is the back key.
#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/input/frame_input.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "helper_window_loop.h"
#include "screens/screens.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

// The defaults apply to flags left out. Without a screenshot path the optional stays empty, which
// is distinct from a path given as an empty string.
struct Options {
    int width = 1280;
    int height = 720;
    std::optional<std::string> screenshot;
    int frames = 120;
};

// Arguments are read in pairs of flag and value. A size that does not yield two numbers matches no
// other flag either and so ends in false.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) == 2) continue;
        if (flag == "--screenshot") {
            options.screenshot = argv[i + 1];
            continue;
        }
        if (flag == "--frames") {
            options.frames = std::atoi(argv[i + 1]);
            continue;
        }
        return false;
    }
    // The program name plus whole pairs makes an odd count. With "--size 800x600 --frames" argc is
    // 4: the loop stops before the lone flag, and this check rejects it.
    return argc % 2 == 1;
}

// The mouse helper gets each event first, and one it takes never reaches the keys below.
void Feed(Engine::World& world, const Engine::Window& window, const SDL_Event& event) {
    if (Testing::FeedMouse(world, window, event)) return;
    switch (event.type) {
    case SDL_KEYDOWN:
        // Holding a key down sends repeats; without this, holding T would show one tip after
        // another.
        if (event.key.repeat) break;
        if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) Engine::FrameInput::Of(world).ReportBackKey();
        if (event.key.keysym.scancode == SDL_SCANCODE_T) VantaFramework::Korvo::UI()->ShowTips("金币不足,无法升级.");
        if (event.key.keysym.scancode == SDL_SCANCODE_B)
            VantaFramework::Korvo::UI()->ShowTipBox("网络连接失败，请稍后再试");
        break;
    default: break;
    }
}

} // namespace

// Returns 2 for bad arguments and 1 if no window opens; otherwise the result of the window loop,
// which a calling test can check.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--size WxH] [--screenshot FILE] [--frames N]\n", argv[0]);
        return 2;
    }
    Engine::WindowOptions windowOptions;
    windowOptions.title = "Scrapfur panels";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(windowOptions);
    if (!window) return 1;

    Engine::World world(std::make_unique<Engine::SystemTimeSource>());
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world);
    // The content, the screens and the UI manager are set up before the home scene is loaded and
    // the first panels are asked for, since those depend on them.
    Scrapfur::Content::RegisterAll(catalog);
    Scrapfur::RegisterScreens(world);
    VantaFramework::CreateUIManager();
    world.ReplaceScenes(VantaFramework::UIManager::kHomeScene);
    VantaFramework::Korvo::Pool()->Init();
    VantaFramework::Korvo::UI()->ShowTipBox("网络连接失败，请稍后再试");
    VantaFramework::Korvo::UI()->ShowTips("金币不足,无法升级.");

    // Used here for its textures alone: the UI pass draws from this renderer's cache, so the
    // renderer has to outlive it, as the order of declaration ensures.
    Engine::SceneRenderer scene(window->renderer());
    Engine::UIDrawPass ui(world, std::make_unique<Engine::CachedTextureSource>(scene.textures()));
    world.AddPhaseHandler(Engine::FramePhase::Render, [&] {
        // Read anew in each frame, so the backdrop and the panels follow the window's current
        // viewport. The backdrop is filled first because the panels are drawn over it.
        SDL_Rect view = window->gameViewport();
        SDL_SetRenderDrawColor(window->renderer(), 90, 140, 200, 255); // stands in for the home screen
        SDL_RenderFillRect(window->renderer(), &view);
        ui.Draw(window->renderer(), view);
    });
    // The loop runs inside this last statement, while the locals that both lambdas hold by
    // reference are still alive.
    return Testing::RunHelperWindow(*window, world, options.screenshot, options.frames,
                                    [&](const SDL_Event& event) { Feed(world, *window, event); });
}
