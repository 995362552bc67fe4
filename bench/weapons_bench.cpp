// Gunfire in a real match: six fighters of a Team match on a real arena holding their triggers with
// unlimited ammunition (invincible, so nobody dies and the match goes on), against the same match
// with every trigger released. Heap allocations are counted per frame: bullets, shells and hit
// effects come from the pools, so what firing adds is the sounds and the delayed returns.
#include "allocation_counter.h"
#include "app/game_run.h"
#include "battle/headless/match_session.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Scrapfur;

class FiringMatch {
public:
    explicit FiringMatch(bool firing) : m_Firing(firing) {
        Engine::Log::SetConsoleEnabled(false);
        m_Folder = std::filesystem::temp_directory_path() / ("scrapfur-weapons-bench-" + std::to_string(::getpid()));
        Engine::PreferenceStore::Current().Open(m_Folder / Engine::PreferenceStore::kFileName);
        RunSettings runSettings;
        runSettings.registerContent = Content::RegisterAll;
        m_Run = std::make_unique<GameRun>(runSettings);
        MatchSettings settings;
        settings.mode = GameModelType::Team;
        settings.autopilot = false;
        m_Session = std::make_unique<MatchSession>(*m_Run, settings);
        m_Session->StepUntilRunning();
        // Past the rebirth delays, with the pools' first batches made.
        for (int i = 0; i < 150; ++i) Frame();
    }
    ~FiringMatch() {
        m_Session.reset();
        m_Run.reset();
        Engine::PreferenceStore::Current().Close();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
        Engine::Log::SetConsoleEnabled(true);
    }
    FiringMatch(const FiringMatch&) = delete;
    FiringMatch& operator=(const FiringMatch&) = delete;

    void Frame() {
        for (const Engine::Ref<Role>& slot : m_Session->gameManager()->roleList) {
            Role* role = slot.get();
            if (!role) continue;
            role->activeAI = false;
            role->isInvincible = true;
            role->gun->isUnlimitedAmmo = true;
            role->gun->SetShootStatus(m_Firing);
        }
        m_Session->Step();
    }

private:
    bool m_Firing;
    std::filesystem::path m_Folder;
    std::unique_ptr<GameRun> m_Run;
    std::unique_ptr<MatchSession> m_Session;
};

void RunFrames(benchmark::State& state, bool firing) {
    FiringMatch match(firing);
    long before = AllocationCounter::count.load();
    for (auto _ : state) match.Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::count.load() - before) / static_cast<double>(state.iterations());
}

void BM_MatchFrameAllFiring(benchmark::State& state) { RunFrames(state, true); }
void BM_MatchFrameNoFiring(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_MatchFrameAllFiring)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFrameNoFiring)->Unit(benchmark::kMicrosecond);

} // namespace
