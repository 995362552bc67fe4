#include "content/object_tree.h"

#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"

namespace Scrapfur::Content {

namespace {
/// The feet are this much narrower than the body, so a wall touches the body first, even after
/// a physics step of walking into it (0.07 m at 3.5 m/s, 0.09 m sped up).
constexpr float kFeetInset = 0.2f;
constexpr float kFeetHeight = 0.1f;
/// The frame's bottom clears the floor, so the feet alone carry the weight and grip.
constexpr float kFrameLift = 0.02f;
} // namespace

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

Engine::BoxCollider2D* AddBox(Engine::GameObject* go, Engine::Vector2 size, bool trigger, Engine::Vector2 offset) {
    auto* box = go->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetTrigger(trigger);
    return box;
}

Engine::Rigidbody2D* AddKinematicBody(Engine::GameObject* go) {
    auto* body = go->AddComponent<Engine::Rigidbody2D>();
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    return body;
}

CreatureRoot MakeCreatureRoot(std::string name, std::string_view layer, Engine::Vector2 size) {
    Engine::GameObject* root = Engine::GameObject::Create(std::move(name));
    root->SetTag("Player");
    root->SetLayer(Layer(layer));
    auto* body = root->AddComponent<Engine::Rigidbody2D>();
    body->SetMass(1);
    body->SetGravityScale(2);
    body->SetFreezeRotation(true);
    // The capsule is what hits, bites and blasts find. It does not meet the ground at all: a
    // round bottom pressed into a ledge's corner by walking would ride up on it and hang there,
    // and touching it would only cost contacts nothing listens to.
    auto* capsule = root->AddComponent<Engine::CapsuleCollider2D>();
    capsule->SetSize(size);
    capsule->SetOffset({0, size.y / 2});
    capsule->SetMaterial({.friction = 0});
    capsule->SetIgnoredLayers(Engine::LayerMask::GetMask({"Ground"}));
    // Against the ground the creature is a box, which slides along walls and corners (a rounded
    // head would butt against a crate's edge when jumping beside it), and the feet, which grip
    // the floor (so floors stop a recoil slide). Both are on a layer that meets only the ground,
    // so hits still count the body once.
    Engine::GameObject* frame = Child(root->transform(), "Frame");
    frame->SetTag("Player");
    frame->SetLayer(Layer("Feet"));
    const float frameHeight = size.y - kFrameLift;
    AddBox(frame, {size.x, frameHeight}, false, {0, kFrameLift + frameHeight / 2})->SetMaterial({.friction = 0});
    Engine::GameObject* feet = Child(root->transform(), "Feet");
    feet->SetTag("Player");
    feet->SetLayer(Layer("Feet"));
    AddBox(feet, {size.x - kFeetInset, kFeetHeight}, false, {0, kFeetHeight / 2});
    return {root, body, capsule};
}

int Layer(std::string_view name) { return Engine::LayerMask::NameToLayer(name); }

} // namespace Scrapfur::Content
