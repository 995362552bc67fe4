/*
 * Throws a player that lands on the pad, once per landing. Enter and exit callbacks count the
 * touching colliders of each body in m_Touching, and only a body's first collider fires the
 * animation and the impulse.
 */
#include "battle/arena/spring.h"

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

#include <algorithm>

namespace Scrapfur {

void Spring::Awake() { m_Animator = GetComponent<Engine::Animator>(); }

void Spring::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::Collider2D* other = collision.collider;
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    Engine::Rigidbody2D* body = collision.rigidbody;
    if (body) {
        auto touch = std::find_if(m_Touching.begin(), m_Touching.end(), [&](const Touch& t) { return t.body == body; });
        if (touch != m_Touching.end()) {
            // A further collider of a body already on the pad is only counted, otherwise its
            // impulse would add to the first.
            ++touch->colliders;
            return;
        }
        m_Touching.push_back({body, 1});
    }
    if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger(kSpringTrigger);
    if (body) body->AddForce(forceDir * force, Engine::ForceMode2D::Impulse);
}

void Spring::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject()->CompareTag("Player")) return;
    auto touch = std::find_if(m_Touching.begin(), m_Touching.end(),
                              [&](const Touch& t) { return t.body == collision.rigidbody; });
    // The entry goes with the last collider, which arms the pad for that body again: three enters
    // need three exits.
    if (touch != m_Touching.end() && --touch->colliders == 0) m_Touching.erase(touch);
}

} // namespace Scrapfur
