/*
 * Measures three costs of a shop-like screen: laying out rich Chinese text, finding what lies
 * under a pointer, and drawing it all in software. The grid is built once per benchmark and never
 * ticked afterwards, so the loops work on a still screen. The text benchmark asks for no items and
 * uses the world only to reach its fonts.
 */
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Engine;

namespace {

/// A shop-like screen: a grid of items, each a frame, an icon and a caption in Chinese.
struct Screen {
    explicit Screen(int items) {
        world = std::make_unique<World>(std::make_unique<ManualTimeSource>());
        world->Tick();
        Canvas* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        for (int i = 0; i < items; ++i) {
            GameObject* item = GameObject::CreateUI("Item", canvas->transform());
            item->rectTransform()->SetSizeDelta({120, 120});
            // Nine columns and five rows, 130 apart. Item 44 sits in column 8, row 4, at (480,
            // -240). Item 45 would wrap round and cover item 0, so 45 fills the grid exactly once.
            item->rectTransform()->SetAnchoredPosition({-560.0f + 130.0f * (i % 9), 280.0f - 130.0f * (i / 9 % 5)});
            item->AddComponent<Image>()->SetColor({0.9f, 0.85f, 0.7f, 1});
            GameObject* icon = GameObject::CreateUI("Icon", item->transform());
            icon->rectTransform()->SetSizeDelta({80, 80});
            Image* fill = icon->AddComponent<Image>();
            fill->SetType(Image::Type::Filled);
            fill->SetFillAmount(0.7f);
            GameObject* caption = GameObject::CreateUI("Caption", item->transform());
            caption->rectTransform()->SetSizeDelta({110, 30});
            caption->rectTransform()->SetAnchoredPosition({0, -40});
            Text* text = caption->AddComponent<Text>();
            text->SetFontSize(18);
            text->SetAlignment(TextAnchor::MiddleCenter);
            text->SetText("步枪 <color=#FFD700>" + std::to_string(100 + i) + "</color>");
        }
    }
    std::unique_ptr<World> world;
};

void BM_TextLayoutChinese(benchmark::State& state) {
    Screen screen(0);
    FontLibrary& fonts = FontLibrary::Of(*screen.world);
    TextSettings settings;
    settings.font.size = 24;
    const std::string text =
        "获取宝石一颗,收集进度<color=#C71585>3/6</color>\n集齐宝石解锁\"<color=#C71585>灭霸</color>\"";
    for (auto _ : state) benchmark::DoNotOptimize(LayoutText(fonts, text, settings, {0, 0, 400, 200}));
}
BENCHMARK(BM_TextLayoutChinese);

void BM_RaycastThroughScreen(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    UISystem& ui = UISystem::Of(*screen.world);
    float x = 0;
    for (auto _ : state) {
        // Sweeps the pointer along one line so that hits and gaps both count. The first cast is at
        // 37, the steps go on to 1295, just past the 1280 edge, and then x returns to 0.
        x = x > 1280 ? 0 : x + 37;
        benchmark::DoNotOptimize(RaycastUI(ui, {x, 400}));
    }
}
BENCHMARK(BM_RaycastThroughScreen)->Arg(45);

void BM_DrawScreenSoftware(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        UIDrawPass pass(*screen.world);
        for (auto _ : state) {
            pass.Draw(renderer, {0, 0, 1280, 720});
            // Forces queued draw commands to run inside the timed iteration.
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawScreenSoftware)->Arg(45)->Unit(benchmark::kMillisecond);

} // namespace
