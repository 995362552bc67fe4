/*
 * Moves a projectile's body one physics step along its right direction, so it belongs in
 * FixedUpdate: speed 20 with a 0.02 s step gives 0.4 units.
 */
#include "battle/weapon/projectile_motion.h"

#include "engine/core/time.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody2d.h"

namespace Scrapfur {

void FlyStraight(Engine::Rigidbody2D* body, float speed) {
    if (!body) return;
    const Engine::Transform* t = body->transform();
    Engine::Vector2 step = Engine::Vector2(t->right()) * (speed * Engine::Time::fixedDeltaTime());
    body->MovePosition(Engine::Vector2(t->position()) + step);
}

} // namespace Scrapfur
