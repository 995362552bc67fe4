/*
 * Keeps an on/off value, its check mark and its group in step. Clicks and the setters go through
 * Set, which writes the value, lets the group correct it, updates the graphic and only then calls
 * the toggle's own listeners. Joining a group registers the toggle only if it is active and
 * enabled; otherwise OnEnable does it later.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace Engine {

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.get()) old->Unregister(this);
    m_Group = group;
    if (group && isActiveAndEnabled()) {
        group->Register(this);
        if (m_IsOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = m_Group.get()) {
        group->Register(this);
        // Silent: coming back on switches the others off without calling their listeners.
        if (m_IsOn) group->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = m_Group.get()) group->Unregister(this);
}

void Toggle::Set(bool on, bool notify) {
    bool was = m_IsOn;
    // Written before asking the group, because AnyTogglesOn reads this toggle too. Switching off
    // the last one sets false, finds none on and restores true, so the value equals the old one
    // and no listener runs.
    m_IsOn = on;
    ToggleGroup* group = m_Group.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group without switch-off stays on.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            m_IsOn = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify && m_IsOn != was) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = m_Graphic.get()) graphic->SetEnabled(m_IsOn);
}

} // namespace Engine
