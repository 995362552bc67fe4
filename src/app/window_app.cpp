#include "app/window_app.h"

#include "app/fixed_frame_time.h"
#include "app/game_run.h"
#include "app/input/desktop_input.h"
#include "app/input/window_pointers.h"
#include "app/match_mode.h"
#include "app/run_options.h"
#include "app/window_memory.h"
#include "battle/headless/player_autopilot.h"
#include "battle/headless/replay_store.h"
#include "battle/hud/player_controls.h"
#include "battle/hud/player_input.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "content/art_loader.h"
#include "engine/asset/asset_catalog.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_audio_output.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/input_capture.h"
#include "engine/platform/device_vibration.h"
#include "engine/platform/frame_schedule.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/text_input_events.h"
#include "engine/platform/window.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/video/screen_recorder.h"
#include "screens/battle/panel_battle_screens.h"
#include "screens/flow/flow_hooks.h"
#include "screens/flow/flow_scenes.h"
#include "screens/flow/match_replays.h"
#include "screens/flow/quick_match.h"
#include "screens/platform/demo_ad_panels.h"
#include "screens/screens.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>

namespace Scrapfur {

namespace {

/// The save store for the run: --data-dir, else the user's data folder.
class OpenPreferences {
public:
    explicit OpenPreferences(const AppOptions& options) {
        std::filesystem::path dir =
            Engine::ResolveDataDir(options.dataDir.value_or(""), Engine::ReadDataDirEnvironment());
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) Engine::Log::Warning("Cannot make the data folder " + dir.string() + ": " + error.message());
        Engine::PreferenceStore::Current().Open(dir / Engine::PreferenceStore::kFileName);
    }
    ~OpenPreferences() { Engine::PreferenceStore::Current().Close(); }
    OpenPreferences(const OpenPreferences&) = delete;
    OpenPreferences& operator=(const OpenPreferences&) = delete;
};

/// SDL's game controller events, for pads plugged in at any time; without it, keyboard and mouse.
class ControllerSubsystem {
public:
    // SDL returns 0 on success. The result is kept so that the destructor only undoes an init that
    // happened.
    ControllerSubsystem() : m_On(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        if (!m_On) Engine::Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
    }
    ~ControllerSubsystem() {
        if (m_On) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ControllerSubsystem(const ControllerSubsystem&) = delete;
    ControllerSubsystem& operator=(const ControllerSubsystem&) = delete;

private:
    bool m_On;
};

/// Draws the world and then its UI into the window's game view in the world's Render phase.
class FrameDrawing {
public:
    FrameDrawing(Engine::World& world, Engine::Window& window)
        : m_World(world),
          m_Window(window),
          m_Scene(window.renderer()),
          m_Ui(world, std::make_unique<Engine::CachedTextureSource>(m_Scene.textures())) {
        m_Handler = world.AddPhaseHandler(Engine::FramePhase::Render, [this] {
            if (!m_On) return;
            m_Scene.Draw(m_World, m_Window.gameViewport());
            m_Ui.Draw(m_Window.renderer(), m_Window.gameViewport());
        });
    }
    ~FrameDrawing() { m_World.RemovePhaseHandler(m_Handler); }
    FrameDrawing(const FrameDrawing&) = delete;
    FrameDrawing& operator=(const FrameDrawing&) = delete;

    /// Off while nobody can see the window, and for the steps a frame catches up with: the world
    /// still runs them, only a shown frame's last step is drawn.
    void SetOn(bool on) { m_On = on; }

private:
    Engine::World& m_World;
    Engine::Window& m_Window;
    // The UI pass takes its pictures from the scene's cache, so it goes first.
    Engine::SceneRenderer m_Scene;
    Engine::UIDrawPass m_Ui;
    int m_Handler;
    bool m_On = true;
};

/// The device back key: Escape on the desktop, the back button of a phone.
bool IsBackKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    return event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
}

/// The replay file, or one message saying why it is refused.
std::optional<Replay> LoadReplay(const std::filesystem::path& file) {
    std::string error;
    std::optional<Replay> replay = LoadReplayFile(file, error);
    if (!replay) std::cerr << "Replay " << file.string() << " refused: " << error << "\n";
    return replay;
}

/// Replays live beside the save store: --data-dir, else the user's data folder.
std::filesystem::path ReplayFolder(const AppOptions& options) {
    return Engine::ResolveDataDir(options.dataDir.value_or(""), Engine::ReadDataDirEnvironment()) / "replays";
}

/// With --autopilot every match's player fighter plays itself, whichever way the match began.
void DriveThePlayer() {
    GameManager* gm = GameManager::Instance.get();
    Role* player = gm ? gm->player.get() : nullptr;
    if (player && !player->gameObject()->GetComponent<PlayerAutopilot>())
        player->gameObject()->AddComponent<PlayerAutopilot>();
}

/// Anything the player does to the game or its window.
bool IsPlayerInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_WINDOWEVENT: return true;
    default: return false;
    }
}

