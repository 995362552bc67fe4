/*
 * Gives UI graphics their hit test and their final draw colour.
 */
#include "engine/ui/graphic.h"

#include "engine/object/game_object.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    RectTransform* rect = rectTransform();
    if (!rect) return false;
    // Testing in local space keeps hits exact on rotated or scaled rectangles; screen pixels serve
    // as world coordinates here.
    Vector3 local = rect->InverseTransformPoint({screen.x, screen.y, 0});
    return rect->rect().Contains(local.xy());
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color color = m_Color * m_TransitionTint;
    color.a *= groupAlpha;
    return color;
}

} // namespace Engine
