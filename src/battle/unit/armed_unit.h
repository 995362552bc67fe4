#pragma once

#include "battle/core/role_data.h"
#include "battle/unit/unit.h"
#include "engine/object/object.h"

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// A unit that carries a gun and throws grenades: what its gear (the gun, the grenade in the
/// hand, the bots' sensing area) reads of the fighter holding it. Role is the one kind; the gear
/// sees no more of it than this, so weapons, explosives and the sensing sit below the fighter.
class ArmedUnit : public Unit {
public:
    bool isPlayer = false;
    /// Ignores movement, aiming, jumping, reloading and grenades (dizzy, planting, defusing).
    bool isOutControl = false;
    /// The player holds the fire control; firing resumes with it after a reload.
    bool uiInputShoot = false;
    /// The visual root: 180° about the vertical axis faces left.
    Engine::Ref<Engine::Transform> skin;
    /// Where the eyes are: the bots look from here.
    Engine::Ref<Engine::Transform> head;
    /// Where a grenade is held; its right direction is the throw direction.
    Engine::Ref<Engine::Transform> trsGrenadePoint;
    Engine::Ref<Engine::Animator> armAni;
    /// Summed from talents: the chance, as a fraction, that a bullet does double damage.
    float m_CriticalHitRate = 0;
    /// Added to the gun's damage: 0.05 = +5 %.
    float m_DamageBonus = 0;

    const ::Scrapfur::RoleData& RoleData() const { return m_RoleData; }

    /// Starts or stops firing, as the fire control does.
    virtual void Shoot(bool isShoot) = 0;
    /// Shakes the camera (the player's shots).
    virtual void GenerateImpulse() = 0;

protected:
    ::Scrapfur::RoleData m_RoleData;
};

} // namespace Scrapfur
