#pragma once

#include "engine/core/math.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Scrapfur::Content {

/// A new child of `parent` at a local position, optionally inactive.
Engine::GameObject* Child(Engine::Transform* parent, std::string name, Engine::Vector3 local = {}, bool active = true);
/// A new child of `parent` placed at a world position.
Engine::GameObject* ChildAt(Engine::Transform* parent, std::string name, Engine::Vector2 world);

/// "name_i": the i-th object of a list.
std::string Numbered(std::string_view name, size_t i);

/// The index of a named physics layer ("Ground", "Role" ...).
int Layer(std::string_view name);

} // namespace Scrapfur::Content
