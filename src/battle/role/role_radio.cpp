/*
 * Plays a random command sound for the player in a running PVP_Team match, and draws a new random
 * wait after each one.
 */
#include "battle/core/match_access.h"
#include "battle/role/role.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

namespace {
constexpr int kCommandCount = 12;
} // namespace

void Role::PlayCommandAudio() {
    if (!isPlayer || MatchAccess::Statue() != GameStatue::Running || GameData::gameTemeType != GameTemeType::PVP_Team) {
        return;
    }
    const float now = Engine::Time::time();
    if (lastPlayCommond >= now - commondInterval) return;
    lastPlayCommond = now;
    commondInterval = Engine::Random::Range(commondIntervalRange.x, commondIntervalRange.y);
    // The whole-number Range leaves out its upper bound, so 1 and 13 give sfx_command1 to
    // sfx_command12.
    VantaFramework::Korvo::Audio()->PlayAudio("Command/sfx_command" +
                                              std::to_string(Engine::Random::Range(1, kCommandCount + 1)));
}

} // namespace Scrapfur
