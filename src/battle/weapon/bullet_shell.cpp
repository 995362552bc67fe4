/*
 * Moves an ejected cartridge case with its own velocity, gravity and spin. Eject launches it and
 * books its return to the pool; Update moves it until its path meets the ground, where Land lays
 * it along the surface. A lying case keeps testing for ground and falls again without it.
 */
#include "battle/weapon/bullet_shell.h"

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "framework/core/korvo.h"

#include <cmath>
#include <string>

namespace Scrapfur {

using VantaFramework::Korvo;
using VantaFramework::PoolEnum;

namespace {

constexpr float kLifeMillis = 2000;
/// Made once: every landing case plays it.
const std::string kLandingSound = "Sfx/sfx_bulletDown";
constexpr float kMass = 0.1f;
constexpr float kGravity = -9.81f;
/// Degrees per second of the fastest spin.
constexpr float kFastestSpin = 1440;
/// Half the case's thickness: it lies on its side.
constexpr float kHalfThickness = 0.025f;
/// How far below a lying case its ground must be for it to stay lying.
constexpr float kGroundReach = 0.05f;

int GroundMask() {
    static const int mask = Engine::LayerMask::GetMask({"Ground"});
    return mask;
}

} // namespace

// Cases are reused, so the state left by the last flight is cleared here.
void BulletShell::OnEnable() {
    isGround = false;
    m_Lying = false;
}

void BulletShell::Eject(Engine::Vector3 gunPosition, Engine::Vector3 gunRight, float ownerScaleX, float kick,
                        float spin) {
    Engine::Transform* t = transform();
    t->SetParent(nullptr);
    t->SetPosition(gunPosition);
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalScale(Engine::Vector3::one() * ownerScaleX);
    gameObject()->SetActive(true);
    // For a gun facing right, (0, 1) minus (1, 0) gives (-1, 1): up and backwards. Halving does
    // not change the direction.
    Engine::Vector2 direction = Engine::Vector2((Engine::Vector3::up() - gunRight) / 2).normalized();
    // The kick acts as an impulse: 0.5 on a mass of 0.1 gives 5 units per second.
    m_Velocity = direction * (kick / kMass);
    m_Spin = spin / kMaxKick * kFastestSpin;
    Korvo::Pool()->Recycle(PoolEnum::BulletShell, gameObject(), kLifeMillis);
}

void BulletShell::Update() {
    Engine::Transform* t = transform();
    const Engine::Vector2 at(t->position());
    const float dt = Engine::Time::deltaTime();
    if (m_Lying) {
        // A case whose ground moved away falls again.
        if (Engine::Physics2D::Raycast(at, Engine::Vector2::down(), kHalfThickness + kGroundReach, GroundMask()))
            return;
        m_Lying = false;
    }
    m_Velocity.y += kGravity * dt;
    const Engine::Vector2 next = at + m_Velocity * dt;
    // Tests the whole step and not just its end, so a fast case cannot skip through thin ground.
    const Engine::RaycastHit2D hit = Engine::Physics2D::Linecast(at, next, GroundMask());
    if (hit) {
        Land(hit.point, hit.normal);
        return;
    }
    t->SetPosition({next.x, next.y, t->position().z});
    t->SetLocalRotation(t->localRotation() * Engine::Quaternion::Euler(0, 0, m_Spin * dt));
}

void BulletShell::Land(Engine::Vector2 point, Engine::Vector2 normal) {
    Engine::Transform* t = transform();
    // Lifted off the surface by its scaled half thickness: 0.05 at a scale of 2.
    const Engine::Vector2 rest = point + normal * (kHalfThickness * std::fabs(t->localScale().y));
    t->SetPosition({rest.x, rest.y, t->position().z});
    // On its side along the surface.
    const float surface = std::atan2(-normal.x, normal.y) * Engine::Mathf::Rad2Deg;
    // A level floor with the normal (0, 1) gives 0 degrees, a slope with (-0.71, 0.71) gives 45.
    t->SetLocalRotation(Engine::Quaternion::Euler(0, 0, surface));
    m_Velocity = Engine::Vector2::zero();
    m_Lying = true;
    // A case that falls again and lands once more stays silent.
    if (isGround) return;
    isGround = true;
    Korvo::Audio()->PlayAudio3D(kLandingSound, t->position());
}

} // namespace Scrapfur
