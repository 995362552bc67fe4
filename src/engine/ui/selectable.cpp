/*
 * Keeps a control's tint in step with its state. Pointer handlers only record flags; Update
 * derives the state from them each frame and, when it differs from the one last shown, starts a
 * fade through ApplyState. Setters and OnEnable apply the tint at once instead.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (!interactable) m_Pressed = false;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to white first, since nothing here touches its tint once the
    // reference moves on.
    if (Graphic* old = m_TargetGraphic.get()) old->SetTransitionTint(Color::white());
    m_TargetGraphic = graphic;
    ApplyState(true);
}

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    ApplyState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    ApplyState(true);
}

bool Selectable::IsInteractable() const { return m_Interactable && GroupStateOf(gameObject()).interactable; }

Selectable::State Selectable::currentState() const {
    // Order is priority: disabled beats pressed, and a held control under the pointer shows as
    // pressed, not highlighted.
    if (!IsInteractable()) return State::Disabled;
    if (m_Pressed) return State::Pressed;
    if (m_Hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) m_Pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) { m_Pressed = false; }

// Recorded even while disabled, so a control enabled under the pointer highlights straight away.
void Selectable::OnPointerEnter(PointerEventData&) { m_Hovered = true; }

void Selectable::OnPointerExit(PointerEventData&) { m_Hovered = false; }

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    m_Pressed = false;
    m_Hovered = false;
    if (Graphic* graphic = m_TargetGraphic.get()) graphic->SetTransitionTint(Color::white());
}

void Selectable::Update() {
    // Polled because a canvas group above can change interactability without any call to this
    // object.
    if (currentState() != m_ShownState) ApplyState(false);
    Graphic* graphic = m_TargetGraphic.get();
    if (!graphic || m_Transition != Transition::ColorTint || m_FadeElapsed >= m_Colors.fadeDuration) return;
    m_FadeElapsed += Time::unscaledDeltaTime();
    float t = m_Colors.fadeDuration > 0 ? m_FadeElapsed / m_Colors.fadeDuration : 1.0f;
    graphic->SetTransitionTint(Color::Lerp(m_FadeFrom, m_FadeTo, t));
}

Color Selectable::TintFor(State state) const {
    Color c = state == State::Disabled      ? m_Colors.disabled
              : state == State::Pressed     ? m_Colors.pressed
              : state == State::Highlighted ? m_Colors.highlighted
                                            : m_Colors.normal;
    // The multiplier scales alpha too: at 2, the default disabled alpha 0.5 becomes 1, and 0.78
    // becomes 1.56, clamped to 1.
    float k = m_Colors.colorMultiplier;
    return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), Mathf::Clamp01(c.a * k)};
}

void Selectable::ApplyState(bool instant) {
    m_ShownState = currentState();
    Graphic* graphic = m_TargetGraphic.get();
    if (!graphic) return;
    Color target = m_Transition == Transition::ColorTint ? TintFor(m_ShownState) : Color::white();
    // Starting from the tint now on the graphic lets a fade interrupted halfway turn without a
    // jump.
    m_FadeFrom = graphic->transitionTint();
    m_FadeTo = target;
    m_FadeElapsed = 0;
    if (instant || m_Transition != Transition::ColorTint || m_Colors.fadeDuration <= 0) {
        graphic->SetTransitionTint(target);
        // Marks the fade as finished, so Update leaves the tint alone.
        m_FadeElapsed = m_Colors.fadeDuration;
    }
}

} // namespace Engine
