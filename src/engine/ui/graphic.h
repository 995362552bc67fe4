#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/tween/alpha_target.h"
#include "engine/tween/color_target.h"

namespace Engine {

class RectTransform;
class UIPainter;

/// Anything the UI draws: a coloured rectangle on a RectTransform that pointers can hit.
/// An invisible graphic (alpha 0) is still hit while `raycastTarget` is on: touch areas are
/// transparent images.
class Graphic : public Component, public AlphaTarget, public ColorTarget {
public:
    Color color() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    float alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = alpha; }

    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// Multiplied into the colour when drawn; buttons and toggles tint their graphic with it so
    /// that the colour stays the panel's.
    Color transitionTint() const { return m_TransitionTint; }
    void SetTransitionTint(Color tint) { m_TransitionTint = tint; }

    RectTransform* rectTransform() const;
    /// Whether a point in screen pixels falls inside the rectangle (masks not considered).
    bool ContainsScreenPoint(Vector2 screen) const;

    /// Draws the graphic with the opacity of the canvas groups above it.
    virtual void Paint(UIPainter& painter, float groupAlpha) const = 0;

protected:
    /// The colour to draw with: colour × tint, alpha × group alpha.
    Color DrawColor(float groupAlpha) const;

private:
    Color m_Color = Color::white();
    Color m_TransitionTint = Color::white();
    bool m_RaycastTarget = true;
};

} // namespace Engine
