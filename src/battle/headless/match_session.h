#pragma once

#include "battle/ai/bot_tuning.h"
#include "battle/core/battle_enums.h"
#include "battle/core/role_data.h"
#include "battle/headless/death_tally.h"
#include "battle/headless/match_report.h"
#include "battle/headless/replay_tape.h"
#include "battle/headless/stuck_detector.h"
#include "engine/object/object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class World;
}

namespace Scrapfur {

class GameManager;
class HeadlessBattleScreens;
class HeadlessHud;
class IMatchHost;

struct MatchSettings {
    GameModelType mode = GameModelType::Team;
    uint64_t seed = 1;
    /// Game seconds after the session starts at which an unfinished match stops with the reason
    /// "timeout".
    double timeoutSeconds = 15 * 60;
    /// Drive the player's fighter with PlayerAutopilot; without it the player stands idle.
    bool autopilot = true;
    /// Participants instead of the roster matchmaking would build (tests, replays); empty: the
    /// roster.
    std::vector<RoleData> participants;
    BotDifficulty difficulty = BotDifficulty::Normal;
    /// The player's inputs of a recorded match, played instead of the autopilot.
    std::optional<std::vector<ReplayInput>> replayInputs;
    /// With a replay: the generator's state after its roster (Replay::random).
    std::optional<Engine::RandomGenerator::State> replayRandom;
};

/// One match on the world of a host (the game's run): the seed, the mode, the roster, the scene
/// "Game", GameManager.Init; then frames, and the report. What the world holds besides (the
/// services, the kept objects, the content) is the host's, and stays when the session ends: the
/// run goes home and plays the next one. Headless the host's clock is manual, frames as fast as
/// they go; the window's runs on real time.
class MatchSession {
public:
    /// Starts the match at once: seeds the generator, sets the mode, builds the roster and loads
    /// "Game", whose controller gets the roster when the scene is up.
    MatchSession(IMatchHost& host, MatchSettings settings);
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    Engine::World& world();
    /// The controller once the scene is up, else nullptr.
    GameManager* gameManager() const;
    HeadlessBattleScreens* screens() const;
    /// The HUD while it is open, when it is the headless one.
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
    /// What the podium and the summary do once the podium has opened, without their screens:
    /// the end report, the rank experience, then the ordinary claim (no video) of the coins and
    /// diamonds, all saved at once. Returns what was credited; nothing before the podium, and
    /// nothing more on a second call.
    MatchRewards PlayResults();
    /// Game seconds since the session started.
    double Elapsed() const;
    bool TimedOut() const;
    /// The replay of this match so far: its start and the player's inputs. Once the match has
    /// ended it also holds the end line (and `reportLine` when the caller fills it).
    Replay RecordedReplay() const;

private:
    void AfterFrame();

    IMatchHost& m_Host;
    MatchSettings m_Settings;
    /// This match's controller, once its scene is up; shared with the scene load's callback.
    std::shared_ptr<Engine::Ref<GameManager>> m_Match;
    double m_StartedAt = 0; // game time the session started
    std::vector<RoleData> m_Participants;
    StuckDetector m_Stuck;
    DeathTally m_Deaths;
    bool m_AutopilotOn = false;
    double m_RunningSince = -1; // game time play began
    bool m_ResultsPlayed = false;
    std::unique_ptr<ReplayRecorder> m_Recorder;
    std::unique_ptr<ReplayDriver> m_Driver;
    std::string m_EndLine; // once the match has ended
    Engine::RandomGenerator::State m_ReplayRandom{};
};

} // namespace Scrapfur
