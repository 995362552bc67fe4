#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Engine;

namespace {

/// One frame of 1,000 move tweens that ping-pong for ever, so the set stays the same size.
void BM_ThousandMoveTweensPerFrame(benchmark::State& state) {
    auto source = std::make_unique<ManualTimeSource>();
    ManualTimeSource* time = source.get();
    World world(std::move(source));
    world.Tick();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform* t = GameObject::Create("mover")->transform();
        Tween::Move(t, {static_cast<float>(i % 40), 5, 0}, 0.5f + 0.001f * static_cast<float>(i % 100))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    for (auto _ : state) {
        time->Advance(1.0 / 60.0);
        world.Tick();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_ThousandMoveTweensPerFrame)->Arg(1000)->Arg(5000);
