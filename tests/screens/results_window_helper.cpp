// Shows the end of a match in a real window, for a look and a screenshot:
//   results_window_helper --mode Team --size 1920x1080 --stage summary --screenshot out.png
// A match of the mode (the player on the autopilot) is played without drawing up to its end, then
// the window shows it frame by frame: the podium, five seconds later the scoreboard, then (stage
// summary) the continue button is pressed and the summary fills its bar. The picture is taken
// once the stage has settled. Stage revive plays zombie survival instead until a zombie is out,
// lets it bite the player down and shows the revive window over the match.
#include "battle/core/battle_enums.h"
#include "battle/headless/match_host.h"
#include "battle/headless/match_session.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/zombie/zombie.h"
#include "content/art_loader.h"
#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/time.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "screens/battle/panel_battle_screens.h"
#include "screens/battle/results/game_over_ui.h"
#include "screens/battle/results/score_ui.h"
#include "screens/screens.h"
#include "services/run_services.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
    int width = 1280;
    int height = 720;
    std::string mode = "Team";
    std::string stage = "summary";
    std::optional<std::string> screenshot;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) == 2) continue;
        if (flag == "--mode") options.mode = value;
        else if (flag == "--stage") options.stage = value;
        else if (flag == "--screenshot") options.screenshot = value;
        else return false;
    }
    return argc % 2 == 1 && (options.stage == "podium" || options.stage == "board" || options.stage == "summary" ||
                             options.stage == "revive");
}

/// A zombie of the match that is out and alive, or nullptr.
Scrapfur::Zombie* LiveZombie(Scrapfur::GameManager* gm) {
    Engine::Transform* root = gm ? gm->roleRoot.get() : nullptr;
    if (!root) return nullptr;
    for (Scrapfur::Zombie* zombie : root->gameObject()->GetComponentsInChildren<Scrapfur::Zombie>(false)) {
        if (!zombie->IsDeath()) return zombie;
    }
    return nullptr;
}

/// A run of the game on a manual clock of 0.02 s frames: content, screens and services.
class Host final : public Scrapfur::IMatchHost {
public:
    Host() : m_Clock(new Engine::ManualTimeSource()), m_World(std::unique_ptr<Engine::TimeSource>(m_Clock)) {
        Scrapfur::Content::RegisterAll(Engine::AssetCatalog::Of(m_World));
        Scrapfur::StartServices({});
        Scrapfur::Content::ArtLoader::Install(m_World);
        Scrapfur::RegisterScreens(m_World);
        Scrapfur::PanelBattleScreens::Install(m_World);
    }
    Engine::World& world() override { return m_World; }
    void StepFrame() override {
        m_Clock->Advance(0.02);
        m_World.Tick();
    }

private:
    Engine::ManualTimeSource* m_Clock;
    Engine::World m_World;
};

std::optional<Scrapfur::GameModelType> ModeNamed(const std::string& name) {
    for (int m = 1; m <= 7; ++m) {
        const auto mode = static_cast<Scrapfur::GameModelType>(m);
        if (Scrapfur::NameOf(mode) == name) return mode;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    const std::optional<Scrapfur::GameModelType> mode =
        Parse(argc, argv, options) ? ModeNamed(options.mode) : std::nullopt;
    if (!mode) {
        std::fprintf(stderr,
                     "usage: %s [--mode MODE] [--size WxH] [--stage podium|board|summary|revive] [--screenshot FILE]\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "scrapfur-results-window";
    std::filesystem::remove_all(saves);
    Engine::PreferenceStore::Current().Open(saves / Engine::PreferenceStore::kFileName);

    Engine::WindowOptions windowOptions;
    windowOptions.title = "Scrapfur results";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(windowOptions);
    if (!window) return 1;
    int status = 0;
    {
        Host host;
        Engine::World& world = host.world();
        bool drawing = false;
        Engine::SceneRenderer scene(window->renderer());
        Engine::UIDrawPass ui(world, std::make_unique<Engine::CachedTextureSource>(scene.textures()));
        const int handler = world.AddPhaseHandler(Engine::FramePhase::Render, [&] {
            if (!drawing) return;
            const SDL_Rect view = window->gameViewport();
            scene.Draw(world, view);
            ui.Draw(window->renderer(), view);
        });

        const bool revive = options.stage == "revive";
        Scrapfur::MatchSettings settings;
        settings.mode = revive ? Scrapfur::GameModelType::Biochemical : *mode;
        settings.seed = 4;
        Scrapfur::MatchSession session(host, settings);
        double shown = 4.5;
        if (revive) {
            // Played without drawing until the first zombies are well in, then one of them bites.
            session.StepUntil([] { return LiveZombie(Scrapfur::GameManager::Instance.get()) != nullptr; });
            session.Step(150);
            Scrapfur::GameManager* gm = Scrapfur::GameManager::Instance.get();
            Scrapfur::Role* player = gm ? gm->player.get() : nullptr;
            Scrapfur::Zombie* zombie = LiveZombie(gm);
            // Bites until the player falls: armour takes its share, and a fighter just reborn
            // shrugs bites off for a moment.
            for (int bite = 0; player && zombie && !player->IsDeath() && bite < 500; ++bite) {
                player->GetDamage(player->maxHp, zombie, player->transform()->position());
                session.Step(1);
            }
            if (!player || !player->IsDeath()) {
                std::fprintf(stderr, "the player did not fall to a zombie\n");
                status = 1;
            }
            shown = 1.0; // the mask fades in and the window scales up
        } else {
            // Played without drawing up to the end.
            session.StepUntil([] {
                Scrapfur::GameManager* gm = Scrapfur::GameManager::Instance.get();
                return gm && gm->result.decided;
            });
            // The podium 3 s after the end, the board 5 s after the podium.
            if (options.stage != "podium") shown += Scrapfur::GameOverUI::kScoreDelay;
        }
        drawing = true;
        const double ended = world.clock().time;
        bool pressed = false;
        std::optional<Engine::FrameCapture> capture;
        while (status == 0 && window->PumpEvents([](const SDL_Event&) {})) {
            window->BeginFrame();
            host.StepFrame();
            const double since = world.clock().time - ended;
            if (options.stage == "summary" && !pressed && since >= shown) {
                if (auto* board = VantaFramework::Korvo::UI()->GetBase<Scrapfur::ScoreUI>())
                    board->OnContinueBtnClick();
                pressed = true;
                shown += 2.5; // the summary's pop-in and its bar
            }
            if (options.screenshot && !capture && since >= shown + (options.stage == "summary" ? 2.5 : 0))
                capture.emplace(*options.screenshot, 1);
            if (capture) {
                const Engine::FrameCapture::State state = capture->AfterFrame(window->renderer());
                if (state != Engine::FrameCapture::State::Waiting) {
                    status = state == Engine::FrameCapture::State::Saved ? 0 : 1;
                    break;
                }
            }
            window->Present();
        }
        world.RemovePhaseHandler(handler);
    }
    Engine::PreferenceStore::Current().Close();
    std::filesystem::remove_all(saves);
    return status;
}
