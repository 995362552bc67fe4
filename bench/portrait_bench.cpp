/*
 * Measures a row of animated fighter portraits in two separate costs: advancing the world by a
 * frame, and drawing the canvas. Both benchmarks build the same row, which loads the templates and
 * runs a few frames before timing starts. The drawing benchmark then leaves the world still, so
 * its loop holds no animation work.
 */
#include "battle/presentation/role_spine_controller.h"
#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/template.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/texture_cache.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_pass.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Engine;

namespace {

/// A panel's worth of fighter portraits, each holding a gun, idling on a 1280×720 canvas.
struct PortraitRow {
    explicit PortraitRow(int count) {
        auto source = std::make_unique<ManualTimeSource>();
        // Keep the raw pointer before the move: the world owns the source afterwards, so time is
        // valid only as long as world lives.
        time = source.get();
        world = std::make_unique<World>(std::move(source));
        Scrapfur::Content::RegisterAll(AssetCatalog::Of(*world));
        Canvas* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        const char* fighters[] = {"Fox", "Hedgehog", "Elephant", "Panda", "Frog"};
        for (int i = 0; i < count; ++i) {
            auto made =
                AssetCatalog::Of(*world).LoadNow<Template>(std::string("RoleSpine/RoleSpine_") + fighters[i % 5]);
            GameObject* go = made->Instantiate(canvas->transform());
            // Five columns from x = -500 to 500. A sixth portrait would land on the first.
            go->rectTransform()->SetAnchoredPosition({-500.0f + 250.0f * static_cast<float>(i % 5), 0});
            auto* portrait = go->GetComponent<Scrapfur::RoleSpineController>();
            portrait->SetScale(0.8f);
            // Gives the five columns skins 1, 4, 7, 10 and 13, so each holds a different one.
            portrait->SetWeaponSkin(1 + 3 * (i % 5), false);
        }
        Step(3);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves only by hand, so it must advance before the tick for the frame to
            // see 1/60 s pass.
            time->Advance(1.0 / 60.0);
            world->Tick();
        }
    }
    ManualTimeSource* time = nullptr;
    std::unique_ptr<World> world;
};

// One frame of a world showing five portraits: the skeletons advance and pose, headless.
void BM_PortraitsFrame(benchmark::State& state) {
    PortraitRow row(5);
    for (auto _ : state) row.Step(1);
}
BENCHMARK(BM_PortraitsFrame);

// Drawing the five portraits through the UI pass on SDL's software renderer at 1280×720.
void BM_PortraitsDraw(benchmark::State& state) {
    PortraitRow row(5);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextureCache textures(renderer);
        UIDrawPass pass(*row.world, std::make_unique<CachedTextureSource>(textures));
        for (auto _ : state) {
            SDL_RenderClear(renderer);
            pass.Draw(renderer, {0, 0, 1280, 720});
            // SDL may queue draw commands. Flushing runs them now, so the rasterising is timed in
            // its own iteration.
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PortraitsDraw)->Unit(benchmark::kMillisecond);

} // namespace
