#pragma once

#include "engine/object/transform.h"

namespace Engine {

/// A transform for UI: a rectangle placed by anchors (fractions of the parent rectangle), a pivot
/// (fraction of its own size) and an anchored position (pivot offset from the anchor point).
/// Units are canvas pixels. Without a rectangle parent the anchor point is the parent's origin.
class RectTransform : public Transform {
public:
    RectTransform() { m_IsRect = true; }
    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    /// Size minus the span of the anchors; equal to the size when both anchors coincide.
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    /// Sets the size along both axes, keeping the anchors.
    void SetSize(Vector2 size);
    Vector2 size() const;
    /// The rectangle in local space: the pivot sits at the origin.
    Rect rect() const;
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    /// Keeps the anchored position in step when someone moves the local position directly.
    void SetLocalPositionKeepingAnchors(Vector3 p);

protected:
    void OnTransformParentChanged() override { Reapply(); }

private:
    Rect ParentRect() const;
    /// Recomputes the local position from the anchors, then does the same for child rectangles.
    void Reapply();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};
};

} // namespace Engine
