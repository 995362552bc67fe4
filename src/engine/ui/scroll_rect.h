#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class RectTransform;

/// A scroll view: dragging moves `content` inside `viewport` (this object's rectangle unless
/// set; give the viewport a RectMask2D to clip). On release the content keeps moving with the
/// drag's velocity, slowing down, and an elastic view springs back when pulled past an end.
/// The content must be a child of the viewport, unrotated and unscaled relative to it. Motion
/// runs in LateUpdate on real time, so it scrolls while the game is paused.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return m_Content.get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    /// Seconds the elastic spring takes to bring the content back.
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    /// Fraction of the velocity kept after one second.
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    /// Canvas units per second.
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    bool isDragging() const { return m_Dragging; }

    /// 0 shows the left (bottom) end, 1 the right (top) end, per axis.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    /// Called with the normalised position whenever the content moves.
    UIEvent<Vector2>& onValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    /// The view's and the content's bounds in the viewport's space; a content smaller than the
    /// view counts as the view's size, placed by its pivot.
    bool ComputeBounds(Bounds& view, Bounds& content) const;
    /// How far the content must move back to stay within the view after moving by `delta`.
    Vector2 Offset(Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentPosition(Vector2 anchored);
    Vector2 LocalPointer(Vector2 screen) const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStart; // viewport space
    Vector2 m_ContentStart; // anchored position when the drag began
    Vector2 m_PreviousPosition;
    UIEvent<Vector2> m_OnValueChanged;
};

} // namespace Engine
