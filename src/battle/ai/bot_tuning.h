#pragma once

#include <optional>
#include <string_view>

namespace Scrapfur {

/// How hard the computer's fighters play. Normal is the game's own bots; the other two move only
/// the numbers in `BotTuning`.
enum class BotDifficulty { Easy = 0, Normal = 1, Hard = 2 };

/// Everything a difficulty changes in the bot rules (role_ai.cpp, role_aim.cpp), in one place.
struct BotTuning {
    /// Seconds from first seeing an enemy down the barrel to pulling the trigger, drawn per target.
    float minReaction;
    float maxReaction;
    /// Metres the aim point slips above or below the target, drawn at each walking decision; 0 aims
    /// true.
    float aimError;
    /// Percent: the chance of a throw at each grenade check (every 3 s with an enemy in range).
    int grenadeChance;
    /// Seconds between two walking decisions, drawn each time.
    float minMoveInterval;
    float maxMoveInterval;
};

const BotTuning& TuningOf(BotDifficulty difficulty);

/// The difficulty of the bots of the match being played. Whoever starts a match sets it (the
/// headless session from its settings, the window from the player's setting); Normal until then.
BotDifficulty CurrentBotDifficulty();
void SetBotDifficulty(BotDifficulty difficulty);
inline const BotTuning& CurrentBotTuning() { return TuningOf(CurrentBotDifficulty()); }

/// "easy", "normal", "hard": the command line's and the replay file's names.
std::string_view NameOf(BotDifficulty difficulty);
std::optional<BotDifficulty> ParseBotDifficulty(std::string_view name);
/// A stored number (0, 1, 2); empty for any other.
std::optional<BotDifficulty> BotDifficultyFromIndex(int index);

} // namespace Scrapfur
