#pragma once

#include "battle/ai/bot_tuning.h"
#include "battle/core/role_data.h"
#include "battle/headless/replay_file.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Scrapfur {

class ReplayDriver;
class ReplayRecorder;

/// The window's replays: every match records one into the data folder's replays/ (the newest
/// kKeptReplays kept), and a replay is played back with the live controls inert. One per world.
///
/// A recording starts where the match is handed its roster (`BeginMatch`) and ends on the frame
/// its result is decided. A window replay starts the run the same way as a quick match (a fresh
/// run, the scene loaded at once), so it reproduces a match that began that way exactly; a match
/// played after others in the same run began on a clock and pools that had run on, and its
/// replay is checked against its end line, with a warning when it differs.
class MatchReplays : public Engine::WorldSubsystem {
public:
    static MatchReplays& Of(Engine::World& world);
    ~MatchReplays() override;

    /// Where recordings go; without it nothing is written.
    std::optional<std::filesystem::path> folder;

    /// A match of `mode` with `participants` is about to load: applies the player's difficulty
    /// setting, draws the match's seed and starts recording. While a replay plays, nothing.
    void BeginMatch(GameModelType mode, const std::vector<RoleData>& participants);
    /// Starts `replay` as a quick match: its mode, difficulty, generator and roster; the scene
    /// loads at once.
    void PlayReplay(Replay replay);
    /// The window calls this before each frame: a replay's between-frame inputs go in here.
    void BeforeFrame();

    bool replaying() const { return m_Driver != nullptr; }
    /// The file the last finished match was written to.
    const std::optional<std::filesystem::path>& lastFile() const { return m_LastFile; }
    /// Called with the file when a window replay is asked for (the results screen's button);
    /// the window restarts its run on it.
    std::function<void(const std::filesystem::path&)> onReplayRequested;

private:
    void AfterFrame();

    std::unique_ptr<ReplayRecorder> m_Recorder;
    std::unique_ptr<ReplayDriver> m_Driver;
    std::optional<Replay> m_Playing; // what the driver plays, for its end line
    std::optional<std::filesystem::path> m_LastFile;
    bool m_HandPlaced = false;
    double m_EndedAt = -1;
    int m_Handler = -1;
};

} // namespace Scrapfur
