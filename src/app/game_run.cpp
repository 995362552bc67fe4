/*
 * Builds a world around a clock, moves it frame by frame and switches scenes in it. Both
 * constructors end in Start, which creates the world first because content registration needs its
 * catalogue, and starts the services last.
 */
#include "app/game_run.h"

#include "battle/hud/battle_screens.h"
#include "battle/hud/i_battle_screens.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/scene_load.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"

#include <utility>

namespace Scrapfur {

GameRun::GameRun(RunSettings settings) : m_Settings(std::move(settings)) {
    auto time = std::make_unique<Engine::ManualTimeSource>();
    // Taken before the move below hands the clock's ownership on. The other constructor leaves
    // this pointer null, which is how StepFrame knows not to advance the time itself.
    m_Time = time.get();
    Start(std::move(time));
}

GameRun::GameRun(RunSettings settings, std::unique_ptr<Engine::TimeSource> time) : m_Settings(std::move(settings)) {
    Start(std::move(time));
}

GameRun::~GameRun() = default;

void GameRun::Start(std::unique_ptr<Engine::TimeSource> time) {
    m_World = std::make_unique<Engine::World>(std::move(time));
    // The scenes must be known before the first one loads, and the pools' templates before
    // their loads complete on the first frame.
    if (m_Settings.registerContent) m_Settings.registerContent(Engine::AssetCatalog::Of(*m_World));
    if (m_Settings.startServices) StartServices(m_Settings.services);
}

void GameRun::StepFrame() {
    if (m_Time) m_Time->Advance(m_Settings.frameSeconds);
    m_World->Tick();
}

void GameRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

void GameRun::LoadScene(const std::string& name, std::function<void()> done) {
    // A null load ends here without calling back, and an empty callback is accepted too.
    auto loaded = [done = std::move(done)](std::shared_ptr<Engine::SceneLoad> load) {
        if (load && done) done();
    };
    VantaFramework::Korvo::Asset()->LoadSceneAsync(name, std::move(loaded));
}

void GameRun::ReturnHome(std::function<void()> done) {
    BattleScreens::Of(*m_World).CloseAllPanels();
    ReturnToHomeScene(std::move(done));
}

} // namespace Scrapfur
