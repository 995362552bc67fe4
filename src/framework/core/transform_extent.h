#pragma once

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"

#include <functional>
#include <string_view>

namespace VantaFramework {

namespace TransformExtent {

/// The child at the slash-separated path below `transform` ("Bg/Icon"), or nullptr with an error
/// line when there is none.
Engine::Transform* FindChild(const Engine::Transform* transform, std::string_view path);

/// The component of type T on the child at `path` below `transform`; nullptr when either is missing.
template <class T>
T* GetComponent(const Engine::Transform* transform, std::string_view path) {
    Engine::Transform* child = FindChild(transform, path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

/// The object's rectangle transform, or nullptr for a plain transform.
Engine::RectTransform* RectTransform(const Engine::Transform* transform);

/// Passes every child to `callback`, from the last to the first; the callback may reparent or
/// destroy the child it is given.
void ClearEmptyChild(const Engine::Transform* transform, const std::function<void(Engine::Transform*)>& callback);

} // namespace TransformExtent

namespace ComponentExtent {

/// The component of type T on the child at `path` below the component's object.
template <class T>
T* GetComponent(const Engine::Component* component, std::string_view path) {
    return TransformExtent::GetComponent<T>(component->transform(), path);
}

} // namespace ComponentExtent

/// The object's component of type T, added when it has none.
template <class T>
T* GetOrAddComponent(Engine::GameObject* gameObject) {
    return gameObject->GetOrAddComponent<T>();
}

} // namespace VantaFramework
