#pragma once

#include "engine/core/math.h"

namespace Scrapfur {

class Unit;

/// The blast of a grenade or a rocket at `position`: the sound, the fire effect, and for every
/// unit with a body on `layerMask` within the blast radius that is neither the owner nor his ally,
/// a push away from the blast and 180..300 damage credited to the owner (null: no attacker).
/// Crates are not hurt.
void Explode(Engine::Vector3 position, int layerMask, Unit* owner);

} // namespace Scrapfur
