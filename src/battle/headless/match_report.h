#pragma once

#include "battle/ai/bot_tuning.h"
#include "battle/core/battle_enums.h"
#include "battle/match/match_rewards.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Scrapfur {

/// One line of the headless runner's report.
struct MatchReport {
    struct Fighter {
        std::string name;
        bool isPlayer = false;
        TeamType team = TeamType::None;
        BlastTeamType blastSide = BlastTeamType::None;
        int kills = 0;
        int deaths = 0;               // every death, to fighters and to zombies
        double stuckSeconds = 0;      // the longest stretch in one place
        float stuckX = 0, stuckY = 0; // where it began
    };

    GameModelType mode = GameModelType::None;
    uint64_t seed = 0;
    BotDifficulty difficulty = BotDifficulty::Normal;
    bool isWin = false;
    /// A team ("Blue", "Red"), a bomb side ("Loader", "Dismantler"), the best fighter's name in
    /// Single, or "none" when the match did not end.
    std::string winner = "none";
    /// GameManager's End* reasons, or "timeout".
    std::string endReason = "timeout";
    /// Game seconds from the start of play (the end of the start count-down) to the end.
    double duration = 0;
    /// What decides the match: the team kills (blue, red), the captures in CaptureFlag, the
    /// player's kills and the best other fighter's in Single.
    std::pair<int, int> score;
    std::vector<Fighter> fighters; // in participant order
    /// What the summary credited after the podium (MatchSession::PlayResults); zeros when the
    /// match never reached it.
    MatchRewards rewards;

    /// Fighters that stayed in one place longer than StuckDetector::StuckSeconds.
    int StuckFighters() const;
    /// One JSON object on one line.
    std::string ToJsonLine() const;
};

} // namespace Scrapfur
