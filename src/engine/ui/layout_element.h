#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Engine {

class RectTransform;

/// What a layout group or size fitter should make of its object: leave it out, or give it a
/// preferred size of its own (negative: not set).
class LayoutElement : public Component {
public:
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_IgnoreLayout = ignore; }
    float preferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float width) { m_PreferredWidth = width; }
    float preferredHeight() const { return m_PreferredHeight; }
    void SetPreferredHeight(float height) { m_PreferredHeight = height; }

private:
    bool m_IgnoreLayout = false;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
};

namespace LayoutUtility {

/// Axis 0 is the width, 1 the height.
float Along(Vector2 v, int axis);

/// The size a rectangle asks of the layouts along an axis: its LayoutElement's preferred size
/// where set, else what its layout group needs for its children, else its text's preferred size,
/// else its current size (an item that is none of these keeps the size it was given).
float PreferredSize(const RectTransform* rect, int axis);

/// Whether a layout group places this child (active, not ignored).
bool TakesPart(const RectTransform* child);

/// Lays out the rectangle's own layout group (or fits its size fitter) now, nested layouts
/// included, instead of waiting for the frame's LateUpdate: for code that reads sizes at once.
void ForceRebuild(RectTransform* rect);

} // namespace LayoutUtility

} // namespace Engine
