#pragma once

#include "engine/core/math.h"

#include <box2d/b2_fixture.h>

namespace Engine {

class Collider2D;

/// The collider a Box2D fixture belongs to (every fixture we create carries it).
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

struct NearestPoint {
    Vector2 point;
    float distance = 0;  // 0 when `from` is inside (the point is then `from` itself)
};

/// The point of a fixture's surface nearest to `from`.
NearestPoint NearestPointOn(const b2Fixture& fixture, Vector2 from);

} // namespace Engine
