#pragma once

#include "engine/core/math.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {
class BoxCollider2D;
class CapsuleCollider2D;
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace Engine

namespace Scrapfur::Content {

/// A new child of `parent` at a local position, optionally inactive.
Engine::GameObject* Child(Engine::Transform* parent, std::string name, Engine::Vector3 local = {}, bool active = true);
/// A new child of `parent` placed at a world position.
Engine::GameObject* ChildAt(Engine::Transform* parent, std::string name, Engine::Vector2 world);

/// "name_i": the i-th object of a list.
std::string Numbered(std::string_view name, size_t i);

/// A box collider on `go`, shifted by `offset` in its local units.
Engine::BoxCollider2D* AddBox(Engine::GameObject* go, Engine::Vector2 size, bool trigger = false,
                              Engine::Vector2 offset = Engine::Vector2::zero());
Engine::Rigidbody2D* AddKinematicBody(Engine::GameObject* go);

/// The root of a fighter or zombie body: tagged "Player" on `layer`, a dynamic body of 1 kg with
/// gravity scale 2 and frozen rotation, a capsule of `size` standing on the origin that does not
/// meet the ground, and what the ground holds on layer "Feet" (it meets only the ground): a
/// frictionless box of the capsule's size (child "Frame") and a narrower gripping box under it
/// (child "Feet").
struct CreatureRoot {
    Engine::GameObject* root;
    Engine::Rigidbody2D* body;
    Engine::CapsuleCollider2D* capsule;
};
CreatureRoot MakeCreatureRoot(std::string name, std::string_view layer, Engine::Vector2 size);

/// The index of a named physics layer ("Ground", "Role" ...).
int Layer(std::string_view name);

} // namespace Scrapfur::Content
