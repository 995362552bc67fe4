#pragma once

#include "battle/headless/replay_file.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {
class World;
}

namespace Scrapfur {

class GameManager;
class ReplayInputs;
class Role;

/// How a match ended, one line: mode, reason, the player's result, the deciding score and the
/// frame (from the recording's start) the end was seen on. A replay that plays true ends on the
/// same line.
std::string MatchEndLine(const GameManager& gm, GameModelType mode, std::int64_t frame);

/// What decides the match: the team kills (blue, red), the captures in CaptureFlag, the player's
/// kills and the best other fighter's in Single.
std::pair<int, int> DecidingScore(const GameManager& gm, GameModelType mode);

/// Records every change of the player's controls from the moment it is made (the start of the
/// match) until it goes. One at a time per world.
class ReplayRecorder {
public:
    ReplayRecorder(Engine::World& world, Replay header);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    /// Frames since the recording began.
    std::int64_t Frame() const;
    const Replay& replay() const { return m_Replay; }

private:
    Engine::World& m_World;
    Replay m_Replay;
    std::int64_t m_Start;
};

/// Hands a replay's inputs to the player's fighter at the points of the frame they were
/// recorded at, and keeps the live controls inert meanwhile. Made at the start of the match,
/// like the recorder.
class ReplayDriver {
public:
    ReplayDriver(Engine::World& world, std::vector<ReplayInput> inputs);
    ~ReplayDriver();
    ReplayDriver(const ReplayDriver&) = delete;
    ReplayDriver& operator=(const ReplayDriver&) = delete;

    /// Between two frames, before the host steps the world.
    void BeforeFrame(Role* player);
    /// Inside the frame: the player's `ReplayInputs` component.
    void InFrame(Role* player);
    std::int64_t Frame() const;
    /// Puts the `ReplayInputs` component on the player's fighter; it lets go of this driver when
    /// the driver goes first.
    void PlaceHand(Role& player);

private:
    void Hand(Role* player, InputPhase phase);

    Engine::World& m_World;
    Engine::Ref<ReplayInputs> m_Hand;
    std::vector<ReplayInput> m_Inputs;
    std::size_t m_Next = 0;
    std::int64_t m_Start;
};

/// Put on the player's fighter where the autopilot would go: its update is where the recorded
/// in-frame inputs are handed over.
class ReplayInputs : public Engine::Component {
public:
    ReplayDriver* driver = nullptr;
    void Update() override;
};

} // namespace Scrapfur
