/*
 * Helpers for looking up children by path, reaching an object's rectangle and walking its
 * children.
 */
#include "framework/core/transform_extent.h"

#include "engine/core/log.h"

#include <string>
#include <vector>

namespace VantaFramework::TransformExtent {

Engine::Transform* FindChild(const Engine::Transform* transform, std::string_view path) {
    Engine::Transform* child = transform->Find(path);
    if (!child) {
        // Only logged; callers still receive nullptr and must check it.
        Engine::Log::Error("No child \"" + std::string(path) + "\" below " + transform->gameObject()->name());
    }
    return child;
}

Engine::RectTransform* RectTransform(const Engine::Transform* transform) {
    return transform->gameObject()->rectTransform();
}

void ClearEmptyChild(const Engine::Transform* transform, const std::function<void(Engine::Transform*)>& callback) {
    // The walk uses a copy because the callback may change the parent's child list, which would
    // upset iteration over the original.
    std::vector<Engine::Ref<Engine::Transform>> children(transform->children().begin(), transform->children().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // An earlier callback may have destroyed this child, so its reference is checked again
        // here.
        if (Engine::Transform* child = it->get()) callback(child);
    }
}

} // namespace VantaFramework::TransformExtent
