/*
 * Switches the object's renderers on or off by the animator's current state, redoing it only when
 * the animator's entry count has changed.
 */
#include "engine/animation/show_in_states.h"

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace Engine {

void ShowInStates::OnEnable() {
    // Makes Apply set the renderers again even if no state was entered while disabled.
    m_SeenEntries = 0;
    Apply();
}

void ShowInStates::LateUpdate() { Apply(); }

void ShowInStates::Apply() {
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    const Animator* animator = m_Animator.get();
    const uint64_t entries = animator ? animator->stateEntries() : 0;
    // A count of 0 never returns here, so without an animator the renderers are hidden on every
    // call.
    if (entries != 0 && entries == m_SeenEntries) return;
    m_SeenEntries = entries;
    const bool show = animator && std::ranges::find(states, animator->currentStateName()) != states.end();
    for (Renderer* renderer : gameObject()->GetComponents<Renderer>()) renderer->SetEnabled(show);
}

} // namespace Engine
