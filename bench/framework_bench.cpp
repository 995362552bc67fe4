/*
 * Measures two framework services on their own: sending one message to ten listeners, and adding
 * and firing a thousand timer tasks. Each benchmark creates its world first, then calls the
 * service directly, without ticking the world, so the rest of the frame is not in the time.
 */
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "framework/event/event_manager.h"
#include "framework/timer/timer_manager.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace VantaFramework;

namespace {

struct Counter {
    // Adds the payload, which is 1 here, so after n sends each total is n.
    void OnMessage(const MessageData* data) { total += data->valueInt; }
    int64_t total = 0;
};

void EventSendToTenListeners(benchmark::State& state) {
    Engine::World world(std::make_unique<Engine::ManualTimeSource>());
    EventManager* bus = EventManager::Instance();
    bus->Init();
    Counter counters[10];
    for (Counter& c : counters) bus->Register(MessageName::UpdateAmmoCount, Listener(&c, &Counter::OnMessage));
    MessageData data;
    data.valueInt = 1;
    for (auto _ : state) bus->Send(MessageName::UpdateAmmoCount, &data);
    benchmark::DoNotOptimize(counters[9].total);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(EventSendToTenListeners);

/// Adds 1,000 one-shot tasks and runs the pass that fires them all.
void TimerAddAndProcessThousandTasks(benchmark::State& state) {
    Engine::World world(std::make_unique<Engine::ManualTimeSource>());
    auto* timer = Engine::GameObject::Create("timer")->AddComponent<TimerManager>();
    int64_t fired = 0;
    for (auto _ : state) {
        // Zero delay lets the tasks fire in the Tick below although the clock is never advanced.
        for (int i = 0; i < 1000; ++i) timer->AddTimeTask([&](int) { ++fired; }, 0);
        timer->Tick();
    }
    // Reading the sum keeps the callbacks' work observable to the optimizer.
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(TimerAddAndProcessThousandTasks);

} // namespace
