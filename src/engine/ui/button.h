#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

/// A control that calls its listeners when clicked: pressed and released on it, without a drag
/// taken by something else in between, while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<>& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& event) override;

private:
    UIEvent<> m_OnClick;
};

} // namespace Engine
