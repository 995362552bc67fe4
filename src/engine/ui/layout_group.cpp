/*
 * Runs layout from parent to child and implements the row and column groups. SetLayout fits the
 * object's own size, has the subclass place the children, then lets each child lay out its own
 * content. The subclasses work in coordinates measured from the top-left with y down, and Place
 * converts these to anchored positions.
 */
#include "engine/ui/layout_group.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"

#include <algorithm>

namespace Engine {

using LayoutUtility::Along;

void LayoutGroup::SetLayout() {
    if (!gameObject()->rectTransform()) return;
    // Fitting comes first because PlaceChildren reads the rectangle's size; nested layouts come
    // last because placing may resize the children.
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
    PlaceChildren();
    for (RectTransform* child : LayoutChildren()) LayoutUtility::ForceRebuild(child);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        // Direct children only, in hierarchy order; those without a RectTransform are skipped.
        auto* rect = dynamic_cast<RectTransform*>(t);
        if (rect && LayoutUtility::TakesPart(rect)) out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignmentFraction(int axis) const {
    // Reads the enum as a 3 x 3 table row by row, so its order matters: value 5 is column 2, row
    // 1, giving 1 across and 0.5 down.
    int column = static_cast<int>(m_ChildAlignment) % 3; // left, centre, right
    int row = static_cast<int>(m_ChildAlignment) / 3;    // upper, middle, lower
    return 0.5f * static_cast<float>(axis == 0 ? column : row);
}

void LayoutGroup::Place(RectTransform* child, Vector2 corner, Vector2 size) const {
    const Vector2 topLeft{0, 1};
    Vector2 pivot = child->pivot();
    // The position is that of the pivot, with y up. Corner (10, 20), size (100, 50) and a centred
    // pivot give (60, -45).
    Vector2 position{corner.x + pivot.x * size.x, -(corner.y + (1 - pivot.y) * size.y)};
    // Unchanged values are left alone: each set re-places the child's whole subtree.
    if (child->anchorMin() != topLeft || child->anchorMax() != topLeft) child->SetAnchors(topLeft, topLeft);
    if (child->sizeDelta() != size) child->SetSizeDelta(size);
    if (child->anchoredPosition() != position) child->SetAnchoredPosition(position);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, int axis) const {
    return m_Control[axis] ? LayoutUtility::PreferredSize(child, axis) : Along(child->size(), axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    std::vector<RectTransform*> children = LayoutChildren();
    float total = 0;
    for (const RectTransform* child : children) {
        float size = ChildSize(child, axis);
        // Sizes add up along the row, while across it the largest child decides.
        total = axis == m_MainAxis ? total + size : std::max(total, size);
    }
    if (axis == m_MainAxis && children.size() > 1) total += m_Spacing * static_cast<float>(children.size() - 1);
    return total + PaddingAlong(axis);
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren() {
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int main = m_MainAxis;
    const int cross = 1 - main;
    const Vector2 room = gameObject()->rectTransform()->size();
    const float roomMain = Along(room, main) - PaddingAlong(main);
    const float roomCross = Along(room, cross) - PaddingAlong(cross);

    std::vector<float> sizes;
    float used = m_Spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(child, main));
        used += sizes.back();
    }
    float start = 0;
    if (m_Control[main] && m_Expand[main] && used < roomMain) {
        // Children of 50 and 100 with a gap of 10 use 160; in a room of 220 each gains 30,
        // becoming 80 and 130.
        float extra = (roomMain - used) / static_cast<float>(children.size());
        for (float& s : sizes) s += extra;
    } else {
        // Unexpanded, the same row when centred starts at 30. If the children need more than the
        // room this turns negative, so a centred row overflows equally at both ends.
        start = (roomMain - used) * AlignmentFraction(main);
    }

    const Vector2 origin{padding().left, padding().top};
    float along = start;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        // Filling across needs both control and expand; the offset is then 0 whatever the
        // alignment.
        float across = m_Control[cross] && m_Expand[cross] ? roomCross : ChildSize(child, cross);
        float offset = (roomCross - across) * AlignmentFraction(cross);
        Vector2 corner = main == 0 ? Vector2{along, offset} : Vector2{offset, along};
        Vector2 size = main == 0 ? Vector2{sizes[i], across} : Vector2{across, sizes[i]};
        Place(child, origin + corner, size);
        along += sizes[i] + m_Spacing;
    }
}

} // namespace Engine
