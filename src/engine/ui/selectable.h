#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

class Graphic;

/// Tints for the states of a control; `fadeDuration` seconds of real time between them.
struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// Base of controls (buttons, toggles, sliders): interactable or not, with a tint on its target
/// graphic for the normal, highlighted (hovered), pressed and disabled states. A control is
/// interactable when its own flag and every canvas group above it allow it.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// The graphic the tint goes to; the object's own graphic unless set.
    Graphic* targetGraphic() const { return m_TargetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);

    bool IsInteractable() const;
    /// Held down by a pointer that has not been released or dragged away.
    bool IsPressed() const { return m_Pressed; }
    State currentState() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TintFor(State state) const;
    /// Moves the tint towards the state's, at once or over the fade.
    void ApplyState(bool instant);

    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    bool m_Pressed = false;
    bool m_Hovered = false;
    State m_ShownState = State::Normal;
    Color m_FadeFrom = Color::white();
    Color m_FadeTo = Color::white();
    float m_FadeElapsed = 0;
};

} // namespace Engine
