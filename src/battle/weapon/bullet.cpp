/*
 * Flies a pooled bullet from shot to hit. ReSetBullet starts a flight, Update grows the tracer and
 * checks the range, FixedUpdate drives the body, and a contact that stops the bullet deals damage
 * and ends the flight. Both ends go through ReCycle, whose m_IsReCycle flag keeps Update and the
 * contact handler idle until the next ReSetBullet. The bullet must be placed and turned before
 * ReSetBullet, which reads the start position.
 */
#include "battle/weapon/bullet.h"
#include "battle/presentation/team_palette.h"

#include "battle/unit/i_hurt.h"
#include "battle/unit/unit.h"
#include "battle/weapon/hit_target.h"
#include "battle/weapon/projectile_motion.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/picture_source.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/korvo.h"

#include <string_view>

namespace Scrapfur {

using VantaFramework::Korvo;
using VantaFramework::PoolEnum;

namespace {

constexpr Engine::Vector2 kTracerStart{0.3f, 0.5f};
constexpr float kTracerLength = 3;
constexpr float kHitEffectMillis = 100;

} // namespace

void Bullet::Awake() { m_Rigid2D = GetComponent<Engine::Rigidbody2D>(); }

void Bullet::ShowSideLook(Engine::SpriteRenderer& tracer) {
    // The template was built in the normal look; the colour-blind one swaps the picture.
    const TeamType side = poolEnum == VantaFramework::PoolEnum::BulletRed ? TeamType::Red : TeamType::Blue;
    const char* wanted = TeamPalette::Of(side).tracerKey;
    if (!m_SkinKey) m_SkinKey = TeamPalette::Of(side, false).tracerKey;
    // Compares the text and not the pointers, and loads nothing when the right picture is already
    // shown.
    if (std::string_view(wanted) == m_SkinKey) return;
    if (auto picture = Engine::PictureSource::Of(world()).Load(wanted)) {
        tracer.SetSprite(std::move(picture));
        // Set only after a successful load, so a failed one is tried again on the next flight. The
        // pointer is kept without a copy, so the palette's keys must outlive the bullet.
        m_SkinKey = wanted;
    }
}

void Bullet::ReSetBullet(float speed, float range, float damage, Unit* owner) {
    m_MoveSpeed = speed;
    m_FlyRange = range;
    m_Damage = damage;
    m_Owner = owner;
    m_IsReCycle = false;
    m_StartPos = transform()->position();
    transform()->SetParent(nullptr);
    gameObject()->SetActive(true);
    m_Time = 0;
    if (Engine::SpriteRenderer* tracer = m_BulletSkin.get()) {
        ShowSideLook(*tracer);
        tracer->SetSize(kTracerStart);
    }
    // Bullets of an enlarged fighter are larger.
    float scale = owner ? owner->transform()->localScale().x : 1.0f;
    transform()->SetLocalScale(Engine::Vector3::one() * scale);
}

void Bullet::Update() {
    if (m_IsReCycle) return;
    if (Engine::SpriteRenderer* tracer = m_BulletSkin.get()) {
        Engine::Vector2 size = tracer->size();
        if (size.y < kTracerLength) {
            m_Time += Engine::Time::deltaTime() * scaleSpeed;
            // With a scaleSpeed of 8, a curve that reaches 1 at time 1 gives the full length of 3
            // after 0.125 s.
            size.y = m_AnimationCurve.Evaluate(m_Time) * kTracerLength;
            tracer->SetSize(size);
        }
    }
    // A bullet that has flown exactly its range is still alive.
    if ((transform()->position() - m_StartPos).sqrMagnitude() > m_FlyRange * m_FlyRange) ReCycle();
}

void Bullet::FixedUpdate() { FlyStraight(m_Rigid2D.get(), m_MoveSpeed); }

void Bullet::OnTriggerEnter2D(Engine::Collider2D* other) {
    // Two colliders touched in the same step hurt only the first: by the second contact ReCycle
    // has set the flag.
    if (m_IsReCycle || !StopsProjectile(other, m_Owner.get())) return;
    Hit(other);
    ReCycle();
}

void Bullet::Hit(Engine::Collider2D* other) {
    Engine::Vector3 position = transform()->position();
    // The callback captures the position and not the bullet, so it stays valid even if it runs
    // after the bullet is back in the pool.
    Korvo::Pool()->GetObj(PoolEnum::BulletHit, [position](Engine::GameObject* effect) {
        Engine::Transform* t = effect->transform();
        t->SetPosition(position);
        t->SetLocalScale(Engine::Vector3::one());
        t->SetRotation(Engine::Quaternion::Euler(0, 0, static_cast<float>(Engine::Random::Range(0, 360))));
        Korvo::Pool()->Recycle(PoolEnum::BulletHit, effect, kHitEffectMillis);
    });
    // The damage does not wait for the effect: a missing effect must not make guns harmless.
    if (IHurt* target = HurtOf(other)) target->GetDamage(m_Damage, m_Owner.get(), position);
}

void Bullet::ReCycle() {
    if (m_IsReCycle) return;
    // Set before the pool call, so that nothing it triggers can return the bullet twice.
    m_IsReCycle = true;
    Korvo::Pool()->Recycle(poolEnum, gameObject(), 0);
}

} // namespace Scrapfur
