/*
 * Records the player's inputs as the world's PlayerInputs reports them, and later hands a recorded
 * list back at the same frames and phases. Recorder and driver both count from the world's frame
 * at their own construction, so they must be made at the same point of a match for the numbers to
 * agree. During a replay the host calls BeforeFrame and the ReplayInputs component calls InFrame;
 * both end in Hand, which moves one shared position through the list.
 */
#include "battle/headless/replay_tape.h"

#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace Scrapfur {

std::pair<int, int> DecidingScore(const GameManager& gm, GameModelType mode) {
    switch (mode) {
    case GameModelType::Single: return gm.GetSingleScore();
    case GameModelType::CaptureFlag: return {gm.blueFlagScore, gm.redFlagCount};
    default: return {gm.GetAllScore(TeamType::Blue), gm.GetAllScore(TeamType::Red)};
    }
}

std::string MatchEndLine(const GameManager& gm, GameModelType mode, std::int64_t frame) {
    const auto [first, second] = DecidingScore(gm, mode);
    return fmt::format("Match end: {}, {}, player {}, score {}:{}, frame {}", NameOf(mode), gm.result.endReason,
                       gm.result.isWin ? "won" : "lost", first, second, frame);
}

ReplayRecorder::ReplayRecorder(Engine::World& world, Replay header)
    : m_World(world), m_Replay(std::move(header)), m_Start(world.clock().frameCount) {
    m_Replay.gameVersion = ReplayGameVersion();
    m_Replay.inputs.clear();
    // The listener captures `this`, so the recorder must not be copied and the destructor has to
    // clear it. There is one listener slot, and setting it replaces whatever was there.
    PlayerInputs::Of(world).listener = [this](const PlayerInput& input, InputPhase phase) {
        m_Replay.inputs.push_back({Frame(), phase, input});
    };
}

ReplayRecorder::~ReplayRecorder() { PlayerInputs::Of(m_World).listener = nullptr; }

std::int64_t ReplayRecorder::Frame() const { return m_World.clock().frameCount - m_Start; }

ReplayDriver::ReplayDriver(Engine::World& world, std::vector<ReplayInput> inputs)
    : m_World(world), m_Inputs(std::move(inputs)), m_Start(world.clock().frameCount) {
    PlayerInputs::Of(world).replaying = true;
}

ReplayDriver::~ReplayDriver() {
    PlayerInputs::Of(m_World).replaying = false;
    // The component may outlive the driver; with its pointer cleared, its Update does nothing.
    if (ReplayInputs* hand = m_Hand.get()) hand->driver = nullptr;
}

void ReplayDriver::PlaceHand(Role& player) {
    m_Hand = player.gameObject()->AddComponent<ReplayInputs>();
    m_Hand->driver = this;
}

std::int64_t ReplayDriver::Frame() const { return m_World.clock().frameCount - m_Start; }

void ReplayDriver::BeforeFrame(Role* player) { Hand(player, InputPhase::BetweenFrames); }

void ReplayDriver::InFrame(Role* player) { Hand(player, InputPhase::InFrame); }

// Hands over everything due at this frame and phase, then stops. With a "between" and a "frame"
// input both at frame 7, BeforeFrame delivers the first and halts at the second, which InFrame
// then delivers.
void ReplayDriver::Hand(Role* player, InputPhase phase) {
    const std::int64_t now = Frame();
    PlayerInputs& door = PlayerInputs::Of(m_World);
    while (m_Next < m_Inputs.size()) {
        const ReplayInput& in = m_Inputs[m_Next];
        // An input whose moment has passed can no longer be handed over truly: drop it.
        if (in.frame < now ||
            (in.frame == now && in.phase == InputPhase::InFrame && phase == InputPhase::BetweenFrames)) {
            ++m_Next;
            continue;
        }
        if (in.frame > now || in.phase != phase) return;
        // Without a player the input is still used up, so it is not delivered late to a fighter
        // that appears afterwards.
        if (player) door.Replay(*player, in.input);
        ++m_Next;
    }
}

void ReplayInputs::Update() {
    if (driver) driver->InFrame(GetComponent<Role>());
}

} // namespace Scrapfur