/// Something plays that wants every frame: anything but the home screen (the launch, a match),
/// a tween (panels opening, coins flying), a load.
bool WantsEveryFrame(Engine::World& world) {
    return world.activeSceneName() != "Home" || Engine::TweenSystem::Of(world).activeCount() > 0 ||
           Engine::AssetCatalog::Of(world).loading();
}

double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Shows a run in the window: its world drawn into the game view, the SDL events to the pointers
/// and the desktop input, until the window closes, the screenshot is saved or `step` answers
/// false. The frames come as ScheduleFrame says: slower while the window is unfocused or the home
/// screen is left alone, undrawn while the window is hidden. Each frame runs the fixed steps
/// (`step`, after the clock moved on) that keep game time with real time at that rate; only the
/// last one of a shown frame is drawn. A screenshot run keeps the full rate, as its frames stand
/// for time.
int FrameLoop(Engine::Window& window, GameRun& run, FixedFrameTime& clock, DesktopInput& input,
              const AppOptions& options, const std::function<bool()>& step) {
    FrameDrawing drawing(run.world(), window);
    std::optional<Engine::FrameCapture> capture;
    if (options.screenshot) capture.emplace(*options.screenshot, options.frames);
    Engine::World& world = run.world();
    Engine::ConnectTextInput(world, window);
    Engine::FrameInput& frameInput = Engine::FrameInput::Of(world);
    PlayerInputs& door = PlayerInputs::Of(world);
    WindowPointers pointers(world, WindowPointers::MappingOf(window));
    input.toScreen = WindowPointers::MappingOf(window).toScreen;
    // The autopilot plays with the automatic aim, like the headless runs.
    input.aimByHand = !options.autopilot;
    Engine::IdleWatch idle;
    auto handle = [&input, &frameInput, &pointers, &world, &door, &idle](const SDL_Event& event) {
        if (IsPlayerInput(event)) idle.Touched(SecondsNow());
        // A focused text field takes what is typed, so typing never reaches the game's keys.
        if (Engine::FeedTextInput(world, event)) return;
        // A settings page waiting for a key to bind takes it, Esc included.
        if (Engine::InputCapture::Of(world).Offer(event)) return;
        if (IsBackKey(event)) frameInput.ReportBackKey();
        pointers.HandleEvent(event);
        // Keys and pads reach the fighter here, between two frames: a replay hands them over at
        // the same point.
        door.betweenFrames = true;
        input.HandleEvent(event);
        door.betweenFrames = false;
    };
    Engine::SystemTimeSource realTime;
    FrameSteps frameSteps;
    while (window.PumpEvents(handle)) {
        Engine::FrameSchedule schedule;
        if (!capture) {
            const bool loading = Engine::AssetCatalog::Of(world).loading();
            schedule =
                Engine::ScheduleFrame(window.activity(), idle.Idle(SecondsNow(), WantsEveryFrame(world)), loading);
        }
        window.SetFrameRate(schedule.fps);
        if (schedule.draw) window.BeginFrame();
        const std::int64_t count = frameSteps.Next(realTime.RealSeconds(), schedule.fps);
        for (std::int64_t i = 0; i < count; ++i) {
            drawing.SetOn(schedule.draw && i + 1 == count);
            clock.Advance();
            if (!step()) return 0;
        }
        if (capture) {
            Engine::FrameCapture::State state = capture->AfterFrame(window.renderer());
            if (state != Engine::FrameCapture::State::Waiting)
                return state == Engine::FrameCapture::State::Saved ? 0 : 1;
        }
        if (schedule.draw) {
            Engine::ScreenRecorder::AfterDraw(world, window.renderer(), window.gameViewport());
            window.Present();
        } else {
            window.SkipPresent();
        }
    }
    return 0;
}

