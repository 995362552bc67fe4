#include "screens/progression/bot_difficulty_setting.h"

#include "engine/core/log.h"
#include "framework/persistence/save_kit.h"

#include <string>

namespace Scrapfur {

namespace {
constexpr const char* kKey = "BotDifficulty";
}

BotDifficulty StoredBotDifficulty() {
    using VantaFramework::SaveKit;
    const int stored = SaveKit::GetInt(kKey, static_cast<int>(BotDifficulty::Normal));
    if (std::optional<BotDifficulty> difficulty = BotDifficultyFromIndex(stored)) return *difficulty;
    Engine::Log::Warning("Setting \"BotDifficulty\": " + std::to_string(stored) + " is not 0, 1 or 2; playing normal");
    return BotDifficulty::Normal;
}

// Like the sound switches: kept in memory now, in the file with the next save.
void StoreBotDifficulty(BotDifficulty difficulty) {
    VantaFramework::SaveKit::SetInt(kKey, static_cast<int>(difficulty));
}

} // namespace Scrapfur
