/*
 * Finds a rectangle's centre in world space by shifting its local position from the pivot.
 */
#include "framework/core/rect_transform_extent.h"

#include "engine/object/rect_transform.h"

namespace VantaFramework::RectTransformExtent {

Engine::Vector3 ClearPivotOffset(const Engine::RectTransform* rect) {
    Engine::Vector2 size = rect->size();
    Engine::Vector2 pivot = rect->pivot();
    // A 200 by 100 rectangle with pivot (0, 0) shifts by (100, 50).
    Engine::Vector3 local =
        rect->localPosition() + Engine::Vector3{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    const Engine::Transform* parent = rect->parent();
    return parent ? parent->TransformPoint(local) : local;
}

} // namespace VantaFramework::RectTransformExtent
