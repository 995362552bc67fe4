/*
 * Works out how a collider sits relative to its body, as a translation, a rotation and two scales,
 * so that its geometry can be placed in body coordinates. Two such frames can be compared within a
 * small tolerance.
 */
#include "engine/physics/shape_frame.h"

#include <cmath>

namespace Engine {
namespace {

Vector2 Rotate(Vector2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f; }

} // namespace

ShapeFrame ShapeFrame::Between(const Pose2D& collider, const b2Transform& body) {
    // Into the body frame: rotate by -angle about the body origin.
    float c = body.q.c, s = -body.q.s;
    Pose2D local{Rotate(collider.origin - FromB2(body.p), c, s), Rotate(collider.xAxis, c, s),
                 Rotate(collider.yAxis, c, s)};
    float angle = local.Angle();
    ShapeFrame f;
    f.translation = local.origin;
    f.cos = std::cos(angle);
    f.sin = std::sin(angle);
    // A negative determinant means the axes are mirrored, which scaleX carries as its sign: axes
    // (-2, 0) and (0, 1) give -2, so scaleX is -2 and scaleY 1.
    float det = local.xAxis.x * local.yAxis.y - local.xAxis.y * local.yAxis.x;
    f.scaleX = (det < 0 ? -1.0f : 1.0f) * local.xAxis.magnitude();
    f.scaleY = local.yAxis.magnitude();
    return f;
}

bool ShapeFrame::NearlyEquals(const ShapeFrame& o) const {
    return Near(translation.x, o.translation.x) && Near(translation.y, o.translation.y) && Near(cos, o.cos) &&
           Near(sin, o.sin) && Near(scaleX, o.scaleX) && Near(scaleY, o.scaleY);
}

} // namespace Engine
