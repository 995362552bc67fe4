#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. A negative determinant mirrors
/// (a skeleton on an object turned 180° about the vertical axis).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Translate · rotate (degrees, counter-clockwise) · scale.
    static Affine2D FromPose(Vector2 position, float rotationDegrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This map after `o`: (this * o).Apply(p) == Apply(o.Apply(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 translation() const { return {tx, ty}; }
    /// Angle of the mapped x axis, degrees.
    float rotation() const;
    float determinant() const { return a * d - b * c; }
};

} // namespace Engine
