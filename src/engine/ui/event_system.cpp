/*
 * Process is the entry point for every pointer report. It looks up or creates the pointer's
 * record, refreshes its position and raycast hit, and then lets the phase choose between hover,
 * press, move and release. The steps share one PointerEventData per pointer, so what Press stores
 * decides what Move and Release may send. Handlers run in the middle of these steps and may change
 * the scene, so object references are read again from the data after some sends.
 */
#include "engine/ui/event_system.h"

#include "engine/input/frame_input.h"

#include "engine/ui/event_dispatch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// Ordered from the object itself up to its root; a null object gives an empty chain, which
// UpdateHover uses to mean "over nothing".
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
    return chain;
}

bool Contains(const std::vector<GameObject*>& chain, const GameObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

} // namespace

EventSystem& EventSystem::Of(World& world) { return world.GetOrAddSubsystem<EventSystem>(world); }

void EventSystem::Process(const PointerInput& input) {
    auto [it, added] = m_Pointers.try_emplace(input.pointerId);
    Pointer& pointer = it->second;
    PointerEventData& data = pointer.data;
    // Seeding the position makes the first delta zero: a first report at (100, 50) gives (0, 0),
    // and a second at (103, 54) gives (3, 4).
    if (added) {
        data.pointerId = input.pointerId;
        data.position = input.position;
    }
    data.delta = input.position - data.position;
    data.position = input.position;
    // The raycast is repeated for each phase, so Release compares the press with what lies under
    // the pointer at that moment.
    Graphic* hit = RaycastUI(UISystem::Of(m_World), input.position);
    data.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;

    switch (input.phase) {
    case PointerPhase::Down:
        if (FrameInput::IsPrimaryPointer(input.pointerId)) FrameInput::Of(m_World).ReportPrimaryDown(input.position);
        if (pointer.down) Release(pointer, false); // a lost Up: end the old press first
        UpdateHover(data, data.pointerCurrentRaycast.get());
        Press(pointer);
        break;
    case PointerPhase::Move:
        if (pointer.down || input.pointerId == kMousePointerId) UpdateHover(data, data.pointerCurrentRaycast.get());
        if (pointer.down) Move(pointer);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        if (pointer.down) Release(pointer, input.phase == PointerPhase::Up);
        break;
    }
    // Touches end with their release; the mouse stays, hovering.
    if (input.pointerId != kMousePointerId && !pointer.down) {
        // The exits must go out before the erase, because `data` and `pointer` refer into the
        // erased record. A touch that moves without having been pressed also ends here.
        UpdateHover(data, nullptr);
        m_Pointers.erase(input.pointerId);
    }
}

void EventSystem::CancelAll() {
    // Ids are collected first because Process erases touch records, which would invalidate the
    // loop's iterator. Each id is then looked up again, since handlers of an earlier cancel may
    // have removed it.
    std::vector<int> ids;
    for (const auto& [id, pointer] : m_Pointers) {
        if (pointer.down) ids.push_back(id);
    }
    for (int id : ids) {
        auto it = m_Pointers.find(id);
        if (it != m_Pointers.end()) Process({id, PointerPhase::Cancel, it->second.data.position});
    }
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    // Answers from the raycast of the last processed report; no new one is made, and an unknown id
    // counts as not over the UI.
    return it != m_Pointers.end() && it->second.data.pointerCurrentRaycast;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it != m_Pointers.end() && it->second.down;
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* hit = data.pointerCurrentRaycast.get();
    pointer.down = true;
    data.pressPosition = data.position;
    data.delta = {};
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.rawPointerPress = hit;

    GameObject* press = FindHandlerObject<PointerDownHandler>(hit);
    if (press) Send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // A click handler takes the press only if no PointerDown handler exists anywhere up the tree,
    // even if the click handler is nearer to the hit.
    if (!press) press = FindHandlerObject<PointerClickHandler>(hit);
    data.pointerPress = press;

    GameObject* drag = FindHandlerObject<DragHandler>(hit);
    data.pointerDrag = drag;
    if (drag) {
        // Sent after useDragThreshold was reset above, so that reset cannot overwrite a value set
        // during this call.
        Send<InitializePotentialDragHandler>(
            drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        // Squared lengths avoid a root, and the distance is measured straight from the press
        // position. With a threshold of 10, a move of (6, 7) gives 85 < 100 and waits, while (6,
        // 8) gives 100 and begins the drag.
        if (data.useDragThreshold && moved.sqrMagnitude() < m_DragThreshold * m_DragThreshold) return;
        Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the send, so OnBeginDrag still sees `dragging` as false. The same report goes
        // on to send the first OnDrag.
        data.dragging = true;
    }
    // A drag taken by another object ends the press: it is released and can no longer click.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have destroyed or replaced the drag object.
    if (GameObject* target = data.pointerDrag.get()) {
        Send<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(Pointer& pointer, bool allowClick) {
    PointerEventData& data = pointer.data;
    // Cleared before any handler runs, so a CancelAll called from one does not release this
    // pointer a second time.
    pointer.down = false;
    if (GameObject* press = data.pointerPress.get()) {
        Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    }
    GameObject* clickUnder = FindHandlerObject<PointerClickHandler>(data.pointerCurrentRaycast.get());
    GameObject* press = data.pointerPress.get();
    // Both sides are handler objects, not raw hits: pressing a button's label and releasing on its
    // icon still clicks, since both lead up to the same button.
    if (allowClick && data.eligibleForClick && press && press == clickUnder) {
        Send<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging) {
        Send<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    // The press state is reset only after the last send, so OnEndDrag can still read it.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    GameObject* previous = data.pointerEnter.get();
    if (previous == target) return;
    std::vector<GameObject*> oldChain = Chain(previous);
    std::vector<GameObject*> newChain = Chain(target);
    data.pointerEnter = target;
    // Exits run from the innermost object outwards and stop at the first shared ancestor, since
    // everything above it is shared too. Going from child A to child B of one panel, A exits and B
    // enters while the panel hears nothing.
    for (GameObject* object : oldChain) {
        if (Contains(newChain, object)) break;
        Send<PointerExitHandler>(object, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Enters run from the root inwards, so a parent is entered before its child; shared ancestors
    // come first here and are skipped.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (Contains(oldChain, *it)) continue;
        Send<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

} // namespace Engine
