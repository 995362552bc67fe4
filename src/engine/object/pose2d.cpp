/*
 * Samples a transform at its origin and the tips of its unit x and y axes, so rotation, scale and
 * parents are already folded into the resulting 2D map.
 */
#include "engine/object/pose2d.h"

#include "engine/object/transform.h"

#include <cmath>

namespace Engine {
namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

Pose2D Pose2D::Of(const Transform& transform) {
    Vector3 o = transform.TransformPoint({0, 0, 0});
    Vector3 x = transform.TransformPoint({1, 0, 0});
    Vector3 y = transform.TransformPoint({0, 1, 0});
    return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

bool Pose2D::IsFinite() const { return Finite(origin) && Finite(xAxis) && Finite(yAxis); }

float Pose2D::Angle() const {
    // Axis (-1, 0), a quarter turn, gives atan2(1, 0) = π/2; a collapsed y axis falls back to x.
    if (yAxis.sqrMagnitude() > 1e-12f) return std::atan2(-yAxis.x, yAxis.y);
    return std::atan2(xAxis.y, xAxis.x);
}

} // namespace Engine
