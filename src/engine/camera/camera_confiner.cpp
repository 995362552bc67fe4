/*
 * Clamps a view centre, x and y separately, to the axis-aligned world box around a polygon, worked
 * out afresh on each call so that a moved shape counts at once.
 */
#include "engine/camera/camera_confiner.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// With lo 0, hi 20 and half 5 the centre may range from 5 to 15, so 2 becomes 5. With half 12 the
// view is wider than the box and the centre becomes 10.
float ConfineAxis(float centre, float half, float lo, float hi) {
    if (hi - lo <= 2.0f * half) return (lo + hi) * 0.5f;
    return Mathf::Clamp(centre, lo + half, hi - half);
}

} // namespace

void CameraConfiner::SetBoundingShape(PolygonCollider2D* shape) { m_BoundingShape = shape; }

Rect CameraConfiner::WorldBounds() const {
    PolygonCollider2D* shape = m_BoundingShape.get();
    if (!shape || shape->points().empty()) return {};
    Transform* t = shape->transform();
    float inf = std::numeric_limits<float>::infinity();
    float xMin = inf, yMin = inf, xMax = -inf, yMax = -inf;
    Vector2 offset = shape->offset();
    for (Vector2 p : shape->points()) {
        // The offset is added in local space, so the transform acts on it too.
        Vector3 w = t->TransformPoint(Vector3(p.x + offset.x, p.y + offset.y, 0));
        xMin = std::min(xMin, w.x);
        yMin = std::min(yMin, w.y);
        xMax = std::max(xMax, w.x);
        yMax = std::max(yMax, w.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

Vector2 CameraConfiner::Confine(Vector2 centre, Vector2 halfExtents) const {
    // Without a shape WorldBounds gives a zero rect, which would pull the centre to the origin.
    if (!m_BoundingShape) return centre;
    Rect b = WorldBounds();
    return {ConfineAxis(centre.x, halfExtents.x, b.xMin(), b.xMax()),
            ConfineAxis(centre.y, halfExtents.y, b.yMin(), b.yMax())};
}

} // namespace Engine
