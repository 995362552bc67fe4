/*
 * Throws a spent case out of a gun and plays one sound when it lands. Eject places and activates
 * the pooled case, clears its old motion, kicks it and books its return to the pool. The first
 * collision after it is enabled makes the sound.
 */
#include "battle/weapon/bullet_shell.h"

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

using VantaFramework::Korvo;
using VantaFramework::PoolEnum;

namespace {

constexpr float kLifeMillis = 2000;
/// Made once: every landing case plays it.
const std::string kLandingSound = "Sfx/sfx_bulletDown";
constexpr float kMinKick = 0.1f;
constexpr float kMaxKick = 0.5f;

} // namespace

// Each reuse from the pool enables the case again, so the next landing is heard too.
void BulletShell::OnEnable() { isGround = false; }

void BulletShell::Eject(Engine::Vector3 gunPosition, Engine::Vector3 gunRight, float ownerScaleX) {
    Engine::Transform* t = transform();
    t->SetParent(nullptr);
    t->SetPosition(gunPosition);
    t->SetLocalScale(Engine::Vector3::one() * ownerScaleX);
    gameObject()->SetActive(true);
    if (auto* body = GetComponent<Engine::Rigidbody2D>()) {
        // A reused case keeps the motion it was parked with.
        body->SetVelocity(Engine::Vector2::zero());
        body->SetAngularVelocity(0);
        // A gun pointing right, (1, 0), gives (-0.5, 0.5), normalized to about (-0.71, 0.71): up
        // and backwards.
        Engine::Vector2 direction = Engine::Vector2((Engine::Vector3::up() - gunRight) / 2).normalized();
        body->AddForce(direction * Engine::Random::Range(kMinKick, kMaxKick), Engine::ForceMode2D::Impulse);
        body->AddTorque(Engine::Random::Range(kMinKick, kMaxKick), Engine::ForceMode2D::Impulse);
    }
    // Booked at the throw, so the case goes back even if it never lands.
    Korvo::Pool()->Recycle(PoolEnum::BulletShell, gameObject(), kLifeMillis);
}

void BulletShell::OnCollisionEnter2D(const Engine::Collision2D& /*collision*/) {
    if (isGround) return;
    isGround = true;
    Korvo::Audio()->PlayAudio3D(kLandingSound, transform()->position());
}

} // namespace Scrapfur
