/*
 * Holds the registered toggles and switches off the others when one reports itself on. It stores
 * no selection of its own: ActiveToggle scans the list for the first that is on, so the toggles'
 * values are the only record.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Register(Toggle* toggle) {
    // SetGroup and OnEnable may both register the same toggle; the search keeps it listed once.
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) m_Toggles.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(m_Toggles, toggle); }

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : m_Toggles) {
        if (toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Iterates a copy because the listeners called below may register or unregister toggles and
    // change m_Toggles.
    std::vector<Toggle*> others = m_Toggles;
    for (Toggle* other : others) {
        if (other == toggle || !other->isOn()) continue;
        // Off directly: going through Set would let the group keep it on.
        other->m_IsOn = false;
        other->ShowGraphic();
        if (notify) other->m_OnValueChanged.Invoke(false);
    }
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::EnsureValidState() {
    if (m_AllowSwitchOff || AnyTogglesOn() || m_Toggles.empty()) return;
    m_Toggles.front()->SetIsOn(true);
}

} // namespace Engine
