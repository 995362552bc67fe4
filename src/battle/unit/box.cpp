/*
 * Takes a crate from its first hit to its debris. GetDamage pushes the body, starts the flash and
 * lowers the health; Update ends the flash; at 0 health or below Explosion frees the pieces and
 * destroys the crate. Awake overwrites baseHp with the configured health, so a value set earlier
 * is lost.
 */
#include "battle/unit/box.h"

#include "data/tables/constants.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/renderer_material.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

namespace {
constexpr float kDebrisLifetime = 3.0f;
constexpr float kDebrisGravityScale = 0.98f;

// The Ref is passed by value so that the coroutine owns a copy across the wait; a reference could
// dangle when it resumes.
Engine::Routine DestroyAfter(Engine::Ref<Engine::GameObject> piece, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    Engine::GameObject::Destroy(piece);
}
} // namespace

void Box::Awake() {
    baseHp = static_cast<float>(Constants::GameBoxHp);
    if (Engine::SpriteRenderer* renderer = spriteRenderer.get()) {
        renderer->gameObject()->GetOrAddComponent<Engine::RendererMaterial>();
    }
}

Engine::RendererMaterial* Box::Material() const {
    Engine::SpriteRenderer* renderer = spriteRenderer.get();
    return renderer ? renderer->gameObject()->GetOrAddComponent<Engine::RendererMaterial>() : nullptr;
}

void Box::GetDamage(float value, Unit* /*killer*/, Engine::Vector3 hitPoint) {
    if (!IsAlive()) return; // a second bullet of the step that broke it
    if (Engine::Rigidbody2D* body = rigid.get()) {
        const Engine::Vector2 closest = body->ClosestPoint(hitPoint);
        // Points from the struck side through the body: with the body at (5, 1) and the closest
        // point at (4, 1), a repelForce of 2.5 gives the impulse (2.5, 0).
        const Engine::Vector2 push = (body->position() - closest).normalized() * repelForce;
        body->AddForce(push, Engine::ForceMode2D::Impulse);
    }
    isHit = true;
    // A new hit extends the flash: with an interval of 0.05, hits at 1.00 s and 1.03 s keep it on
    // until 1.08 s.
    lastFlash = Engine::Time::time();
    if (Engine::RendererMaterial* material = Material()) material->SetInt(kBeAttack, 1);
    baseHp -= value;
    if (baseHp <= 0) Explosion();
}

void Box::Update() {
    if (!isHit || Engine::Time::time() <= lastFlash + interval) return;
    if (Engine::RendererMaterial* material = Material()) material->SetInt(kBeAttack, 0);
    isHit = false;
    lastFlash = Engine::Time::time();
}

void Box::Explosion() {
    VantaFramework::Korvo::Audio()->PlayAudio3D(kBrokenSound, transform()->position());
    for (const auto& pieceRef : debrisArr) {
        Engine::Transform* piece = pieceRef.get();
        if (!piece) continue;
        // Detached before the crate is destroyed below, or the piece would go with its parent.
        piece->SetParent(nullptr);
        Engine::GameObject* go = piece->gameObject();
        if (auto* collider = go->GetComponent<Engine::Collider2D>()) collider->SetEnabled(true);
        auto* body = go->GetOrAddComponent<Engine::Rigidbody2D>();
        body->SetMass(Engine::Random::Range(1.0f, 2.0f));
        body->SetGravityScale(kDebrisGravityScale);
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        const Engine::Vector2 direction{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(0.0f, 1.0f)};
        body->AddForce(direction.normalized() * explosiveForce, Engine::ForceMode2D::Force);
        // Started on the piece's own body, since the crate does not outlive this call.
        body->StartRoutine(DestroyAfter(go, kDebrisLifetime));
    }
    Engine::GameObject::Destroy(gameObject());
}

} // namespace Scrapfur
