#include "data/save/data_mgr.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "framework/persistence/save_kit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace Scrapfur;

namespace {

/// The current preference store on a file in a fresh temp folder, for one benchmark.
class BenchPrefs {
public:
    BenchPrefs() : m_Dir(std::filesystem::temp_directory_path() / ("scrapfur-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_Dir);
        Engine::PreferenceStore::Current().Open(m_Dir / Engine::PreferenceStore::kFileName);
        VantaFramework::SaveKit::SetPrefix("Scrapfur_");
    }
    ~BenchPrefs() {
        Engine::PreferenceStore::Current().Close();
        VantaFramework::SaveKit::Reset();
        std::filesystem::remove_all(m_Dir);
    }

private:
    std::filesystem::path m_Dir;
};

/// Start-up cost of the save data: five tables parsed, 23 keys bound, the daily start.
void DataMgrInitWithShippedTables(benchmark::State& state) {
    BenchPrefs prefs;
    for (auto _ : state) {
        Engine::World world(std::make_unique<Engine::ManualTimeSource>());
        DataMgr::Init();
        benchmark::DoNotOptimize(DataMgr::role().GetRoleCount());
    }
}
BENCHMARK(DataMgrInitWithShippedTables)->Unit(benchmark::kMillisecond);

/// One saved change: the record's JSON, the store file written and flushed to disk.
void UpgradeWeaponAndFlush(benchmark::State& state) {
    BenchPrefs prefs;
    Engine::World world(std::make_unique<Engine::ManualTimeSource>());
    DataMgr::Init();
    int level = 0;
    for (auto _ : state) DataMgr::weapon().UpgradeWeapon(1, (level++ % 2) ? -1 : 1);
}
BENCHMARK(UpgradeWeaponAndFlush)->Unit(benchmark::kMillisecond);

} // namespace
