#pragma once

#include "engine/core/math.h"

namespace Scrapfur {

class Unit;

/// Everything in the arena that can be hurt: fighters, zombies and crates.
class IHurt {
public:
    virtual ~IHurt() = default;
    /// `value` damage dealt by `kill` (null when no unit dealt it) at the world point `hitPoint`.
    virtual void GetDamage(float value, Unit* kill, Engine::Vector3 hitPoint) = 0;
};

} // namespace Scrapfur
