/*
 * Sets off one blast: sound and pooled effect first, then a single query for colliders in range,
 * whose units are pushed and hurt. Neither push nor damage weakens with distance.
 */
#include "battle/explosive/explosion.h"

#include "battle/unit/unit.h"
#include "data/tables/constants.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/core/korvo.h"

#include <array>

namespace Scrapfur {

using VantaFramework::Korvo;
using VantaFramework::PoolEnum;

namespace {

constexpr float kMinDamage = 180;
constexpr float kEffectScale = 3;
constexpr float kEffectMillis = 3000;
/// Colliders one blast can reach at most.
constexpr size_t kMaxHits = 32;

} // namespace

void Explode(Engine::Vector3 position, int layerMask, Unit* owner) {
    Korvo::Audio()->PlayAudio3D("Sfx/sfx_grenadeBomb", position);
    // The position is captured by copy, so the callback does not depend on this call's locals.
    Korvo::Pool()->GetObj(PoolEnum::ExplosionRoundFire, [position](Engine::GameObject* effect) {
        effect->transform()->SetPosition(position);
        effect->transform()->SetLocalScale(Engine::Vector3::one() * kEffectScale);
        Korvo::Pool()->Recycle(PoolEnum::ExplosionRoundFire, effect, kEffectMillis);
    });

    std::array<Engine::RaycastHit2D, kMaxHits> hits{};
    // With a cast distance of 0 the circle does not travel, so this is an overlap test and the
    // direction has no effect.
    int count = Engine::Physics2D::CircleCastAll(position, Constants::GrenadeDamageRange, Engine::Vector2::right(), 0,
                                                 layerMask, hits);
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit2D& hit = hits[static_cast<size_t>(i)];
        Engine::Rigidbody2D* body = hit.rigidbody;
        if (!body || !body->IsAlive()) continue;
        // Needed besides the ally test: an owner without a team is not its own ally.
        if (owner && body->gameObject() == owner->gameObject()) continue;
        auto* unit = body->gameObject()->GetComponent<Unit>();
        // Without an owner no unit is spared; an owner of team None spares only itself.
        if (!unit || (owner && AreAllies(unit->teamType, owner->teamType))) continue;
        // Unit length, so only the direction matters: an offset of (3, 4) becomes (0.6, 0.8).
        Engine::Vector2 away = (hit.point - Engine::Vector2(position)).normalized();
        body->AddForce(away * Constants::GrenadeForce, Engine::ForceMode2D::Impulse);
        unit->GetDamage(Engine::Random::Range(kMinDamage, Constants::GrenadeDamage), owner, hit.point);
    }
}

} // namespace Scrapfur
