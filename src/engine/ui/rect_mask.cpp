/*
 * Finds the screen area a mask clips to, and the mask in force on an object.
 */
#include "engine/ui/rect_mask.h"

#include "engine/object/game_object.h"

#include <algorithm>

namespace Engine {

Rect RectMask2D::ScreenRect() const {
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return {};
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The box around all four corners also covers rotated rectangles: a square of side 10 turned
    // by 45 degrees clips to about 14.1 by 14.1.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

const RectMask2D* MaskOn(const GameObject* object) {
    const RectMask2D* mask = object->GetComponent<RectMask2D>();
    return mask && mask->enabled() ? mask : nullptr;
}

} // namespace Engine
