#pragma once

#include "engine/core/math.h"

namespace Engine {

class Transform;

/// Where a transform's local x-y plane lands in the world plane (depth dropped): a 2D affine map,
/// world = origin + xAxis·x + yAxis·y. Keeps rotation about z, scale and the mirroring of a 180°
/// turn about the vertical axis.
struct Pose2D {
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    static Pose2D Of(const Transform& transform);
    bool IsFinite() const;
    /// Radians; the direction of the local y axis, so a mirror (turned 180° about the vertical
    /// axis) keeps the angle and shows as a negative x scale instead.
    float Angle() const;
    /// A local point in the world plane.
    Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
};

} // namespace Engine
