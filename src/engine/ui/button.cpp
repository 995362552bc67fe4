/*
 * Passes a click to the listeners only while the button is interactable.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) m_OnClick.Invoke();
}

} // namespace Engine
