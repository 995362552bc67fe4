#include "battle/arena/spring.h"

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Scrapfur {

void Spring::Awake() { m_Animator = GetComponent<Engine::Animator>(); }

void Spring::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::Collider2D* other = collision.collider;
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger(kSpringTrigger);
    if (Engine::Rigidbody2D* body = collision.rigidbody) body->AddForce(forceDir * force, Engine::ForceMode2D::Impulse);
}

} // namespace Scrapfur
