/*
 * Moves a content rectangle inside a viewport by dragging, inertia and an elastic pull back, and
 * reports each change. A press stops the motion; a drag then places the content from the positions
 * saved at its start, while LateUpdate samples the speed. After release, LateUpdate lets the
 * content coast or springs it back. Offset is shared by these steps: it tells how far a planned
 * move must be corrected for the content to cover the view again.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/object/game_object.h"

#include <cmath>

namespace Engine {

namespace {

// Offsets below this are rounding noise, not a view pulled past its end.
constexpr float kSettled = 0.001f;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

/// How far a pull of `overStretch` actually moves the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // The result keeps the sign of the pull and stays below the view size: a pull of 100 in a view
    // of 100 moves about 35.5.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretch);
}

} // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* viewport = m_Viewport.get()) return viewport;
    return gameObject()->rectTransform();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
    RectTransform* viewRect = viewport();
    RectTransform* contentRect = m_Content.get();
    if (!viewRect || !contentRect) return false;
    Rect r = viewRect->rect();
    view = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    Vector3 corners[4];
    contentRect->GetWorldCorners(corners);
    // All bounds are in the viewport's local space, so content and view compare directly even when
    // the canvas is scaled.
    content.min = content.max = viewRect->InverseTransformPoint(corners[0]).xy();
    for (const Vector3& corner : corners) {
        Vector2 p = viewRect->InverseTransformPoint(corner).xy();
        content.min = {std::min(content.min.x, p.x), std::min(content.min.y, p.y)};
        content.max = {std::max(content.max.x, p.x), std::max(content.max.y, p.y)};
    }
    Vector2 pivot = contentRect->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as if it filled it, with the spare room split
        // by its pivot. Content of 60 in a view of 100 with pivot 0 gets all 40 added at its high
        // end, so it rests against the low edge.
        float excess = At(view.size(), axis) - At(content.size(), axis);
        if (excess <= 0) continue;
        float centre = (At(content.min, axis) + At(content.max, axis)) * 0.5f - excess * (At(pivot, axis) - 0.5f);
        float half = At(view.size(), axis) * 0.5f;
        At(content.min, axis) = centre - half;
        At(content.max, axis) = centre + half;
    }
    return true;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    Bounds view, content;
    if (m_MovementType == MovementType::Unrestricted || !ComputeBounds(view, content)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? m_Horizontal : m_Vertical)) continue;
        float min = At(content.min, axis) + At(delta, axis);
        float max = At(content.max, axis) + At(delta, axis);
        // A gap at the low edge is closed first. With the view at 0 to 100 and content at 0 to
        // 300, a move of +20 leaves a gap of 20, so the offset is -20.
        if (min > At(view.min, axis) + kSettled) {
            At(offset, axis) = At(view.min, axis) - min;
        } else if (max < At(view.max, axis) - kSettled) {
            At(offset, axis) = At(view.max, axis) - max;
        }
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view, content;
    if (!ComputeBounds(view, content)) return 0;
    float hidden = At(content.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= kSettled) return At(view.min, axis) > At(content.min, axis) + kSettled ? 1.0f : 0.0f;
    // 0 means the low edges meet, 1 the high edges. With 200 hidden and the content starting 50
    // below the view's low edge, this is 0.25.
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Bounds view, content;
    if (!ComputeBounds(view, content)) return;
    float hidden = At(content.size(), axis) - At(view.size(), axis);
    // The distance from the current low edge to the wanted one. With the view at 0, 200 hidden and
    // the content at -50, a value of 0.5 wants -100, so the content moves by -50. Values outside 0
    // to 1 are not clamped.
    float delta = At(view.min, axis) - value * hidden - At(content.min, axis);
    // Stops coasting even when the content is already in place, or it would drift away again.
    At(m_Velocity, axis) = 0;
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 position = m_Content->anchoredPosition();
    At(position, axis) += delta;
    m_Content->SetAnchoredPosition(position);
    m_OnValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* content = m_Content.get();
    Vector2 current = content->anchoredPosition();
    // A locked axis keeps its position whatever the caller computed, and listeners hear only of
    // real moves.
    if (!m_Horizontal) anchored.x = current.x;
    if (!m_Vertical) anchored.y = current.y;
    if (anchored == current) return;
    content->SetAnchoredPosition(anchored);
    m_OnValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::LocalPointer(Vector2 screen) const {
    // Measured against the viewport, because the content moves with the drag and would disturb its
    // own measurement.
    return viewport()->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_Velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!m_Content || !viewport()) return;
    m_PointerStart = LocalPointer(event.position);
    m_ContentStart = m_Content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!m_Dragging || !m_Content) return;
    // Computed from the start of the drag, not the last event, so errors do not add up and the
    // content stays under the pointer.
    Vector2 position = m_ContentStart + (LocalPointer(event.position) - m_PointerStart);
    // Offset expects a move from where the content is now, so the current position is subtracted.
    Vector2 offset = Offset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        Bounds view, content;
        ComputeBounds(view, content);
        for (int axis = 0; axis < 2; ++axis) {
            // The correction has removed the whole overshoot; this gives a damped part back.
            // Pulling 20 past the end of a view of 100 shows about 9.9.
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(view.size(), axis));
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_Dragging = false; }

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* contentRect = m_Content.get();
    float dt = Time::unscaledDeltaTime();
    // The drag speed below divides by the frame time.
    if (!contentRect || dt <= 0) return;
    Vector2 offset = Offset({});
    if (!m_Dragging && (offset != Vector2{} || m_Velocity != Vector2{})) {
        Vector2 position = contentRect->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(m_Velocity, axis);
            if (m_MovementType == MovementType::Elastic && At(offset, axis) != 0) {
                float& p = At(position, axis);
                // SmoothDamp reads and updates the same speed that the drag left, so a flick flows
                // into the spring without a jump.
                p = Mathf::SmoothDamp(p, p + At(offset, axis), speed, m_Elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (m_Inertia) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // a rate of 0.25 leaves half the speed after half a second.
                speed *= std::pow(m_DecelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            // The content has not moved yet, so the planned step is checked and cut back at the
            // edge.
            position += Offset(position - contentRect->anchoredPosition());
        }
        SetContentPosition(position);
    }
    if (m_Dragging && m_Inertia) {
        Vector2 moved = (contentRect->anchoredPosition() - m_PreviousPosition) / dt;
        // Blends in the newest speed gradually, 20 percent in a frame of 0.02 seconds, so one
        // uneven frame does not decide the flick, and holding still before release lets the speed
        // fade.
        m_Velocity = Vector2::Lerp(m_Velocity, moved, dt * 10);
    }
    // Kept up to date outside drags too, so that the first sample of a new drag does not include
    // older movement.
    m_PreviousPosition = contentRect->anchoredPosition();
}

} // namespace Engine
