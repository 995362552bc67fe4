#pragma once

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "support/test_world.h"

#include <string>
#include <vector>

// Small scenes for the physics tests: boxes, bodies, and a component that writes down every
// contact callback its object receives.
namespace PhysicsScene {

using namespace Engine;

inline GameObject* Place(const std::string& name, Vector2 position, const char* layer = "Default") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(LayerMask::NameToLayer(layer));
    return go;
}

/// A static box (no body) of `size` centred at `center`.
inline BoxCollider2D* StaticBox(const std::string& name, Vector2 center, Vector2 size, const char* layer = "Ground") {
    auto* box = Place(name, center, layer)->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
}

inline BoxCollider2D* TriggerBox(const std::string& name, Vector2 center, Vector2 size, const char* layer = "Trigger") {
    BoxCollider2D* box = StaticBox(name, center, size, layer);
    box->SetTrigger(true);
    return box;
}

/// A body with a box collider; the collider is added first, as templates often do.
inline Rigidbody2D* BodyBox(const std::string& name, Vector2 center, Vector2 size, const char* layer = "Default",
                            RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* go = Place(name, center, layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
}

/// The floor every scene stands on: the top surface at y = 0.
inline BoxCollider2D* Floor(float width = 40) { return StaticBox("Floor", {0, -0.5f}, {width, 1}); }

/// Writes down each contact callback as "Kind:other", into `calls` or, for an object that a test
/// destroys, into storage the test owns.
struct ContactLog : Component {
    ContactLog() : calls(m_Own) {}
    explicit ContactLog(std::vector<std::string>& sink) : calls(sink) {}

    std::vector<std::string>& calls;
    std::vector<Collision2D> collisions;
    int stays = 0;
    void OnTriggerEnter2D(Collider2D* other) override { calls.push_back("TriggerEnter:" + other->name()); }
    void OnTriggerStay2D(Collider2D* /*other*/) override { ++stays; }
    void OnTriggerExit2D(Collider2D* other) override { calls.push_back("TriggerExit:" + other->name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        calls.push_back("CollisionEnter:" + c.collider->name());
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { calls.push_back("CollisionExit:" + c.collider->name()); }

private:
    std::vector<std::string> m_Own;
};

} // namespace PhysicsScene
