#pragma once

#include "battle/core/battle_enums.h"
#include "battle/core/role_data.h"
#include "battle/headless/death_tally.h"
#include "battle/headless/match_report.h"
#include "battle/headless/stuck_detector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AssetCatalog;
class ManualTimeSource;
class TimeSource;
class World;
} // namespace Engine

namespace Scrapfur {

class GameManager;
class HeadlessBattleScreens;
class HeadlessHud;

struct MatchSettings {
    GameModelType mode = GameModelType::Team;
    uint64_t seed = 1;
    /// Registers the templates, kinds and scenes on the world's catalogue (the content layer's
    /// registration function).
    std::function<void(Engine::AssetCatalog&)> registerContent;
    double frameSeconds = 0.02;
    /// Game seconds after which an unfinished match stops with the reason "timeout".
    double timeoutSeconds = 15 * 60;
    /// Drive the player's fighter with PlayerAutopilot; without it the player stands idle.
    bool autopilot = true;
    /// Participants instead of the roster matchmaking would build (tests); empty: the roster.
    std::vector<RoleData> participants;
    /// The remote-configuration server (--remote-config); empty: the environment's, or none.
    std::optional<std::string> remoteConfig;
};

/// One match in a world of its own: the services in start-up order, the content, the scene
/// "Game", the roster, GameManager.Init. Headless it runs on a manual clock, frames as fast as
/// they go; the window gives it a real clock. The current preference store must be open (the
/// runner's data folder, a test's temp folder).
class MatchSession {
public:
    /// On a manual clock that each Step advances by `frameSeconds`.
    explicit MatchSession(MatchSettings settings);
    /// On `time` (the window's real time): Step ticks the world and leaves the clock alone.
    MatchSession(MatchSettings settings, std::unique_ptr<Engine::TimeSource> time);
    ~MatchSession();
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    Engine::World& world() { return *m_World; }
    /// The manual clock; nullptr on a time source of the caller's.
    Engine::ManualTimeSource* manualTime() { return m_Time; }
    /// The controller once the scene is up, else nullptr.
    GameManager* gameManager() const;
    HeadlessBattleScreens* screens() const;
    /// The HUD while it is open.
    HeadlessHud* hud() const;
    const std::vector<RoleData>& participants() const { return m_Participants; }

    void Step(int frames = 1);
    /// Frames until `done` holds or the timeout; false on the timeout.
    bool StepUntil(const std::function<bool()>& done);
    /// Steps until the match is running (the start count-down is over).
    bool StepUntilRunning();
    /// Plays to the end and until the podium opens, or to the timeout.
    MatchReport Run();
    /// The match as it stands now.
    MatchReport Report() const;
    bool TimedOut() const;

private:
    void Start(std::unique_ptr<Engine::TimeSource> time);
    void StartServices();
    void AfterFrame();

    MatchSettings m_Settings;
    Engine::ManualTimeSource* m_Time = nullptr;
    std::unique_ptr<Engine::World> m_World;
    std::vector<RoleData> m_Participants;
    StuckDetector m_Stuck;
    DeathTally m_Deaths;
    bool m_AutopilotOn = false;
    double m_RunningSince = -1;  // game time play began
};

} // namespace Scrapfur
