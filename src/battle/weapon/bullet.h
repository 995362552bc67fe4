#pragma once

#include "battle/weapon/animation_curve.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "framework/pool/pool_enum.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
} // namespace Engine

namespace Scrapfur {

class Unit;

/// A fast straight shot (pooled): flies at a fixed speed, grows its tracer along a curve, goes back
/// to its pool beyond its range or at the first enemy, crate or wall, and hurts what it hit.
///
/// The template carries a kinematic Rigidbody2D and a trigger collider on the "Bullet" layer.
class Bullet : public Engine::Component {
public:
    /// The pool it returns to: BulletBlue or BulletRed.
    VantaFramework::PoolEnum poolEnum = VantaFramework::PoolEnum::None;
    /// Growth of the tracer's length over time: 0..1 of its full length of 3.
    AnimationCurve m_AnimationCurve;
    /// The tracer, drawn sliced or tiled at its size.
    Engine::Ref<Engine::SpriteRenderer> m_BulletSkin;
    /// Speeds up the curve.
    float scaleSpeed = 8;

    /// Starts a flight from where the bullet is, keeping its world rotation. Speed in world units
    /// per second, range in world units.
    void ReSetBullet(float speed, float range, float damage, Unit* owner);

    Unit* owner() const { return m_Owner.get(); }
    float damage() const { return m_Damage; }
    bool isReCycle() const { return m_IsReCycle; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    /// Back to the pool, at most once per flight.
    void ReCycle();
    void Hit(Engine::Collider2D* other);
    /// The tracer picture of the owner's side in the look the player chose.
    void ShowSideLook(Engine::SpriteRenderer& tracer);

    Engine::Ref<Unit> m_Owner;
    float m_Damage = 0;
    float m_MoveSpeed = 0;
    float m_FlyRange = 0;
    Engine::Ref<Engine::Rigidbody2D> m_Rigid2D;
    /// Where the flight began.
    Engine::Vector3 m_StartPos;
    bool m_IsReCycle = false;
    /// The tracer picture shown now; null until the first flight (the template's normal look).
    const char* m_SkinKey = nullptr;
    /// Curve time.
    float m_Time = 0;
};

} // namespace Scrapfur
