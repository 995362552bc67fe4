#pragma once

#include "battle/headless/match_host.h"
#include "services/run_services.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class AssetCatalog;
class ManualTimeSource;
class TimeSource;
class World;
} // namespace Engine

namespace Scrapfur {

struct RunSettings {
    /// Registers the templates, kinds and scenes on the run's catalogue: the content's
    /// registration, or the screens' one over it.
    std::function<void(Engine::AssetCatalog&)> registerContent;
    ServiceSettings services;
    /// The run starts its services itself (headless, tests, the quick match); false when the
    /// launch scene starts them after the platform login.
    bool startServices = true;
    /// Seconds a frame moves the manual clock.
    double frameSeconds = 0.02;
};

/// The game's run, from start-up to exit: the world with its clock, the objects kept across
/// scenes (the services, the panel layers, the battle's screens) and the registered content.
/// Scenes load and unload inside it: "Launch" once, then "Home" and "Game" in turn, many
/// matches in one run. It owns no window: drawing, input and the frame loop are the caller's.
/// The current preference store must be open first (the data folder, a test's temp folder).
class GameRun final : public IMatchHost {
public:
    /// On a manual clock that each frame moves by `frameSeconds` (headless, tests).
    explicit GameRun(RunSettings settings);
    /// On `time` (the window's real time): a frame reads it and leaves it alone.
    GameRun(RunSettings settings, std::unique_ptr<Engine::TimeSource> time);
    ~GameRun() override;
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    Engine::World& world() override { return *m_World; }
    /// The manual clock; nullptr on real time.
    Engine::ManualTimeSource* manualTime() { return m_Time; }

    void StepFrame() override;
    void Step(int frames);

    /// Loads a registered scene and activates it when loaded: the scene it replaces goes with
    /// everything of it, the kept objects stay. `done` runs once it is active; never for a scene
    /// that is not registered (the catalogue says which).
    void LoadScene(const std::string& name, std::function<void()> done = {});
    /// Back from a match: the battle's panels close, as the home panel closes them when it opens,
    /// then the run goes to "Home" (ReturnToHomeScene) and `done` runs there.
    void ReturnHome(std::function<void()> done = {});

private:
    void Start(std::unique_ptr<Engine::TimeSource> time);

    RunSettings m_Settings;
    Engine::ManualTimeSource* m_Time = nullptr;
    std::unique_ptr<Engine::World> m_World;
};

} // namespace Scrapfur
