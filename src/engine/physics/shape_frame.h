#pragma once

#include "engine/core/math.h"
#include "engine/object/pose2d.h"

#include <box2d/b2_math.h>

namespace Engine {

/// Maps a collider's local geometry into the frame of the body it is attached to:
/// scale (a negative scaleX mirrors), then rotate, then translate.
struct ShapeFrame {
    Vector2 translation;
    float cos = 1, sin = 0;
    float scaleX = 1, scaleY = 1;

    /// The collider pose seen from a body at `body`.
    static ShapeFrame Between(const Pose2D& collider, const b2Transform& body);

    /// A local point (before scale) in the body frame.
    Vector2 Apply(Vector2 local) const { return Place({local.x * scaleX, local.y * scaleY}); }
    /// A point already scaled, rotated and moved into the body frame.
    Vector2 Place(Vector2 scaled) const {
        return {translation.x + cos * scaled.x - sin * scaled.y, translation.y + sin * scaled.x + cos * scaled.y};
    }
    float MaxScale() const { return std::max(std::fabs(scaleX), std::fabs(scaleY)); }
    bool NearlyEquals(const ShapeFrame& o) const;
};

inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

} // namespace Engine
