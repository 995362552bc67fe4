#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace Engine {

/// Splits a simple polygon (either winding, no self-crossings) into convex pieces of at most
/// `maxPoints` points each: ear clipping, then merging neighbouring pieces while they stay
/// convex. Returns no pieces for fewer than three points; a self-crossing outline yields the
/// pieces found before clipping got stuck.
/// True when no two edges of the closed outline cross or touch, other than neighbours at their
/// shared point.
bool IsSimplePolygon(std::span<const Vector2> points);

std::vector<std::vector<Vector2>> DecomposePolygon(std::span<const Vector2> points, size_t maxPoints);

} // namespace Engine
