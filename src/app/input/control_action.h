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
        BombDown, // plant or defuse held from now on
        BombUp,   // released: cancel a plant or defuse in progress
    };
    Kind kind = Kind::Move;
    float moveX = 0;

    bool operator==(const ControlAction&) const = default;
};

} // namespace Scrapfur
