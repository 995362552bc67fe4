/*
 * Times an asset catalogue inside a world whose clock moves only when a benchmark advances it.
 * Each iteration queues a whole batch of requests, then runs one frame, and the callbacks give
 * back what they receive. Loads and releases are therefore timed together.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Engine;

namespace {

struct Loop {
    Loop() {
        // The world takes ownership of the time source, so its raw pointer is kept first; it must
        // not be used after the world is gone.
        auto source = std::make_unique<ManualTimeSource>();
        time = source.get();
        world = std::make_unique<World>(std::move(source));
        catalog = &AssetCatalog::Of(*world);
        catalog->SetRoot(std::filesystem::path(SCRAPFUR_SOURCE_DIR) / "tests/fixtures/assets");
        // One tick before any timing, so what the first frame does stays out of the results.
        world->Tick();
    }
    void Frame() {
        time->Advance(0.02);
        world->Tick();
    }
    ManualTimeSource* time;
    std::unique_ptr<World> world;
    AssetCatalog* catalog;
};

/// 1,000 loads of one cached picture completed in one frame, then released: the cost of the
/// request queue and the reference counts.
void BM_Complete1000CachedLoads(benchmark::State& state) {
    Loop loop;
    auto held = loop.catalog->LoadNow<Sprite>("UI/icon.png"); // keeps it cached
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            loop.catalog->LoadAsync<Sprite>("UI/icon.png",
                                            [&](std::shared_ptr<Sprite> s) { loop.catalog->Release(s.get()); });
        }
        loop.Frame();
    }
    // Counts single loads, not frames: 10 iterations report 10,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Complete1000CachedLoads)->Unit(benchmark::kMicrosecond);

/// 100 instances of a ten-object template made through the catalogue in one frame, then released.
void BM_Instantiate100TenObjectTemplates(benchmark::State& state) {
    Loop loop;
    loop.catalog->RegisterTemplate("Bench/Tree", [] {
        GameObject* root = GameObject::Create("Tree");
        // Nine leaves plus the root make the ten objects.
        for (int i = 0; i < 9; ++i) GameObject::Create("Leaf", root->transform());
        return root;
    });
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            loop.catalog->InstantiateAsync("Bench/Tree", nullptr, false,
                                           [&](GameObject* go) { loop.catalog->ReleaseInstance(go); });
        }
        loop.Frame();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Instantiate100TenObjectTemplates)->Unit(benchmark::kMicrosecond);

} // namespace
