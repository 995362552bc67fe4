// Frame time of a six-fighter Team match in the window with its battle panel (controls, health
// bars, score bar, kill feed), simulation and drawing, vsync and the frame limiter off, on the two renderers a display
// without a GPU gives: SDL's own ("software") and Mesa's OpenGL on llvmpipe ("opengl"). The end cases play the same
// match to its end without drawing and time the ten seconds after it: the game-over tip over the battle, the podium
// with its six figures, then the scoreboard over it. Needs a display; tools/bench.sh starts Xvfb when there is none.
// SCRAPFUR_BENCH_SCREENSHOTS=DIR saves the last measured frame of each case.
// The "_recording" cases record the window as the demo channel does (read back after each frame, encoded on a worker
// thread) and count the frames the encoder had to drop.
#include "app/game_run.h"
#include "battle/headless/match_session.h"
#include "battle/match/game_manager.h"
#include "content/art_loader.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/video/screen_recorder.h"
#include "screens/battle/panel_battle_screens.h"
#include "screens/screens.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMeasuredFrames = 1200;
constexpr int kMeasuredEndFrames = 600;
/// Frames a Team match may take to end (its longest seeds end within three minutes).
constexpr int kMaxMatchFrames = 60 * 60 * 5;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kMaxCountDownFrames = 60 * 30;

/// The save store in a folder of its own for the run.
class TempPreferences {
public:
    TempPreferences()
        : m_Dir(std::filesystem::temp_directory_path() / ("scrapfur-frame-bench-" + std::to_string(::getpid()))) {
        Engine::PreferenceStore::Current().Open(m_Dir / Engine::PreferenceStore::kFileName);
    }
    ~TempPreferences() {
        Engine::PreferenceStore::Current().Close();
        std::filesystem::remove_all(m_Dir);
    }
    TempPreferences(const TempPreferences&) = delete;
    TempPreferences& operator=(const TempPreferences&) = delete;

private:
    std::filesystem::path m_Dir;
};

enum class Span { Match, End };

void BM_MatchFrame(benchmark::State& state, const char* driver, Span span, bool recording) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    Engine::WindowOptions options;
    options.vsync = false;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(options);
    // Without a display SDL may still open a window on its offscreen or dummy driver.
    const std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!window || video == "offscreen" || video == "dummy") {
        state.SkipWithError("skipped: no display (set DISPLAY, or install xvfb-run and use make bench)");
        return;
    }
    if (std::string_view(window->rendererName()) != driver) {
        state.SkipWithError(
            (std::string("skipped: renderer ") + driver + " unavailable, got " + window->rendererName()).c_str());
        return;
    }
    Engine::Log::SetConsoleEnabled(false);
    {
        TempPreferences preferences;
        Scrapfur::RunSettings runSettings;
        runSettings.registerContent = Scrapfur::Content::RegisterAll;
        runSettings.frameSeconds = kFrameSeconds;
        Scrapfur::GameRun run(runSettings);
        Scrapfur::RegisterScreens(run.world());
        Scrapfur::PanelBattleScreens::Install(run.world());
        Scrapfur::MatchSettings settings;
        settings.mode = Scrapfur::GameModelType::Team;
        settings.seed = 3;
        Scrapfur::MatchSession session(run, settings);
        Engine::World& world = session.world();
        Scrapfur::Content::ArtLoader::Install(world);
        Engine::SceneRenderer scene(window->renderer());
        Engine::UIDrawPass ui(world, std::make_unique<Engine::CachedTextureSource>(scene.textures()));
        bool drawing = true;
        world.AddPhaseHandler(Engine::FramePhase::Render, [&] {
            if (!drawing) return;
            scene.Draw(world, window->gameViewport());
            ui.Draw(window->renderer(), window->gameViewport());
        });
        const auto frame = [&] {
            window->PumpEvents();
            window->BeginFrame();
            session.Step();
        };
        const auto running = [&] {
            Scrapfur::GameManager* match = session.gameManager();
            return match && match->gameStatue != Scrapfur::GameStatue::Start;
        };
        // The start count-down draws every picture once, so the measured frames find them ready.
        for (int i = 0; i < kMaxCountDownFrames && !running(); ++i) {
            frame();
            SDL_RenderPresent(window->renderer());
        }
        const int measured = span == Span::End ? kMeasuredEndFrames : kMeasuredFrames;
        if (span == Span::End) {
            // The match itself undrawn; the pictures of the end screens are new to the caches.
            drawing = false;
            const auto ended = [&] {
                Scrapfur::GameManager* match = session.gameManager();
                return match && match->result.decided;
            };
            for (int i = 0; i < kMaxMatchFrames && !ended(); ++i) session.Step();
            drawing = true;
            if (!ended()) {
                state.SkipWithError("the match did not end");
                return;
            }
        }
        Engine::ScreenRecorder& recorder = Engine::ScreenRecorder::Install(world);
        const std::filesystem::path clip =
            std::filesystem::temp_directory_path() / ("scrapfur-frame-bench-clip-" + std::to_string(::getpid()));
        if (recording) {
            Engine::ScreenRecorder::AfterDraw(world, window->renderer(), window->gameViewport()); // learns the size
            recorder.Start(clip);
        }
        std::vector<double> ms;
        ms.reserve(measured);
        for (auto _ : state) {
            for (int i = 0; i < measured; ++i) {
                const auto start = std::chrono::steady_clock::now();
                frame();
                if (i == measured - 1) {
                    if (const char* dir = std::getenv("SCRAPFUR_BENCH_SCREENSHOTS")) {
                        std::filesystem::create_directories(dir);
                        const std::string name = std::string(span == Span::End ? "end_" : "match_") + driver + ".png";
                        Engine::SaveRenderTarget(window->renderer(), std::filesystem::path(dir) / name);
                    }
                }
                Engine::ScreenRecorder::AfterDraw(world, window->renderer(), window->gameViewport());
                SDL_RenderPresent(window->renderer());
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
        }
        if (std::optional<Engine::VideoRecording> done = recorder.Stop()) {
            state.counters["clip_frames"] = static_cast<double>(done->framesWritten);
            state.counters["dropped"] = static_cast<double>(done->framesDropped);
            std::filesystem::remove(done->file);
        }
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
        state.counters["quads"] = static_cast<double>(scene.lastQuadCount());
    }
    Engine::Log::SetConsoleEnabled(true);
}
BENCHMARK_CAPTURE(BM_MatchFrame, software, "software", Span::Match, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MatchFrame, opengl, "opengl", Span::Match, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MatchFrame, end_software, "software", Span::End, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MatchFrame, end_opengl, "opengl", Span::End, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MatchFrame, software_recording, "software", Span::Match, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MatchFrame, opengl_recording, "opengl", Span::Match, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
