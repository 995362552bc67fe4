#include "content/object_tree.h"

#include "engine/object/game_object.h"
#include "engine/physics/layers.h"

namespace Scrapfur::Content {

Engine::GameObject* Child(Engine::Transform* parent, std::string name, Engine::Vector3 local, bool active) {
    Engine::GameObject* go = Engine::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

Engine::GameObject* ChildAt(Engine::Transform* parent, std::string name, Engine::Vector2 world) {
    Engine::GameObject* go = Engine::GameObject::Create(std::move(name), parent);
    go->transform()->SetPosition(world);
    return go;
}

std::string Numbered(std::string_view name, size_t i) { return std::string(name) + "_" + std::to_string(i); }

int Layer(std::string_view name) { return Engine::LayerMask::NameToLayer(name); }

} // namespace Scrapfur::Content
