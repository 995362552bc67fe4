#pragma once

namespace Engine {
class Collider2D;
}

namespace Scrapfur {

class Role;

/// Whether a bullet or rocket of `owner` stops at `other`: only colliders tagged "Player", "Box"
/// or "Untagged" (walls and floors) stop one, and never the owner itself, a dead unit or an ally.
bool StopsProjectile(const Engine::Collider2D* other, const Role* owner);

} // namespace Scrapfur
