/*
 * Runs a pooled hand grenade through its cycle of resting, flying and exploding. SetGrenade gives
 * the resting object a thrower and a colour; ActiveGrenade throws it and DirectActivation drops
 * it, both through Launch, which undoes the resting state before the fuse is started. When the
 * fuse ends, the blast goes off, Receive restores the resting state and the object returns to the
 * pool for its next holder.
 */
#include "battle/explosive/grenade.h"

#include "battle/core/game_data.h"
#include "battle/explosive/explosion.h"
#include "battle/unit/armed_unit.h"
#include "data/tables/constants.h"
#include "engine/object/game_object.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

using VantaFramework::Korvo;

namespace {

constexpr float kRestingScale = 0.5f;
/// Seconds a thrown grenade keeps its resting layer, clear of its thrower's hand.
constexpr float kLeaveHandTime = 0.1f;

// Reads the owner without a null check, so the caller must test it first. In PVP_Single blue marks
// the player's own grenades, in PVP_Team it marks the Blue team's.
bool IsBlueGrenade(const ArmedUnit* owner) {
    switch (GameData::gameTemeType) {
    case GameTemeType::PVP_Single: return owner->isPlayer;
    case GameTemeType::PVP_Team: return owner->teamType == TeamType::Blue;
    case GameTemeType::PVE: return true;
    case GameTemeType::None: break;
    }
    return false;
}

} // namespace

void Grenade::Awake() { Receive(); }

void Grenade::SetGrenade(ArmedUnit* owner) {
    m_Owner = owner;
    const std::shared_ptr<Engine::Sprite>& colour = owner && IsBlueGrenade(owner) ? blueGrenade : redGrenade;
    // A template without the colour pictures keeps the picture it has.
    if (Engine::SpriteRenderer* picture = sprite.get(); picture && colour) picture->SetSprite(colour);
    // In zombie survival the fuse runs from the throw order, not from the release.
    if (GameData::gameTemeType == GameTemeType::PVE) StartFuse();
}

void Grenade::ActiveGrenade() {
    const ArmedUnit* owner = m_Owner.get();
    const Engine::Transform* hand = owner ? owner->trsGrenadePoint.get() : nullptr;
    // Normalised after the cut to two dimensions, so the throw has full speed whatever z part the
    // hand's axis had.
    Engine::Vector2 direction = Engine::Vector2((hand ? hand : transform())->right()).normalized();
    Launch();
    // Set after Launch, because until then the body is kinematic and without gravity.
    if (Engine::Rigidbody2D* body = rigid.get()) body->SetVelocity(direction * Constants::GrenadeFlaySpeed);
    StartFuse();
    StartRoutine(SwitchToDefaultLayer());
}

void Grenade::DirectActivation() {
    Launch();
    // Dropped from a dead hand: it must land, not fall through the floor on its resting layer.
    gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Default"));
    StartFuse();
}

void Grenade::Launch() {
    transform()->SetLocalScale(Engine::Vector3::one());
    if (Engine::Rigidbody2D* body = rigid.get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(Constants::GrenadeGravityScale);
    }
}

void Grenade::Receive() {
    transform()->SetLocalScale(Engine::Vector3::one() * kRestingScale);
    gameObject()->SetLayer(Engine::LayerMask::NameToLayer("NoCollision"));
    if (Engine::Rigidbody2D* body = rigid.get()) {
        body->SetGravityScale(0);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        // A kinematic body keeps moving at its last velocity, so without this the resting grenade
        // would drift off.
        body->SetVelocity(Engine::Vector2::zero());
    }
}

void Grenade::StartFuse() {
    // In PVE the fuse already burns when the throw asks for it again. With a 2.5 s fuse, a release
    // 1 s after SetGrenade leaves 1.5 s of flight, not a fresh 2.5 s.
    if (m_Fuse.IsRunning()) return;
    m_Fuse = StartRoutine(Fuse());
}

Engine::Routine Grenade::Fuse() {
    co_await Engine::WaitForSeconds{Constants::GrenadeBombCounttime};
    Explode(transform()->position(), layerMask, m_Owner.get());
    Receive();
    // Comes last because going back to the pool disables the grenade, which cancels this very
    // routine.
    Korvo::Pool()->Recycle(VantaFramework::PoolEnum::Grenade, gameObject(), 0);
}

Engine::Routine Grenade::SwitchToDefaultLayer() {
    co_await Engine::WaitForSeconds{kLeaveHandTime};
    gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Default"));
}

} // namespace Scrapfur
