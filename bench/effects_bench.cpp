// The battle's particle effects at their busiest, headless: every pooled explosion (5) and bullet
// hit (20) playing over and over the way the pools show them, and 5 rockets trailing smoke. Counts
// heap allocations per frame: a restarted effect reuses the particle storage it grew before.
#include "allocation_counter.h"
#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/template.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

struct Shown {
    GameObject* object;
    int everyFrames; // how long the battle keeps it out, at 50 frames a second
};

class EffectsWorld {
public:
    EffectsWorld() {
        auto source = std::make_unique<ManualTimeSource>();
        m_Time = source.get();
        m_World = std::make_unique<World>(std::move(source));
        Scrapfur::Content::RegisterAll(AssetCatalog::Of(*m_World));
        Show("Effect/Eft_ExplosionRoundFire", 5, 3, 150);
        Show("Game/Obj_BulletHit", 20, 1, 5);
        Show("Game/Obj_RPGAmmo", 5, 1, 0);
        // Past the first cycle of every effect, so their storage has grown.
        for (int i = 0; i < 300; ++i) Frame();
    }

    void Frame() {
        ++m_Frame;
        for (size_t i = 0; i < m_Shown.size(); ++i) {
            const Shown& s = m_Shown[i];
            if (s.everyFrames == 0 || (m_Frame + static_cast<int>(i)) % s.everyFrames != 0) continue;
            s.object->SetActive(false);
            s.object->SetActive(true);
        }
        m_Time->Advance(0.02);
        m_World->Tick();
    }

    int LiveParticles() const {
        int live = 0;
        for (const Shown& s : m_Shown) {
            for (const ParticleSystem* system : s.object->GetComponentsInChildren<ParticleSystem>()) {
                live += system->particleCount();
            }
        }
        return live;
    }

private:
    void Show(const std::string& key, int count, float scale, int everyFrames) {
        auto made = AssetCatalog::Of(*m_World).LoadNow<Template>(key + ".prefab");
        for (int i = 0; i < count; ++i) {
            GameObject* go = made->Instantiate();
            go->transform()->SetPosition({static_cast<float>(i % 10) * 2, static_cast<float>(i / 10) * 3, 0});
            go->transform()->SetLocalScale(Vector3::one() * scale);
            m_Shown.push_back({go, everyFrames});
        }
    }

    ManualTimeSource* m_Time = nullptr;
    std::unique_ptr<World> m_World;
    std::vector<Shown> m_Shown;
    int m_Frame = 0;
};

void BM_EffectsFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    EffectsWorld effects;
    long before = AllocationCounter::count.load();
    for (auto _ : state) effects.Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["live_particles"] = effects.LiveParticles();
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
