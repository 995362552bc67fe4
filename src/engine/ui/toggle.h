#pragma once

#include "engine/object/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Graphic;
class ToggleGroup;

/// An on/off control. A click flips it; in a group, switching one on switches the others off,
/// and the last one on stays on unless the group allows all off. `graphic` (the check mark) is
/// enabled exactly while the toggle is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return m_IsOn; }
    /// Calls the listeners when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool>& onValueChanged() { return m_OnValueChanged; }

    Graphic* graphic() const { return m_Graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return m_Group.get(); }
    /// Joins the group (leaving the old one); an "on" toggle joining switches the others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
    UIEvent<bool> m_OnValueChanged;
};

} // namespace Engine
