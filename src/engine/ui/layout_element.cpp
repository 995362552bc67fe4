/*
 * Answers what size a rectangle wants and whether it joins a layout, and starts nested layouts.
 * Disabled components count as absent throughout. PreferredSize and the layout groups can call
 * each other down the tree, as do ForceRebuild and LayoutGroup::SetLayout.
 */
#include "engine/ui/layout_element.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace Engine::LayoutUtility {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

namespace {

template <class T>
T* Enabled(const GameObject* go) {
    T* c = go->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

} // namespace

float PreferredSize(const RectTransform* rect, int axis) {
    const GameObject* go = rect->gameObject();
    if (const auto* element = Enabled<LayoutElement>(go)) {
        float own = axis == 0 ? element->preferredWidth() : element->preferredHeight();
        // Zero is a real preferred size; only a negative one falls through, separately for each
        // axis.
        if (own >= 0) return own;
    }
    if (const auto* group = Enabled<LayoutGroup>(go)) return group->PreferredSize(axis);
    if (const auto* text = Enabled<Text>(go)) return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    return Along(rect->size(), axis);
}

bool TakesPart(const RectTransform* child) {
    if (!child->gameObject()->activeSelf()) return false;
    const auto* element = Enabled<LayoutElement>(child->gameObject());
    return !(element && element->ignoreLayout());
}

void ForceRebuild(RectTransform* rect) {
    if (!rect) return;
    GameObject* go = rect->gameObject();
    // The fitter is tried only without an enabled group, since SetLayout already runs an enabled
    // fitter itself. An object with neither ends the descent.
    if (auto* group = Enabled<LayoutGroup>(go)) {
        group->SetLayout();
    } else if (auto* fitter = Enabled<ContentSizeFitter>(go)) {
        fitter->Fit();
    }
}

} // namespace Engine::LayoutUtility
