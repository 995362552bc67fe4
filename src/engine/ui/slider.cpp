/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Value, range
 * and rounding changes go through Set, which clamps, refreshes the anchors and then notifies.
 * Pointer input takes the opposite route: a screen position becomes a fraction of the track, then
 * a value, and ends in the same Set. A press must come before drags, since it decides the grip
 * offset they subtract.
 */
#include "engine/ui/slider.h"

#include "engine/object/game_object.h"

#include <cmath>

namespace Engine {

namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

Vector2 With(Vector2 v, int axis, float value) {
    if (axis == 0) v.x = value;
    else v.y = value;
    return v;
}

Vector2 LocalPoint(const RectTransform& rect, Vector2 screen) {
    return rect.InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

} // namespace

void Slider::SetRange(float minValue, float maxValue) {
    m_Min = minValue;
    m_Max = maxValue;
    // The old value is clamped again: 0.8 under a new range of 2 to 5 becomes 2, and listeners
    // hear of it.
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The limits are sorted first, so a range given as 10 to 0 still clamps properly.
    value = Mathf::Clamp(value, std::min(m_Min, m_Max), std::max(m_Min, m_Max));
    return m_WholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below. With a range of 10 to 0, a value of 7.5 gives 0.25.
    if (Mathf::Approximately(m_Min, m_Max)) return 0;
    return Mathf::Clamp01((m_Value - m_Min) / (m_Max - m_Min));
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(m_Min, m_Max, normalized)); }

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    bool changed = clamped != m_Value;
    m_Value = clamped;
    // Runs even when the value is unchanged, because a new range moves the anchors too. Listeners
    // come last and so see the updated visuals.
    UpdateVisuals();
    if (changed && notify) m_OnValueChanged.Invoke(m_Value);
}

void Slider::UpdateVisuals() {
    int axis = Axis();
    float v = normalizedValue();
    if (RectTransform* fill = m_FillRect.get()) {
        // Only the sliding axis changes; the cross-axis anchors are kept. At 0.3 the fill spans 0
        // to 0.3, or 0.7 to 1 when reversed.
        Vector2 min = With(fill->anchorMin(), axis, Reversed() ? 1 - v : 0);
        Vector2 max = With(fill->anchorMax(), axis, Reversed() ? 1 : v);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_HandleRect.get()) {
        float at = Reversed() ? 1 - v : v;
        handle->SetAnchors(With(handle->anchorMin(), axis, at), With(handle->anchorMax(), axis, at));
    }
}

RectTransform* Slider::Track() const {
    if (RectTransform* handle = m_HandleRect.get()) {
        if (auto* parent = dynamic_cast<RectTransform*>(handle->parent())) return parent;
    }
    if (RectTransform* fill = m_FillRect.get()) {
        if (auto* parent = dynamic_cast<RectTransform*>(fill->parent())) return parent;
    }
    return gameObject()->rectTransform();
}

void Slider::FollowPointer(Vector2 screen) {
    RectTransform* track = Track();
    if (!track) return;
    int axis = Axis();
    Rect r = track->rect();
    float length = Along(r.size(), axis);
    if (length <= 0) return;
    Vector2 local = LocalPoint(*track, screen) - m_GripOffset;
    // With a track starting at -100 and 200 long, a local position of 50 gives 0.75; positions
    // past the ends stop at 0 or 1.
    float t = Mathf::Clamp01((Along(local, axis) - Along({r.xMin(), r.yMin()}, axis)) / length);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Clears the grip of an earlier press, so a press on the track uses the pointer position
    // itself.
    m_GripOffset = {};
    RectTransform* handle = m_HandleRect.get();
    RectTransform* track = Track();
    if (handle && track && handle->rect().Contains(LocalPoint(*handle, event.position))) {
        Vector3 centre = handle->TransformPoint(handle->rect().center());
        // Gripping 5 units right of the handle's centre stores 5, which FollowPointer subtracts,
        // so the value doesn't jump when the drag begins.
        m_GripOffset = LocalPoint(*track, event.position) - LocalPoint(*track, centre.xy());
    } else {
        FollowPointer(event.position);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

} // namespace Engine
