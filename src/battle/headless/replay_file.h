#pragma once

#include "battle/ai/bot_tuning.h"
#include "battle/core/battle_enums.h"
#include "battle/core/role_data.h"
#include "battle/hud/player_input.h"
#include "engine/core/random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Scrapfur {

/// One change of the player's controls, on the frame it came in (counted from the match's start).
struct ReplayInput {
    std::int64_t frame = 0;
    InputPhase phase = InputPhase::InFrame;
    PlayerInput input;
    bool operator==(const ReplayInput&) const = default;
};

/// Everything needed to play a match again: how it began and what the player pressed when.
/// Bots and physics follow from the seed; the frames are the fixed 0.02 s steps of the match.
struct Replay {
    /// Bumped whenever the file or what the simulation makes of it changes.
    static constexpr int kFormatVersion = 1;
    /// Refused beyond this: longer than any match can run (15 minutes is 45,000 frames).
    static constexpr std::size_t kMostInputs = 1'000'000;
    static constexpr std::size_t kMostFighters = 16;

    std::string gameVersion;
    std::uint64_t seed = 0;
    /// The generator right after the roster was made: a replay takes the roster from the file
    /// and the sequence from here, whatever the save it plays on would draw for a roster.
    Engine::RandomGenerator::State random{};
    GameModelType mode = GameModelType::None;
    BotDifficulty difficulty = BotDifficulty::Normal;
    std::vector<RoleData> roster;
    std::vector<ReplayInput> inputs;
    /// How the match ended ("Match end: ..."), checked when it is played again.
    std::string end;
    /// The headless runner's report line of the match; empty when it was played in the window.
    std::string reportLine;
};

/// The game version written into replays and required of them.
const std::string& ReplayGameVersion();

/// One JSON document.
std::string WriteReplay(const Replay& replay);

/// The replay, or nullopt with `error` saying what is wrong (not JSON, another format or game
/// version, a missing or out-of-range field). Takes only what this version writes.
std::optional<Replay> ReadReplay(std::string_view text, std::string& error);

} // namespace Scrapfur
