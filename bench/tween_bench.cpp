#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

using namespace Engine;

// Counts heap allocations, to show that running tweens allocate nothing per frame. GCC takes
// the replaced pair for a mismatch once it inlines both.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_Allocations{0};
} // namespace

void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct MoverWorld {
    explicit MoverWorld(int count, bool tweened) {
        auto source = std::make_unique<ManualTimeSource>();
        time = source.get();
        world = std::make_unique<World>(std::move(source));
        world->Tick();
        for (int i = 0; i < count; ++i) {
            Transform* t = GameObject::Create("mover")->transform();
            if (!tweened) continue;
            // Ping-pong for ever, so the set of tweens stays the same size.
            Tween::Move(t, {static_cast<float>(i % 40), 5, 0}, 0.5f + 0.001f * static_cast<float>(i % 100))
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
        }
        Frame();
    }
    void Frame() {
        time->Advance(1.0 / 60.0);
        world->Tick();
    }
    ManualTimeSource* time;
    std::unique_ptr<World> world;
};

void RunFrames(benchmark::State& state, bool tweened) {
    const int count = static_cast<int>(state.range(0));
    MoverWorld movers(count, tweened);
    long before = g_Allocations.load();
    for (auto _ : state) movers.Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_Allocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}

/// One frame of a world with that many objects, each moved by a tween.
void BM_MoveTweensPerFrame(benchmark::State& state) { RunFrames(state, true); }
/// The same world without tweens: the frame loop's own share of the cost above.
void BM_FrameWithoutTweens(benchmark::State& state) { RunFrames(state, false); }

} // namespace

BENCHMARK(BM_MoveTweensPerFrame)->Arg(1000)->Arg(5000);
BENCHMARK(BM_FrameWithoutTweens)->Arg(1000);
