// Shows the talent tree or the rank strip in a real window, for a look and a screenshot:
//   progression_window_helper --panel RankUI --size 1920x1080 --screenshot out.png --frames 120
// The save is a throwaway one in a temp folder: rank 5 reached with two awards collected, five
// talents unlocked. Clicks work as in the game (a node, a rank's button, the reset).
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "framework/persistence/save_kit.h"
#include "framework/ui/ui_manager.h"
#include "helper_window_loop.h"
#include "screens/screens.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
    int width = 1280;
    int height = 720;
    std::string panel = "IntensifyUI";
    std::optional<std::string> screenshot;
    int frames = 120;
};

// Reads the arguments as pairs of a flag and its value. An unknown flag or a value that does not
// fit returns false, and main then prints the usage and exits with 2.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        // Both numbers must be read: "1920x" sets the width but yields one match, so it falls
        // through to the refusal.
        if (flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) == 2) continue;
        if (flag == "--panel" &&
            (std::strcmp(argv[i + 1], "IntensifyUI") == 0 || std::strcmp(argv[i + 1], "RankUI") == 0)) {
            options.panel = argv[i + 1];
            continue;
        }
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
    // The loop stops before a last flag without a value. The program name plus whole pairs make an
    // odd count, so "--panel RankUI --frames" gives argc 4 and is refused, while no arguments at
    // all gives 1 and passes.
    return argc % 2 == 1;
}

void Feed(Engine::World& world, const Engine::Window& window, const SDL_Event& event) {
    Testing::FeedMouse(world, window, event);
}

/// A save of its own, gone when the helper ends.
class ThrowawaySave {
public:
    // The process id in the folder name keeps helpers that run at the same time out of each
    // other's saves.
    ThrowawaySave()
        : m_Dir(std::filesystem::temp_directory_path() / ("scrapfur-progression-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_Dir);
        // Points the current preference store at the temp folder. This has to come before
        // DataMgr::Init, so that the save is loaded from there.
        Engine::PreferenceStore::Current().Open(m_Dir / Engine::PreferenceStore::kFileName);
        VantaFramework::SaveKit::SetPrefix("Scrapfur_");
    }
    ~ThrowawaySave() {
        // The store is closed before its folder is deleted, so it no longer has the file open.
        Engine::PreferenceStore::Current().Close();
        std::error_code ignored;
        // The overload with an error code is used because an exception thrown from a destructor
        // would end the program.
        std::filesystem::remove_all(m_Dir, ignored);
    }
    // A copy would delete the folder while the first object still uses it.
    ThrowawaySave(const ThrowawaySave&) = delete;
    ThrowawaySave& operator=(const ThrowawaySave&) = delete;

private:
    std::filesystem::path m_Dir;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--panel IntensifyUI|RankUI] [--size WxH] [--screenshot FILE] [--frames N]\n",
                     argv[0]);
        return 2;
    }
    Engine::WindowOptions windowOptions;
    windowOptions.title = "Scrapfur progression";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(windowOptions);
    if (!window) return 1;

    // Declared before the world and so destroyed after it: the store stays open for as long as the
    // world exists.
    ThrowawaySave save;
    Engine::World world(std::make_unique<Engine::SystemTimeSource>());
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world);
    Scrapfur::Content::RegisterAll(catalog);
    Scrapfur::RegisterScreens(world);
    VantaFramework::CreateUIManager();
    world.ReplaceScenes(VantaFramework::UIManager::kHomeScene);
    VantaFramework::Korvo::Pool()->Init();
    Scrapfur::DataMgr::Init();
    // The save is filled before the panel opens, so the panel finds this state when it first shows
    // itself.
    Scrapfur::DataMgr::militaryRank().SetExp(40);
    Scrapfur::DataMgr::militaryRank().ReceiveMilitaryRankAward(2);
    Scrapfur::DataMgr::militaryRank().ReceiveMilitaryRankAward(3);
    Scrapfur::DataMgr::talent().AddTalent(12);
    for (int id : {1, 2, 3, 4, 6}) Scrapfur::DataMgr::talent().UnlockTalent(id);
    VantaFramework::Korvo::UI()->InitEffect();
    // Opened by name; Parse has let through just the two names it knows.
    VantaFramework::Korvo::UI()->Open(options.panel);

    Engine::SceneRenderer scene(window->renderer());
    // The panels draw from the scene renderer's textures, so the scene renderer is declared first
    // and outlives the draw pass.
    Engine::UIDrawPass ui(world, std::make_unique<Engine::CachedTextureSource>(scene.textures()));
    // The handler uses main's locals by reference. They stay alive because the loop below returns
    // before main does.
    world.AddPhaseHandler(Engine::FramePhase::Render, [&] {
        SDL_Rect view = window->gameViewport();
        // Fills the viewport with a plain blue before the panel is drawn, as there is no scene
        // behind it to cover the previous frame.
        SDL_SetRenderDrawColor(window->renderer(), 90, 140, 200, 255);
        SDL_RenderFillRect(window->renderer(), &view);
        ui.Draw(window->renderer(), view);
    });
    return Testing::RunHelperWindow(*window, world, options.screenshot, options.frames,
                                    [&](const SDL_Event& event) { Feed(world, *window, event); });
}
