// Plays the demo channel's advertisements in a real window, for a look and a screenshot:
//   demo_ads_window_helper --size 1920x1080 --show video --seconds 10 --screenshot out.png --frames 90
// Behind them lies a picture of a match (docs/screenshots/Play-Team.png, the README's shot of the real
// window). --show opens a video, an interstitial or a bottom banner at the start (none: nothing);
// then V plays a rewarded video, I an interstitial, B and T put the banner at the bottom or the
// top, H hides it, Escape is the back key. A tip tells how each video ended.
#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/input/frame_input.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "helper_window_loop.h"
#include "screens/platform/demo_ad_panels.h"
#include "screens/screens.h"
#include "services/analytics/analytics_file.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/game/sdk_extension.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// The defaults serve a run without arguments: a 1280 × 720 window that opens a video and, with no
// screenshot path set, saves no picture.
struct Options {
    int width = 1280;
    int height = 720;
    std::string show = "video";
    float seconds = 3; // a video's length
    std::optional<std::string> screenshot;
    int frames = 90;
};

// Reads the arguments as pairs of flag and value. An unknown flag or a value that does not match
// returns false, and the options may then be partly overwritten, so the caller must not go on with
// them.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        // Both numbers must be read: "1920x1080" gives 2 and is accepted, while "1920" gives 1,
        // matches none of the flags below and ends in the refusal.
        if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) == 2) continue;
        if (flag == "--show" && (value == "video" || value == "inters" || value == "banner" || value == "none")) {
            options.show = value;
            continue;
        }
        if (flag == "--seconds" && std::sscanf(value.c_str(), "%f", &options.seconds) == 1) continue;
        if (flag == "--screenshot") {
            options.screenshot = value;
            continue;
        }
        if (flag == "--frames") {
            options.frames = std::atoi(value.c_str());
            continue;
        }
        return false;
    }
    // The loop stops before a flag that has no value, and this catches it. With the program name,
    // complete pairs make argc odd: "--size 1280x720" gives 3, and a lone "--show" after it gives
    // 4 and is refused.
    return argc % 2 == 1;
}

// The callbacks look the UI manager up when they run, not when the video is requested, and exactly
// this pair tells the two endings apart on screen. The UI manager and the advertisement panels
// must be set up before this is called.
void PlayVideo() {
    Scrapfur::SdkExtension::ShowAD(
        "SummarizeUI_BtnDoubleReward", [] { VantaFramework::Korvo::UI()->ShowTips("奖励已到账"); },
        [] { VantaFramework::Korvo::UI()->ShowTips("未看完广告，没有奖励"); });
}

// Mouse events are offered first and go no further once taken. The remaining key presses become
// requests to the SDK facade, the same entry the game uses, or a back key for the world's next
// frame.
void Feed(Engine::World& world, const Engine::Window& window, const SDL_Event& event) {
    if (Testing::FeedMouse(world, window, event)) return;
    switch (event.type) {
    case SDL_KEYDOWN:
        // A held key sends repeated events; without this, holding V would request a new video
        // again and again.
        if (event.key.repeat) break;
        // Scancodes name the key's position, so the shortcuts stay in the same place on other
        // keyboard layouts.
        switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE: Engine::FrameInput::Of(world).ReportBackKey(); break;
        case SDL_SCANCODE_V: PlayVideo(); break;
        case SDL_SCANCODE_I: Scrapfur::SdkExtension::ShowInters("ShopUI"); break;
        case SDL_SCANCODE_B: Scrapfur::SdkExtension::ShowBanner(Vanta::BannerType::Bottom); break;
        case SDL_SCANCODE_T: Scrapfur::SdkExtension::ShowBanner(Vanta::BannerType::Top); break;
        case SDL_SCANCODE_H: Scrapfur::SdkExtension::HideBanner(); break;
        default: break;
        }
        break;
    default: break;
    }
}

} // namespace

// Opens the window, builds the world and its panels, requests the first advertisement and then
// hands control to the shared window loop. The exit code is 2 for bad arguments, 1 when no window
// opens, and otherwise the loop's result.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: %s [--size WxH] [--show video|inters|banner|none] [--seconds S] [--screenshot FILE] [--frames N]\n",
            argv[0]);
        return 2;
    }
    Engine::WindowOptions windowOptions;
    windowOptions.title = "Scrapfur advertisements";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(windowOptions);
    if (!window) return 1;

    // The world runs on the system clock, so the count-downs take real seconds. Content, screens,
    // UI manager and advertisement panels are all in place before the first request further down.
    Engine::World world(std::make_unique<Engine::SystemTimeSource>());
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world);
    Scrapfur::Content::RegisterAll(catalog);
    Scrapfur::RegisterScreens(world);
    VantaFramework::CreateUIManager();
    Scrapfur::InstallDemoAdPanels(world);
    // A look at the panels leaves nothing in the player's data folder.
    Vanta::AnalyticsFile::SetPath(std::filesystem::temp_directory_path() / "scrapfur_demo_ads_analytics.jsonl");
    // Set before the first request, so that a video opened at the start already has the length
    // given by --seconds.
    Vanta::DemoSdkSettings settings;
    settings.videoSeconds = options.seconds;
    Vanta::DemoSdkSettings::Set(settings);
    // Parse let only four words through, so "none" simply matches none of these lines.
    if (options.show == "video") PlayVideo();
    if (options.show == "inters") Scrapfur::SdkExtension::ShowInters("ShopUI");
    if (options.show == "banner") Scrapfur::SdkExtension::ShowBanner(Vanta::BannerType::Bottom);

    // The UI pass draws with the scene renderer's textures. Declared first, the renderer is
    // destroyed after the pass.
    Engine::SceneRenderer scene(window->renderer());
    Engine::UIDrawPass ui(world, std::make_unique<Engine::CachedTextureSource>(scene.textures()));
    const std::filesystem::path match =
        Engine::AssetCatalog::DefaultRoot().parent_path() / "docs/screenshots/Play-Team.png";
    SDL_Texture* behind = IMG_LoadTexture(window->renderer(), match.string().c_str());
    if (!behind) std::fprintf(stderr, "no picture of a match (%s): a plain backdrop instead\n", IMG_GetError());
    // The handler holds references to locals of main and runs only while frames are stepped, so
    // the window, the picture and the UI pass must live until the loop below has returned.
    world.AddPhaseHandler(Engine::FramePhase::Render, [&] {
        SDL_Rect view = window->gameViewport();
        // The fill comes first, the picture over it and the UI last; when the picture is missing,
        // the plain colour stays visible behind the panels.
        SDL_SetRenderDrawColor(window->renderer(), 90, 140, 200, 255);
        SDL_RenderFillRect(window->renderer(), &view);
        if (behind) SDL_RenderCopy(window->renderer(), behind, nullptr, &view);
        ui.Draw(window->renderer(), view);
    });
    const int result = Testing::RunHelperWindow(*window, world, options.screenshot, options.frames,
                                                [&](const SDL_Event& event) { Feed(world, *window, event); });
    // The texture belongs to the window's renderer, so it is released while the window is still
    // open.
    if (behind) SDL_DestroyTexture(behind);
    return result;
}
