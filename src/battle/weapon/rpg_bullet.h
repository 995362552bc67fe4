#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
} // namespace Engine

namespace Scrapfur {

class Unit;

/// A rocket (pooled): flies straight with no range limit and explodes at the first enemy, crate
/// or wall, hurting the enemies within the blast radius.
///
/// The template carries a kinematic Rigidbody2D and a trigger collider on the "Bullet" layer.
class RPGBullet : public Engine::Component {
public:
    /// What the blast reaches.
    int layerMask = 0;
    /// Set by the template, read by nothing: the blast draws its own damage.
    float damage = 0;
    /// World units per second.
    float moveSpeed = 0;

    void SetOwner(Unit* owner);
    Unit* owner() const { return m_Owner.get(); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    Engine::Ref<Unit> m_Owner;
    Engine::Ref<Engine::Rigidbody2D> m_Rigid2D;
};

} // namespace Scrapfur
