#pragma once

namespace Scrapfur {

/// One step of the player's controls, as the on-screen controls would produce it.
struct ControlAction {
    enum class Kind {
        Move,     // moveX is −1, 0 or 1
        FireDown, // fire held from now on
        FireUp,
        Jump,
        Grenade,
        Reload,
        BombDown,       // plant or defuse held from now on
        BombUp,         // released: cancel a plant or defuse in progress
        ScoreboardDown, // the scoreboard shows while held
        ScoreboardUp,
        Aim, // a controller's right stick points along (aimX, aimY), y up
    };
    Kind kind = Kind::Move;
    float moveX = 0;
    float aimX = 0;
    float aimY = 0;

    bool operator==(const ControlAction&) const = default;
};

} // namespace Scrapfur
