#pragma once

#include "engine/object/object.h"

namespace Scrapfur {

class Role;

/// Kills and deaths of one fighter. The owner is a weak reference: it reads empty once the
/// fighter is gone (the match scene was left).
struct Score {
    Engine::Ref<Role> owner;
    int kill = 0; // kills made (fighters, and zombies in zombie survival)
    int dead = 0; // deaths suffered
};

/// End-of-match figures sent with the final analytics event.
struct EndScore {
    int endScore_time = 0;    // match duration in whole seconds
    int endScore_killnum = 0; // the player's kills
    int endScore_dienum = 0;  // the player's deaths
    int endScore_mvp = 0;     // 1 when the player is the match's best fighter
};

} // namespace Scrapfur
