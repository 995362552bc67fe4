/*
 * Flies a pooled rocket forward at each physics step until a trigger contact that StopsProjectile
 * accepts, then sets off the blast and returns the object to the pool.
 */
#include "battle/weapon/rpg_bullet.h"

#include "battle/explosive/explosion.h"
#include "battle/unit/unit.h"
#include "battle/weapon/hit_target.h"
#include "battle/weapon/projectile_motion.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

using VantaFramework::Korvo;

void RPGBullet::Awake() { m_Rigid2D = GetComponent<Engine::Rigidbody2D>(); }

void RPGBullet::SetOwner(Unit* owner) { m_Owner = owner; }

void RPGBullet::FixedUpdate() { FlyStraight(m_Rigid2D.get(), moveSpeed); }

void RPGBullet::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!StopsProjectile(other, m_Owner.get())) return;
    // The blast needs the rocket's position, so it goes before the recycling.
    Explode(transform()->position(), layerMask, m_Owner.get());
    Korvo::Pool()->Recycle(VantaFramework::PoolEnum::RPGAmmo, gameObject(), 0);
}

} // namespace Scrapfur
