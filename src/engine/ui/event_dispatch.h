#pragma once

#include "engine/object/game_object.h"

#include <vector>

namespace Engine {

/// The active, enabled components of type H on the object.
template <class H>
std::vector<H*> HandlersOn(const GameObject* object) {
    std::vector<H*> handlers;
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return handlers;
    for (const auto& component : object->components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) handlers.push_back(handler);
    }
    return handlers;
}

/// The object itself or its nearest ancestor with a handler of type H.
template <class H>
GameObject* FindHandlerObject(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
    }
    return nullptr;
}

/// Calls `call` on every handler of type H on the object. The list is taken first, and each
/// handler is checked again before its call, since an earlier one may disable or destroy it.
template <class H, class F>
void Send(GameObject* object, F&& call) {
    Ref<GameObject> target(object);
    std::vector<Ref<Component>> handlers;
    for (H* handler : HandlersOn<H>(object)) handlers.emplace_back(dynamic_cast<Component*>(handler));
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.get();
        if (!target || !component || !component->isActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(component));
    }
}

} // namespace Engine
