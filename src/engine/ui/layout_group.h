#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/ui/text_layout.h"

#include <vector>

namespace Engine {

class RectTransform;

/// Space kept free inside a layout group's rectangle, canvas pixels.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

/// Places the active children of its rectangle (those not ignored by a LayoutElement). A placed
/// child is anchored at the group's top-left corner, keeping its pivot. Lays out when enabled and
/// every LateUpdate; a ContentSizeFitter on the same object is fitted first, and children that
/// carry layouts of their own are laid out right after they are placed.
class LayoutGroup : public Component {
public:
    const RectOffset& padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { m_Padding = padding; }
    /// Where the children sit when they take less room than there is.
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_ChildAlignment = alignment; }

    /// Lays out now.
    void SetLayout();
    /// What the children need along an axis (0 width, 1 height), padding included.
    virtual float PreferredSize(int axis) const = 0;

    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

protected:
    /// Places the children in the rectangle as it is now.
    virtual void PlaceChildren() = 0;
    std::vector<RectTransform*> LayoutChildren() const;
    /// The share of the free room left before the children, along an axis: 0, 0.5 or 1.
    float AlignmentFraction(int axis) const;
    /// Places a child with its top-left corner at `corner` (from the group's top-left, y down).
    void Place(RectTransform* child, Vector2 corner, Vector2 size) const;
    float PaddingAlong(int axis) const {
        return axis == 0 ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
    }

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
};

/// A row (horizontal) or a column (vertical, top to bottom) with `spacing` between children.
/// With child control on an axis a child takes its preferred size there (see
/// LayoutUtility::PreferredSize), otherwise it keeps its own; force expand (with control) makes
/// the children share the room left along the row and fill it across.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    bool childControlWidth() const { return m_Control[0]; }
    bool childControlHeight() const { return m_Control[1]; }
    void SetChildControl(bool width, bool height) {
        m_Control[0] = width;
        m_Control[1] = height;
    }
    bool childForceExpandWidth() const { return m_Expand[0]; }
    bool childForceExpandHeight() const { return m_Expand[1]; }
    void SetChildForceExpand(bool width, bool height) {
        m_Expand[0] = width;
        m_Expand[1] = height;
    }

    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : m_MainAxis(mainAxis) {}
    void PlaceChildren() override;

private:
    float ChildSize(const RectTransform* child, int axis) const;

    int m_MainAxis;
    float m_Spacing = 0;
    bool m_Control[2] = {false, false};
    bool m_Expand[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace Engine
