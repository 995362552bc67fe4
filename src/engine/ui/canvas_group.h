#pragma once

#include "engine/object/component.h"
#include "engine/tween/alpha_target.h"

namespace Engine {

class GameObject;

/// Settings for a whole UI subtree: its opacity, whether its controls respond, and whether
/// pointers hit it at all (with `blocksRaycasts` off they pass through to what lies beneath).
/// Groups combine down the tree (alphas multiply, any "no" wins) until a group that ignores its
/// parents.
class CanvasGroup : public Component, public AlphaTarget {
public:
    float alpha() const override { return m_Alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) override;
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

/// What the enabled canvas groups on an object and its ancestors allow.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject* object);
/// The state below `parent` once the groups on `object` itself apply (used by tree walks).
GroupState ApplyGroups(GroupState parent, const GameObject* object);

} // namespace Engine
