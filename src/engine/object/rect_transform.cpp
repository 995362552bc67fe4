/*
 * Places a UI rectangle from anchors, pivot, anchored position and size delta. The setters store
 * their value and end in Reapply, which derives the local position and passes the change down to
 * child rectangles. The size is never stored: rect() and size() work it out on each call from the
 * parent's rectangle, and so on up the chain.
 */
#include "engine/object/rect_transform.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::size() const {
    Rect pr = ParentRect();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is 400 -
    // 20 = 380.
    return {pr.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
            pr.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-m_Pivot.x * s.x, -m_Pivot.y * s.y, s.x, s.y};
}

void RectTransform::Reapply() {
    Rect pr = ParentRect();
    // The anchor reference point: where the pivot lands inside the anchor span.
    float ax = pr.x + pr.width * (m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x);
    float ay = pr.y + pr.height * (m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y);
    // Written straight to the field: SetLocalPosition would lead back here through
    // SetLocalPositionKeepingAnchors without end.
    m_LocalPosition.x = ax + m_AnchoredPosition.x;
    m_LocalPosition.y = ay + m_AnchoredPosition.y;
    MarkDirty();
    for (Transform* c : children()) {
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Reapply();
    }
}

void RectTransform::SetLocalPositionKeepingAnchors(Vector3 p) {
    Vector3 before = m_LocalPosition;
    // Shifting the anchored position by the same difference makes Reapply arrive at p. Anchors do
    // not govern z, so it is set directly.
    m_AnchoredPosition += Vector2{p.x - before.x, p.y - before.y};
    m_LocalPosition.z = p.z;
    Reapply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    m_AnchorMin = v;
    Reapply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    m_AnchorMax = v;
    Reapply();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Reapply();
}
void RectTransform::SetPivot(Vector2 v) {
    m_Pivot = v;
    Reapply();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    m_AnchoredPosition = v;
    Reapply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    m_SizeDelta = v;
    Reapply();
}

void RectTransform::SetSize(Vector2 s) {
    Rect pr = ParentRect();
    m_SizeDelta = {s.x - pr.width * (m_AnchorMax.x - m_AnchorMin.x), s.y - pr.height * (m_AnchorMax.y - m_AnchorMin.y)};
    Reapply();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

} // namespace Engine
