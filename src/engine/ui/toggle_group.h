#pragma once

#include "engine/object/component.h"

#include <vector>

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`). Toggles join with
/// Toggle::SetGroup.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    /// The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;

    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    /// Switches the others off.
    void NotifyToggleOn(Toggle* toggle, bool notify);
    /// Without switch-off, one toggle must be on: the first one when none is.
    void EnsureValidState();

    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles; // members unregister when disabled or destroyed
};

} // namespace Engine
