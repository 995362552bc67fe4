#include "battle/ai/bot_tuning.h"

#include <array>

namespace Scrapfur {

namespace {

// Indexed by BotDifficulty. Normal is the game's original bot; the win shares these give the
// player's autopilot are in docs/modules/difficulty_replay.md (retune with the command there).
constexpr std::array<BotTuning, 3> kTunings{{
    /* Easy   */ {1.0f, 2.0f, 0.6f, 10, 2.0f, 7.0f},
    /* Normal */ {0.5f, 1.0f, 0.0f, 30, 1.0f, 5.0f},
    /* Hard   */ {0.2f, 0.45f, 0.0f, 60, 0.8f, 3.0f},
}};

constexpr std::array<std::string_view, 3> kNames{"easy", "normal", "hard"};

BotDifficulty g_Current = BotDifficulty::Normal;

} // namespace

const BotTuning& TuningOf(BotDifficulty difficulty) { return kTunings[static_cast<int>(difficulty)]; }

BotDifficulty CurrentBotDifficulty() { return g_Current; }

void SetBotDifficulty(BotDifficulty difficulty) { g_Current = difficulty; }

std::string_view NameOf(BotDifficulty difficulty) { return kNames[static_cast<int>(difficulty)]; }

std::optional<BotDifficulty> ParseBotDifficulty(std::string_view name) {
    for (int i = 0; i < static_cast<int>(kNames.size()); ++i)
        if (kNames[i] == name) return static_cast<BotDifficulty>(i);
    return std::nullopt;
}

std::optional<BotDifficulty> BotDifficultyFromIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kTunings.size())) return std::nullopt;
    return static_cast<BotDifficulty>(index);
}

} // namespace Scrapfur
