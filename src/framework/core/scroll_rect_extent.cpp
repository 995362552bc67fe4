/*
 * Works out the scroll position that centres a target, by measuring the gap between two rectangle
 * centres and expressing it as a share of the scrollable distance.
 */
#include "framework/core/scroll_rect_extent.h"

#include "engine/object/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/rect_transform_extent.h"

namespace VantaFramework::ScrollRectExtent {

Engine::Vector2 CenterPoint(const Engine::ScrollRect* scrollRect, const Engine::RectTransform* target) {
    Engine::Vector2 current = scrollRect->normalizedPosition();
    const Engine::RectTransform* viewport = scrollRect->viewport();
    const Engine::RectTransform* content = scrollRect->content();
    if (!viewport || !content || !target) return current;
    // Both centres are brought into this one space so that they can be subtracted.
    const Engine::Transform* space = scrollRect->transform();
    Engine::Vector2 viewCentre = space->InverseTransformPoint(RectTransformExtent::ClearPivotOffset(viewport)).xy();
    Engine::Vector2 targetCentre = space->InverseTransformPoint(RectTransformExtent::ClearPivotOffset(target)).xy();
    Engine::Vector2 d = viewCentre - targetCentre;
    Engine::Vector2 hidden = content->size() - viewport->size();
    Engine::Vector2 result = current;
    // With current 0.25, a target 50 right of centre (d.x = -50) and 200 hidden, the result is
    // 0.5. The guard also prevents division by zero.
    if (hidden.x > 0) result.x = Engine::Mathf::Clamp01(current.x - d.x / hidden.x);
    if (hidden.y > 0) result.y = Engine::Mathf::Clamp01(current.y - d.y / hidden.y);
    return result;
}

} // namespace VantaFramework::ScrollRectExtent
