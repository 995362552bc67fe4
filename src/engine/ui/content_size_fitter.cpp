#include "engine/ui/content_size_fitter.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/layout_element.h"

namespace Engine {

void ContentSizeFitter::Fit() {
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    Vector2 size = rect->size();
    Vector2 wanted = size;
    if (m_Horizontal == FitMode::PreferredSize) wanted.x = LayoutUtility::PreferredSize(rect, 0);
    if (m_Vertical == FitMode::PreferredSize) wanted.y = LayoutUtility::PreferredSize(rect, 1);
    // Setting an unchanged size would still mark the subtree for new world matrices.
    if (wanted.x != size.x || wanted.y != size.y) rect->SetSize(wanted);
}

} // namespace Engine
