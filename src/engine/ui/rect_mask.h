#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Engine {

class GameObject;

/// Clips its subtree to its rectangle, for drawing and for pointers: the viewport of a scroll
/// view. Clipping is by the axis-aligned screen rectangle (no rotated masks).
class RectMask2D : public Component {
public:
    /// The clip rectangle in screen pixels.
    Rect ScreenRect() const;
};

/// A RectMask2D that belongs to a graphic on the same object, which it may leave undrawn.
class Mask : public RectMask2D {
public:
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

private:
    bool m_ShowMaskGraphic = true;
};

/// The enabled mask on the object itself, if any.
const RectMask2D* MaskOn(const GameObject* object);

} // namespace Engine
