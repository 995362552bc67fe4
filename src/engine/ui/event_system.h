#pragma once

#include "engine/scene/world.h"
#include "engine/ui/pointer_event.h"

#include <map>

namespace Engine {

/// Turns raw pointer reports into UI events. Each pointer id is tracked on its own, so fingers
/// on the joystick and on the fire button are held at once.
///
/// Per pointer: Down finds the topmost UI object under it, sends PointerDown to the nearest
/// handler up the tree (that object takes the press; without one the nearest click handler takes
/// it) and picks the nearest drag handler. Moves past the drag threshold begin a drag: the drag
/// handler gets BeginDrag, then Drag on every move, and a press taken by another object gets its
/// PointerUp at once and can no longer click. Up sends PointerUp to the press taker, Click when
/// the pointer is released over the same click handler, then EndDrag. Cancel is an Up that never
/// clicks (a touch taken away by the system, a window that lost focus).
class EventSystem final : public WorldSubsystem {
public:
    /// Pixels a pressed pointer must travel before a drag begins.
    static constexpr float kDefaultDragThreshold = 10.0f;

    /// Made on first use.
    static EventSystem& Of(World& world);
    explicit EventSystem(World& world) : m_World(world) {}

    /// Handles one report now. The window layer calls it in the FrameStart phase; tests call it
    /// directly.
    void Process(const PointerInput& input);
    /// Cancels every pointer that is down.
    void CancelAll();

    float dragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }

    /// Whether the pointer is over a UI raycast target (the battle ignores such touches).
    bool IsPointerOverUI(int pointerId) const;
    /// Whether the pointer is down now.
    bool IsPointerDown(int pointerId) const;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };

    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, bool allowClick);
    void UpdateHover(PointerEventData& data, GameObject* target);

    World& m_World;
    float m_DragThreshold = kDefaultDragThreshold;
    std::map<int, Pointer> m_Pointers;
};

} // namespace Engine
