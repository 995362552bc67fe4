#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/text_asset.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Engine;

namespace {

struct FighterWorld {
    FighterWorld() {
        auto source = std::make_unique<ManualTimeSource>();
        world = std::make_unique<World>(std::move(source));
        data = SkeletonData::Load(AssetCatalog::Of(*world), "Skeleton/Role_Fox.skel");
        skeleton = GameObject::Create("skin")->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        skeleton->SetAttachment("gun", "gun05");
        skeleton->SetAnimation(0, "run", true);
        skeleton->SetAnimation(1, "aim", true);
    }
    std::unique_ptr<World> world;
    std::shared_ptr<SkeletonData> data;
    SkeletonAnimation* skeleton;
};

// One frame of a running fighter: two tracks, 15 bones, about 16 pictures in the draw list.
void BM_FighterFrame(benchmark::State& state) {
    FighterWorld f;
    for (auto _ : state) {
        f.skeleton->Advance(1.0f / 60.0f);
        benchmark::DoNotOptimize(f.skeleton->drawList().data());
    }
}
BENCHMARK(BM_FighterFrame);

// The same while the legs cross-fade between run and idle.
void BM_FighterFrameMixing(benchmark::State& state) {
    FighterWorld f;
    f.skeleton->SetDefaultMix(1e9f);
    f.skeleton->SetAnimation(0, "idle", true);
    for (auto _ : state) {
        f.skeleton->Advance(1.0f / 60.0f);
        benchmark::DoNotOptimize(f.skeleton->drawList().data());
    }
}
BENCHMARK(BM_FighterFrameMixing);

// Reading one fighter skeleton from its text (what a body template does once per load).
void BM_ParseFighterSkeleton(benchmark::State& state) {
    auto source = std::make_unique<ManualTimeSource>();
    World world(std::move(source));
    auto text = AssetCatalog::Of(world).LoadNow<TextAsset>("Skeleton/Role_Fox.skel");
    for (auto _ : state) benchmark::DoNotOptimize(SkeletonData::Parse(text->text(), "Role_Fox"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->text().size()));
}
BENCHMARK(BM_ParseFighterSkeleton);

} // namespace
