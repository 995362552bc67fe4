#pragma once

#include "battle/unit/unit.h"
#include "engine/animation/animation_event.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/physics/physics2d.h"
#include "engine/routine/routine.h"
#include "framework/pool/pool_enum.h"

#include <array>

namespace Engine {
class Animator;
class CapsuleCollider2D;
class Transform;
} // namespace Engine

namespace Scrapfur {

class Role;

/// A zombie of zombie survival (pooled, reused): rises out of the ground, walks to the nearest
/// living fighter, jumps up at it, bites everything in a box in front of it, and lies dead for
/// 5 s before it goes back to its pool. Small and big zombies differ only in their template values.
/// Its animator sits on the same object, so the bite animation's event reaches it.
class Zombie : public Unit, public Engine::AnimationEventReceiver {
public:
    /// Set after the first activation.
    bool isInitialized = false;
    /// A bite is in progress.
    bool isAttacking = false;
    /// Damage of one bite.
    float attackDamage = 0;
    /// SmallZombie or BigZombie: the pool it returns to.
    VantaFramework::PoolEnum m_PoolEnum = VantaFramework::PoolEnum::None;
    /// "IsRun" (bool), "Attack" and "Dead" (triggers); the bite animation fires the event
    /// "TriggerAttackDamage".
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::CapsuleCollider2D> m_Collider;
    /// The visual root, turned 180° about the vertical axis to face left. Its renderers draw on
    /// the sorting layer "BG" while rising and "Player" otherwise.
    Engine::Ref<Engine::Transform> m_SpineSkin;
    /// The fighter it is after.
    Engine::Ref<Unit> m_TargetUnit;
    /// Compared with the squared distance to the target.
    float m_AttackRange = 0;
    /// Scratch space for the bite.
    std::array<Engine::RaycastHit2D, 15> m_CheckedUnitArr{};
    /// Rising: does nothing else.
    bool m_IsAnimation = false;
    /// Centre of the bite box relative to the zombie, facing right.
    Engine::Vector2 m_AtkRangeCenter;
    Engine::Vector2 m_AtkRangeSize;

    /// The first activation: strength scaled by the player's gun, speed and jump randomised once.
    void Init();
    /// Every activation: full health, then the 2 s rise.
    void ReBorn();
    /// The bite lands (the bite animation's event).
    void TriggerAttackDamage();
    /// Sets the walking direction, only on the ground.
    void MoveDir(Engine::Vector2 dir);
    void Dead(Role* killer, Engine::Vector3 hitPoint);

    // Unit.
    void Dispose() override;
    void GetDamage(float damage, Unit* kill, Engine::Vector3 hitPoint) override;
    /// Refused while biting, outside a jump area, without a target, or when the target is not at
    /// least 0.5 above; else the base jump.
    bool Jump() override;

    /// "TriggerAttackDamage" lands the bite.
    void OnAnimationEvent(std::string_view eventName) override;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    Engine::Routine Rise();
    Engine::Routine EndAttack();
    void ChooseTarget();
    void TryBite();
    void SetSortingLayer(const char* layer);
    /// An impulse away from `from`, through the centre point.
    void Push(Engine::Vector3 from, float strength);

    Engine::RoutineHandle m_Rise;
};

} // namespace Scrapfur
