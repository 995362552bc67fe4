#pragma once

#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class RectTransform;

/// A value between a minimum and a maximum, shown by a fill rectangle (its anchors stretch to
/// the value) and a handle (anchored at the value). Pressing the track jumps the value to the
/// pointer, pressing the handle keeps the grip; dragging follows the pointer at once.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return m_Min; }
    float maxValue() const { return m_Max; }
    void SetRange(float minValue, float maxValue);
    /// Rounds the value to integers.
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction direction);

    float value() const { return m_Value; }
    /// Clamped (and rounded with whole numbers); calls the listeners when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);
    UIEvent<float>& onValueChanged() { return m_OnValueChanged; }

    RectTransform* fillRect() const { return m_FillRect.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    /// Sets the value from a pointer position over the track.
    void FollowPointer(Vector2 screen);
    /// The rectangle the pointer moves over: the handle's parent, else the fill's, else ours.
    RectTransform* Track() const;
    int Axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Vector2 m_GripOffset; // handle centre to the pointer, in the track's space, while gripping
    UIEvent<float> m_OnValueChanged;
};

} // namespace Engine
