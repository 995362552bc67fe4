/*
 * Times one round trip through the object pool with a single casing that is taken and returned
 * over and over. A template is registered and delivered by a tick, and a first round trip fills
 * the pool, so the timed loop meets only parked objects.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"
#include "framework/pool/pool_manager.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace VantaFramework;

namespace {

/// Hands out a parked casing and takes it back: the steady state of a gun firing in battle.
void PoolGetAndRecycleParked(benchmark::State& state) {
    Engine::World world(std::make_unique<Engine::ManualTimeSource>());
    Engine::AssetCatalog::Of(world).RegisterTemplate("Game/Obj_BulletShell", [] {
        Engine::GameObject* shell = Engine::GameObject::Create("Obj_BulletShell");
        Engine::GameObject::Create("Sprite", shell->transform());
        return shell;
    });
    PoolManager* pool = Korvo::Pool();
    pool->SetPoolConfig(PoolEnum::BulletShell, 50, false, "Game/Obj_BulletShell");
    world.Tick(); // the template arrives
    Engine::GameObject* shell = nullptr;
    // GetObj hands the object over through this callback. The loop recycles shell on the next
    // line, so the callback must have run before GetObj returns.
    auto take = [&](Engine::GameObject* go) { shell = go; };
    pool->GetObj(PoolEnum::BulletShell, take); // the batch: 49 parked
    pool->RecycleObj(PoolEnum::BulletShell, shell);
    for (auto _ : state) {
        pool->GetObj(PoolEnum::BulletShell, take);
        pool->RecycleObj(PoolEnum::BulletShell, shell);
    }
    benchmark::DoNotOptimize(shell);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PoolGetAndRecycleParked);

} // namespace
