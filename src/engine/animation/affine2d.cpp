/*
 * Builds a pose matrix by scaling the columns of a rotation: 90 degrees with scale (2, 3) sends x
 * to (0, 2) and y to (-3, 0).
 */
#include "engine/animation/affine2d.h"

#include <cmath>

namespace Engine {

Affine2D Affine2D::FromPose(Vector2 position, float rotationDegrees, Vector2 scale) {
    const float r = rotationDegrees * Mathf::Deg2Rad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

float Affine2D::rotation() const { return std::atan2(b, a) * Mathf::Rad2Deg; }

} // namespace Engine
