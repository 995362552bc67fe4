#pragma once

namespace Engine {
class Collider2D;
}

namespace Scrapfur {

class IHurt;
class Unit;

/// The unit a collider belongs to (on its object or an ancestor), or null.
Unit* UnitOf(const Engine::Collider2D* collider);
/// What takes a projectile's damage at that collider (a unit or a crate), or null.
IHurt* HurtOf(const Engine::Collider2D* collider);

/// Whether a bullet or rocket of `owner` stops at `other`: only colliders tagged "Player", "Box"
/// or "Untagged" (walls and floors) stop one, and never the owner itself, a dead unit or an ally.
bool StopsProjectile(const Engine::Collider2D* other, const Unit* owner);

} // namespace Scrapfur
