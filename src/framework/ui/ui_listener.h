#pragma once

#include "engine/object/component.h"
#include "engine/ui/pointer_handlers.h"

#include <any>
#include <functional>
#include <vector>

namespace VantaFramework {

/// Arguments a panel passes along with a callback ("an array of objects").
using ObjectArgs = std::vector<std::any>;

/// Turns the pointer events on its object into callbacks, each given the event and `args`.
/// It takes drags too (it is the nearest drag handler), even with no drag callback set, so a
/// listener inside a scroll view keeps the view from scrolling when dragged on.
class UIListener : public Engine::Component,
                   public Engine::PointerClickHandler,
                   public Engine::PointerDownHandler,
                   public Engine::PointerUpHandler,
                   public Engine::BeginDragHandler,
                   public Engine::DragHandler,
                   public Engine::EndDragHandler {
public:
    using Callback = std::function<void(Engine::PointerEventData&, const ObjectArgs&)>;

    Callback onClick;
    Callback onClickDown;
    Callback onClickUp;
    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;
    ObjectArgs args;

    void OnPointerClick(Engine::PointerEventData& event) override { Call(onClick, event); }
    void OnPointerDown(Engine::PointerEventData& event) override { Call(onClickDown, event); }
    void OnPointerUp(Engine::PointerEventData& event) override { Call(onClickUp, event); }
    void OnBeginDrag(Engine::PointerEventData& event) override { Call(onBeginDrag, event); }
    void OnDrag(Engine::PointerEventData& event) override { Call(onDrag, event); }
    void OnEndDrag(Engine::PointerEventData& event) override { Call(onEndDrag, event); }

private:
    void Call(const Callback& callback, Engine::PointerEventData& event) const {
        if (!callback) return;
        // Copies: the callback may replace itself or the arguments while it runs.
        Callback call = callback;
        ObjectArgs callArgs = args;
        call(event, callArgs);
    }
};

} // namespace VantaFramework
