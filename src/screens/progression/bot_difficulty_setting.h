#pragma once

#include "battle/ai/bot_tuning.h"

namespace Scrapfur {

/// The player's "电脑难度" setting, stored as 0/1/2 (easy, normal, hard) under "BotDifficulty"
/// beside the other settings. A save from before has none and plays normal; a stored number out
/// of range is one warning and normal.
BotDifficulty StoredBotDifficulty();
void StoreBotDifficulty(BotDifficulty difficulty);

} // namespace Scrapfur
