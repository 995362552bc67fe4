#pragma once

#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "engine/object/object.h"

namespace Engine {

/// What happened to one pointer (a finger or the mouse).
enum class PointerPhase { Down, Move, Up, Cancel };

/// One raw pointer report, as the window layer or a test feeds it. Positions are screen pixels
/// of the game's view: origin bottom-left, y up (see UISystem).
struct PointerInput {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
};

/// The mouse's pointer id; touches use their own ids (0, 1, ...). A mouse that is not pressed
/// still moves, so hovering works for it alone.
inline constexpr int kMousePointerId = -1;

/// The state of one pointer that handlers receive. Objects are weak: any of them may have been
/// destroyed by an earlier handler.
struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels now, since the last event, and where the press began.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    /// The topmost UI object under the pointer (a raycast target), or none.
    Ref<GameObject> pointerCurrentRaycast;
    /// The object the pointer is over, as far as enter and exit go.
    Ref<GameObject> pointerEnter;
    /// The object that took the press (nearest down or click handler), and the one hit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    /// The object that takes drags from this press (nearest drag handler).
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    /// A potential-drag handler may turn this off to start dragging without moving first
    /// (sliders do).
    bool useDragThreshold = true;
};

} // namespace Engine
