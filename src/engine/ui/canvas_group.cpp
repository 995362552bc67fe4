/*
 * Folds the canvas groups on an object and its ancestors into one state: alphas multiply, and a
 * flag stays true only if every group that counts agrees.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/math.h"
#include "engine/object/game_object.h"

#include <vector>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { m_Alpha = Mathf::Clamp01(alpha); }

GroupState ApplyGroups(GroupState parent, const GameObject* object) {
    GroupState state = parent;
    for (const auto& component : object->components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->IsAlive() || !group->enabled()) continue;
        // Discards what came from above, and from earlier groups on this same object, before this
        // group's own values apply.
        if (group->ignoreParentGroups()) state = {};
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    return state;
}

GroupState GroupStateOf(const GameObject* object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = object->transform(); t; t = t->parent()) chain.push_back(t->gameObject());
    GroupState state;
    // Runs from the root down, because a group that ignores its parents must reset only what lies
    // above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = ApplyGroups(state, *it);
    return state;
}

} // namespace Engine
