/*
 * Measures the engine's frame loop in two ways: ticking a world full of small components, and
 * starting routines and running them to completion. Both benchmarks build a world on a manual
 * clock and advance it 0.02 seconds before each measured tick, so the simulated time does not
 * depend on how fast the machine is.
 */
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Engine;

namespace {

// Writes the local position on every Update, so each measured frame includes 1,000 transform
// changes.
class Mover : public Component {
public:
    void Update() override {
        Vector3 p = transform()->localPosition();
        p.x += 0.001f;
        transform()->SetLocalPosition(p);
    }
};

class Counter : public Component {
public:
    void FixedUpdate() override { ++fixedSteps; }
    void LateUpdate() override { ++frames; }
    int fixedSteps = 0;
    int frames = 0;
};

// Overrides no callback, so it shows what a component costs merely by being attached.
class Idle : public Component {};

// Hands the clock back through the reference parameter; the pointer is usable only while the
// returned world lives.
std::unique_ptr<World> MakeWorld(ManualTimeSource*& time) {
    auto source = std::make_unique<ManualTimeSource>();
    time = source.get();
    return std::make_unique<World>(std::move(source));
}

/// One frame (one fixed step, Update, routines, LateUpdate, sweep) over 1,000 objects with three
/// components each.
void BM_FrameWith1000Objects(benchmark::State& state) {
    ManualTimeSource* time;
    auto world = MakeWorld(time);
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("object");
        go->AddComponent<Mover>();
        go->AddComponent<Counter>();
        go->AddComponent<Idle>();
    }
    // One tick before timing keeps the first frame of the new objects out of the result.
    world->Tick();
    for (auto _ : state) {
        time->Advance(0.02);
        world->Tick();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Objects)->Unit(benchmark::kMicrosecond);

class RoutineOwner : public Component {
public:
    // Static, so the coroutine captures no component; it suspends twice and then ends.
    static Routine TwoFrames() {
        co_await NextFrame{};
        co_await NextFrame{};
    }
};

/// Starting 10,000 routines and running frames until all have finished.
void BM_StartAndFinish10000Routines(benchmark::State& state) {
    ManualTimeSource* time;
    auto world = MakeWorld(time);
    auto* owner = GameObject::Create("owner")->AddComponent<RoutineOwner>();
    world->Tick();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) owner->StartRoutine(RoutineOwner::TwoFrames());
        // Runs until no routine is left, so the next iteration starts its 10,000 from an empty
        // scheduler.
        while (world->routines().runningCount() > 0) {
            time->Advance(0.02);
            world->Tick();
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_StartAndFinish10000Routines)->Unit(benchmark::kMillisecond);

} // namespace