/// One run in the window, from its start to the window's close, or until a replay is asked for
/// (then `next` names it and the caller starts a fresh run on it).
int PlayRun(const AppOptions& options, const std::optional<GameModelType>& quickMatch, std::optional<Replay> replay,
            std::unique_ptr<Engine::Window>& window, std::optional<ControllerSubsystem>& controllers,
            std::optional<std::filesystem::path>& next) {
    RunSettings runSettings;
    runSettings.services.remoteConfig = options.remoteConfig;
    runSettings.registerContent = GameContent(runSettings.services);
    // The launch scene starts the services after the platform login; a quick match and a replay
    // skip it.
    runSettings.startServices = quickMatch.has_value() || replay.has_value();
    auto time = std::make_unique<FixedFrameTime>();
    FixedFrameTime& clock = *time;
    GameRun run(runSettings, std::move(time));
    if (!ApplyRunOptions(options)) return 2;

    if (!window) {
        Engine::WindowOptions windowOptions = WindowOptionsFor(options, RememberedWindowPlacement());
        // The game moves in fixed steps, so the frames are held to the steps' rate by the window,
        // not the display's.
        windowOptions.vsync = false;
        windowOptions.targetFps = FixedFrameTime::kFramesPerSecond;
        window = Engine::Window::Open(windowOptions);
        if (!window) return 1;
        window->SetIcon(Engine::AssetCatalog::DefaultRoot() / "App/Icon.png");
        controllers.emplace();
    }
    Engine::World& world = run.world();
    Engine::AudioOutput::Install(world, Engine::MixerAudioOutput::Open(world));
    Content::ArtLoader::Install(world);
    RegisterScreens(world);
    PanelBattleScreens::Install(world);
    // The keys and pads press the run's controls, the ones the battle panel connects to the
    // player's fighter; the input goes before the run.
    DesktopInput input(PlayerControls::Of(world));
    // The demo channel's advertisements show as panels on the desktop.
    InstallDemoAdPanels(world);
    // The window is a screen the demo channel can record.
    Engine::ScreenRecorder::Install(world);
    MatchReplays& replays = MatchReplays::Of(world);
    replays.folder = ReplayFolder(options);
    replays.onReplayRequested = [&next](const std::filesystem::path& file) { next = file; };

    const uint64_t seed = options.seed.value_or(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
    Engine::Random::InitState(seed);
    Engine::Log::Info("Window: seed " + std::to_string(seed) + ", renderer " + window->rendererName());
    if (replay) {
        InstallFlowHooks(world);
        replays.PlayReplay(std::move(*replay));
    } else if (quickMatch) {
        InstallFlowHooks(world);
        StartQuickMatch(*quickMatch);
    } else {
        run.LoadScene("Launch");
    }
    Engine::DeviceVibration::Install(world, &input);
    const int exitCode = FrameLoop(*window, run, clock, input, options, [&] {
        if (next) return false;
        replays.BeforeFrame();
        run.StepFrame();
        if (options.autopilot && !replays.replaying()) DriveThePlayer();
        return true;
    });
    Engine::DeviceVibration::Install(world, nullptr);
    return exitCode;
}

} // namespace

int RunWindowApp(const AppOptions& options) {
    std::optional<GameModelType> quickMatch;
    if (options.quickMatch) {
        quickMatch = ParseMatchMode(*options.quickMatch);
        if (!quickMatch) {
            std::cerr << "--quick-match needs one of " << kMatchModeChoices << "\n";
            return 2;
        }
    }
    std::optional<Replay> replay;
    if (options.replay) {
        replay = LoadReplay(*options.replay);
        if (!replay) return 2;
    }
    OpenPreferences preferences(options);
    // The window and the controllers outlive the input and the run: the world lets go of its
    // textures and sounds, and the input of its pads, first. They open once the first run has
    // taken the command line's settings.
    std::unique_ptr<Engine::Window> window;
    std::optional<ControllerSubsystem> controllers;
    for (;;) {
        std::optional<std::filesystem::path> next;
        const int code = PlayRun(options, quickMatch, std::move(replay), window, controllers, next);
        // A screenshot run is a tool's, not the player's: it leaves the remembered window alone.
        if (window && !options.screenshot) RememberWindowPlacement(window->placement());
        if (!next) return code;
        // The results screen asked to see the match again: a fresh run, as the replay began.
        replay = LoadReplay(*next);
        quickMatch.reset();
        if (!replay) return 2;
    }
}

} // namespace Scrapfur
