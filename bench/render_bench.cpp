/*
 * Measures the rendering of a battle-sized scene twice: as a whole software-rendered frame, and as
 * the building of the draw list alone. Both start from the same scene, generated from a fixed
 * seed, so their figures can be compared between runs. Each benchmark also clocks its own
 * iterations and reports the median and the 99th percentile, because an average hides slow frames.
 * The whole-frame benchmark draws from a handler inside the world's tick, while the other never
 * ticks after setup and rebuilds the list from an unchanged scene.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer_material.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int kSprites = 300;
constexpr int kParticleSystems = 5;
constexpr int kParticlesEach = 100;
constexpr double kFrame = 1.0 / 60.0;

/// A battle-sized scene in a 1280×720 view: 300 sprites (floors tiled, panels sliced, the rest
/// simple, some flipped, turned or flashing) and 500 live particles.
struct BattleScene {
    BattleScene() {
        auto source = std::make_unique<ManualTimeSource>();
        time = source.get();
        world = std::make_unique<World>(std::move(source));
        world->Tick();
        AssetCatalog& catalog = AssetCatalog::Of(*world);
        catalog.SetRoot(SCRAPFUR_SOURCE_DIR "/tests/fixtures/render");
        const char* keys[] = {"halves_rg.png", "halves_by.png", "dark_framed.png"};
        std::shared_ptr<Sprite> pictures[3];
        for (int i = 0; i < 3; ++i) pictures[i] = catalog.LoadNow<Sprite>(keys[i]);
        pictures[2]->SetBorder({20, 20, 20, 20});
        // Half the view is 3.5 high and 3.5 * 16 / 9 = 6.2 wide, so sprite centres drawn from ±6
        // and ±3.3 all lie inside it.
        GameObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 3.5f;

        // The fixed seed repeats the scene on each run. Adding, removing or reordering a draw
        // below changes everything placed after it.
        RandomGenerator random(7);
        const char* layers[] = {"Background", "Map", "Player", "Weapon"};
        for (int i = 0; i < kSprites; ++i) {
            auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
            sprite->transform()->SetPosition({random.Range(-6.0f, 6.0f), random.Range(-3.3f, 3.3f), 0});
            sprite->SetSprite(pictures[i % 3]);
            sprite->SetSortingLayerName(layers[i % 4]);
            sprite->SetSortingOrder(random.Range(-5, 5));
            // Of 300 sprites, 30 become tiled and 30 sliced, which leaves 240 simple.
            if (i % 10 == 0) {
                sprite->SetDrawMode(SpriteDrawMode::Tiled);
                sprite->SetSize({4, 1});
            } else if (i % 10 == 1) {
                sprite->SetDrawMode(SpriteDrawMode::Sliced);
                sprite->SetSize({2, 1});
            }
            sprite->SetFlipX(i % 3 == 0);
            if (i % 7 == 0) sprite->transform()->SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
            if (i % 25 == 0) sprite->gameObject()->AddComponent<RendererMaterial>()->SetInt("_BeAttack", 1);
        }
        for (int i = 0; i < kParticleSystems; ++i) {
            auto* system = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
            system->transform()->SetPosition({-5.0f + 2.5f * static_cast<float>(i), 0, 0});
            system->SetSortingLayerName("Effect");
            system->main.maxParticles = kParticlesEach;
            // Lasts 60000 frames of 1/60 s, so the particle count does not dwindle while
            // measuring. The colour fade is spread over the same span and hardly shows: after 600
            // frames it is 1% along.
            system->main.startLifetime = 1000;
            system->main.startSpeed = {0.05f, 0.2f};
            system->main.startSize = {0.05f, 0.3f};
            system->main.simulationSpace = i % 2 ? ParticleSpace::World : ParticleSpace::Local;
            system->shape.shapeType = ParticleShapeType::Circle;
            system->colorOverLifetime.enabled = true;
            system->colorOverLifetime.color = {{0, Color::white()}, {1, Color{1, 0.3f, 0.1f, 0}}};
            system->blendMode = i % 2 ? BlendMode::Additive : BlendMode::Alpha;
            if (i == 0) system->sprite = pictures[0];
            // With no steady emission, the single Emit below sets the load: 100 particles in each
            // of five systems.
            system->emission.rateOverTime = 0;
            system->Emit(kParticlesEach);
        }
    }

    void Frame() {
        time->Advance(kFrame);
        world->Tick();
    }

    ManualTimeSource* time;
    std::unique_ptr<World> world;
};

// Sorts the caller's vector in place, so the order of the frames is lost. With 200 samples the
// median is index 100 and the 99th percentile is index 198. An empty vector adds no counters.
void ReportFrameTimes(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

/// One whole frame: the world's update (particles move) and drawing it with the software
/// renderer into a 1280×720 surface.
void BM_SoftwareFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        BattleScene scene;
        SceneRenderer drawer(renderer);
        SDL_Rect viewport{0, 0, 1280, 720};
        // Drawing runs in the Render phase of the tick, so timing scene.Frame() covers both update
        // and drawing. The handler holds references to locals, so the world must not tick once
        // they are gone.
        scene.world->AddPhaseHandler(FramePhase::Render, [&] {
            drawer.Draw(*scene.world, viewport);
            SDL_RenderPresent(renderer);
        });
        scene.Frame(); // rasterise the pictures once
        std::vector<double> ms;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            scene.Frame();
            // The clock is read before push_back stores the value, so a growing vector does not
            // count in these samples, though it does in the benchmark's own time.
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["quads"] = static_cast<double>(drawer.lastQuadCount());
        ReportFrameTimes(state, ms);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// What a frame costs before the GPU: sorting the renderers and building their quads.
void BM_BuildDrawList(benchmark::State& state) {
    BattleScene scene;
    SceneDrawList list;
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The aspect ratio matches the 1280×720 view of the other benchmark.
        list.Build(*scene.world, 16.0f / 9.0f);
        benchmark::DoNotOptimize(list.list().quads().data());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["quads"] = static_cast<double>(list.list().quads().size());
    ReportFrameTimes(state, ms);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
