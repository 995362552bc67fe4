#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Engine {

class RectTransform;

/// The root of a UI tree, covering the whole screen. Its scaler keeps the layout of a
/// reference resolution on any screen: the scale factor is the screen-to-reference ratio of the
/// width, of the height, or a blend of the two (geometric, by `matchWidthOrHeight`), and the
/// canvas rectangle is the screen size divided by that factor. World coordinates below a canvas
/// are screen pixels; the canvas ignores its parent's placement but not a rotation.
/// Canvases draw by sorting order, then their trees depth-first in sibling order.
class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1280, 720};

    /// Higher draws later (on top) and is hit first by pointers.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 follows the width, 1 the height, values between blend them.
    float matchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);
    /// Screen pixels per canvas unit.
    float scaleFactor() const { return m_ScaleFactor; }

    /// The scale factor for a screen size (the scaler's formula).
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

    /// Lays the canvas out for the current screen size; called when the screen changes.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_SortingOrder = 0;
    Vector2 m_ReferenceResolution = kReferenceResolution;
    float m_Match = 1.0f;
    float m_ScaleFactor = 1.0f;
};

/// The canvas a UI object is drawn on: the nearest Canvas on it or an ancestor.
Canvas* CanvasOf(const GameObject* object);

} // namespace Engine
