// Shows the player card, the wallet and the settings in a real window, for a look and a
// screenshot:
//   wallet_window_helper --size 1920x1080 --show wallet|diamond|settings|settings-pad|card --screenshot out.png
//   --frames 90
// (settings-pad: the settings while a game controller that can rumble is connected)
// The card sits at the top-left as the home screen places it; its counters open the wallet and its
// gear the settings. Typed text (an input method included) goes to the clicked name box; Escape
// is the back key. The save lives in a temp folder.
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/input/frame_input.h"
#include "engine/platform/device_vibration.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/text_input_events.h"
#include "engine/platform/window.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "helper_window_loop.h"
#include "screens/platform/demo_ad_panels.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/setting_ui.h"
#include "screens/screens.h"
#include "services/analytics/analytics_file.h"
#include "services/demo/demo_sdk_settings.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// These values stand when a flag is left out, so the helper started without arguments shows the
// wallet at 1280x720.
struct Options {
    int width = 1280;
    int height = 720;
    std::string show = "wallet";
    std::optional<std::string> screenshot;
    int frames = 90;
};

// Reads the arguments as flag and value pairs. A known flag with a usable value goes on to the
// next pair; whatever falls through all the checks makes the whole command line invalid.
bool Parse(int argc, char** argv, Options& options) {
    // Stops before a last flag that has no value, so argv[i + 1] always exists.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        // Both numbers have to be read: 1920x1080 gives 2 and is taken, while 1920 alone gives 1
        // and falls through to the refusal.
        if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) == 2) continue;
        if (flag == "--show" && (value == "wallet" || value == "diamond" || value == "settings" ||
                                 value == "settings-pad" || value == "card")) {
            options.show = value;
            continue;
        }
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
    // The program name plus whole pairs makes an odd count. With "--show card --frames" argc is 4:
    // the loop takes one pair, and the lone flag is refused here.
    return argc % 2 == 1;
}

// Offers an event to the text input first, then to the mouse, and treats it as a key only if
// neither took it. A key press used up by the text input therefore does not also act as the back
// key.
void Feed(Engine::World& world, const Engine::Window& window, const SDL_Event& event) {
    if (Engine::FeedTextInput(world, event)) return;
    if (Testing::FeedMouse(world, window, event)) return;
    switch (event.type) {
    case SDL_KEYDOWN:
        // Holding Escape down sends repeated key events; only the first counts, so one press does
        // not go back several times.
        if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE)
            Engine::FrameInput::Of(world).ReportBackKey();
        break;
    default: break;
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // Checked before a window is opened, so a mistyped command ends at once, with 2 to tell it
    // from the 1 of a window that did not open.
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--size WxH] [--show wallet|diamond|settings|settings-pad|card] [--screenshot FILE] "
                     "[--frames N]\n",
                     argv[0]);
        return 2;
    }
    Engine::WindowOptions windowOptions;
    windowOptions.title = "Scrapfur wallet and settings";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(windowOptions);
    if (!window) return 1;

    Engine::World world(std::make_unique<Engine::SystemTimeSource>());
    Engine::ConnectTextInput(world, *window);
    // A look at the panels leaves nothing in the player's data folder.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "scrapfur_wallet_helper";
    // The folder has a fixed name and is not emptied here, so what is saved in one run is there in
    // the next.
    std::filesystem::create_directories(scratch);
    // The store is opened before DataMgr::Init() so that the data comes from the scratch folder
    // and goes back there.
    Engine::PreferenceStore::Current().Open(scratch / Engine::PreferenceStore::kFileName);
    Vanta::AnalyticsFile::SetPath(scratch / "analytics.jsonl");
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world);
    // The content is registered before the screens are opened and before the card is loaded by its
    // path.
    Scrapfur::Content::RegisterAll(catalog);
    Scrapfur::RegisterScreens(world);
    Scrapfur::DataMgr::Init();
    VantaFramework::CreateUIManager();
    world.ReplaceScenes(VantaFramework::UIManager::kHomeScene);
    VantaFramework::Korvo::Pool()->Init();
    Scrapfur::InstallDemoAdPanels(world);
    Vanta::DemoSdkSettings settings;
    settings.interstitials = false; // the panels themselves, not the advertisement over them
    Vanta::DemoSdkSettings::Set(settings);

    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    // The wallet's packs play their fly-in through these effects, so they are set up before a
    // panel can be used.
    ui->InitEffect();
    VantaFramework::Korvo::Asset()->LoadTemplateAsync("UI/UIItem/Obj_PlayerInfo",
                                                      ui->LayerRoot(VantaFramework::UILayer::Bottom), nullptr);
    using Scrapfur::CoinAndDiamondUI;
    if (options.show == "wallet" || options.show == "diamond") {
        // The page is captured by value because the callback may run after this block has ended.
        const auto page = options.show == "wallet" ? CoinAndDiamondUI::Page::Coin : CoinAndDiamondUI::Page::Diamond;
        ui->Open<CoinAndDiamondUI>([page](CoinAndDiamondUI* wallet) { wallet->OpenPage(page); });
    }
    // Declared in main itself and not inside the if, because the installed pointer has to stay
    // valid through the whole window loop.
    struct RumblingPad final : Engine::IVibrationDevice {
        bool CanVibrate() const override { return true; }
        void Vibrate() override {}
    } pad;
    // Installed before the settings are opened, since the vibration row shows only while a device
    // can vibrate.
    if (options.show == "settings-pad") Engine::DeviceVibration::Install(world, &pad);
    if (options.show == "settings" || options.show == "settings-pad") ui->Open<Scrapfur::SettingUI>();

    // The draw pass borrows this renderer's textures, so the renderer is declared first and is
    // destroyed after it.
    Engine::SceneRenderer scene(window->renderer());
    Engine::UIDrawPass draw(world, std::make_unique<Engine::CachedTextureSource>(scene.textures()));
    // The handler holds references to local variables of main; it is called from the window loop
    // below, which ends before they do. The background is filled first, or it would cover the
    // panels.
    world.AddPhaseHandler(Engine::FramePhase::Render, [&] {
        // Asked for in each frame, so the picture follows a change of the window's size.
        SDL_Rect view = window->gameViewport();
        SDL_SetRenderDrawColor(window->renderer(), 90, 140, 200, 255); // stands in for the home screen
        SDL_RenderFillRect(window->renderer(), &view);
        draw.Draw(window->renderer(), view);
    });
    // The code is kept aside so that the preference store can be closed after the last frame and
    // before the program ends.
    const int code = Testing::RunHelperWindow(*window, world, options.screenshot, options.frames,
                                              [&](const SDL_Event& event) { Feed(world, *window, event); });
    Engine::PreferenceStore::Current().Close();
    return code;
}
