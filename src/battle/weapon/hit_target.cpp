/*
 * Finds the unit or damage taker a collider belongs to, and uses the unit to decide whether a
 * projectile stops there.
 */
#include "battle/weapon/hit_target.h"

#include "battle/unit/i_hurt.h"
#include "battle/unit/unit.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"

namespace Scrapfur {

Unit* UnitOf(const Engine::Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<Unit>() : nullptr;
}

IHurt* HurtOf(const Engine::Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<IHurt>() : nullptr;
}

bool StopsProjectile(const Engine::Collider2D* other, const Unit* owner) {
    const Engine::GameObject* go = other->gameObject();
    if (!go->CompareTag("Player") && !go->CompareTag("Box") && !go->CompareTag("Untagged")) return false;
    const Unit* unit = UnitOf(other);
    // No unit above it means a wall, a floor or a crate.
    if (!unit) return true;
    if (unit == owner || unit->IsDeath()) return false;
    // Without an owner there are no allies, so any living unit stops the projectile.
    return !(owner && AreAllies(unit->teamType, owner->teamType));
}

} // namespace Scrapfur
