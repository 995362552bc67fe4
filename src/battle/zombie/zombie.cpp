/*
 * Drives a zombie from its rise out of the ground to its corpse. Init scales it to the player's
 * weapon, then ReBorn starts Rise, which keeps it invincible and out of Update's hunting until it
 * stands. From then on each Update picks the nearest unit, bites if it is close enough and
 * otherwise may jump, while FixedUpdate walks along moveDir. A bite starts the animation, and the
 * damage is dealt when the animation's event reaches TriggerAttackDamage. isAttacking links the
 * two loops: it holds the target and stops walking and jumping for the length of a bite.
 */
#include "battle/zombie/zombie.h"

#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/core/korvo.h"

#include <algorithm>
#include <string>

namespace Scrapfur {

using MatchAccess::Match;
using VantaFramework::Korvo;

namespace {

constexpr float kRiseHeight = 3;
constexpr float kRiseTime = 2;
constexpr float kBiteTime = 1;
/// How far above the zombie the target must be for a jump.
constexpr float kJumpHeight = 0.5f;
constexpr float kHitPush = 0.1f;
constexpr float kDeathPush = 5;
constexpr float kCorpseMillis = 5000;
/// Zombie kills, in the activity goals.
constexpr int kZombieKillActivity = 3;

} // namespace

void Zombie::Init() {
    // Stronger guns meet tougher zombies: weapon id / 5, at least 1.
    const Role* player = Match() ? Match()->Player() : nullptr;
    int weaponId = player ? player->RoleData().weaponIndex : 0;
    // Integer division: weapon 12 gives 2, so 100 hp becomes 200, and ids below 10 all give 1. The
    // figures are changed in place, so a second Init would build on the already scaled ones.
    float strength = static_cast<float>(std::max(1, weaponId / 5));
    maxHp *= strength;
    hp = maxHp;
    jumpForce = Engine::Random::Range(jumpForce, jumpForce + 1);
    moveSpeed = Engine::Random::Range(moveSpeed - 1, moveSpeed + 1);
    if (IMatch* match = Match()) match->LoadZombieHpItem(this);
    ReBorn();
    // Rise reads this only after its wait, so the first rise shows the health bar too.
    isInitialized = true;
}

void Zombie::ReBorn() {
    unitStateType = UnitStateType::Alive;
    isAttacking = false;
    hp = maxHp;
    if (Engine::CapsuleCollider2D* collider = m_Collider.get()) collider->SetEnabled(true);
    // FixedUpdate doesn't test m_IsAnimation, so a zero direction is what keeps the zombie from
    // walking while it rises.
    moveDir = Engine::Vector2::zero();
    if (Engine::Animator* animator = m_Animator.get()) animator->SetBool("IsRun", false);
    // A rise still running from before would otherwise end the new one's invincibility too early.
    StopRoutine(m_Rise);
    m_Rise = StartRoutine(Rise());
}

Engine::Routine Zombie::Rise() {
    isInvincible = true;
    m_IsAnimation = true;
    if (Engine::CapsuleCollider2D* collider = m_Collider.get()) collider->SetEnabled(false);
    // With the collider off and the body kinematic, physics neither pulls the zombie down nor
    // blocks the 3 units the tween lifts it.
    if (Engine::Rigidbody2D* body = rigid.get()) body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    SetSortingLayer("BG");
    Engine::Vector3 top = transform()->position() + Engine::Vector3{0, kRiseHeight, 0};
    Engine::TweenHandle rise = Engine::Tween::Move(transform(), top, kRiseTime).SetEase(Engine::Ease::Linear);

    co_await Engine::WaitForSeconds{kRiseTime};
    // Wait and tween both last kRiseTime; ending the tween here keeps it from still moving the
    // body once physics takes over.
    rise.Kill(true);
    isInvincible = false;
    m_IsAnimation = false;
    if (Engine::CapsuleCollider2D* collider = m_Collider.get()) collider->SetEnabled(true);
    if (Engine::Rigidbody2D* body = rigid.get()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    SetSortingLayer("Player");
    if (isInitialized) {
        if (IMatch* match = Match()) {
            match->ShowHpItem(this);
            match->HpItem_SetHp(this, hp / maxHp);
        }
    }
}

void Zombie::SetSortingLayer(const char* layer) {
    Engine::Transform* look = m_SpineSkin.get();
    if (!look) return;
    for (Engine::Renderer* renderer : look->gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        renderer->SetSortingLayerName(layer);
    }
}

void Zombie::Update() {
    IMatch* match = Match();
    if ((match && match->Statue() != GameStatue::Running) || IsDeath() || m_IsAnimation) return;
    CheckGround();
    ChooseTarget();
    // Before Jump, since a bite that starts here sets isAttacking and so rules out a jump in the
    // same frame.
    TryBite();
    Jump();
}

void Zombie::ChooseTarget() {
    IMatch* match = Match();
    if (!isAttacking) m_TargetUnit = match ? match->GetNearestUnit(this) : nullptr;
    // With no target the zombie keeps walking the way it went.
    const Unit* target = m_TargetUnit.get();
    if (!target || !isGround) return;
    bool right = target->transform()->position().x > transform()->position().x;
    moveDir = right ? Engine::Vector2::right() : Engine::Vector2::left();
}

void Zombie::TryBite() {
    const Unit* target = m_TargetUnit.get();
    if (isAttacking || !target) return;
    // The squared distance is held against m_AttackRange as it stands: a value of 4 reaches 2
    // units.
    if ((target->transform()->position() - transform()->position()).sqrMagnitude() >= m_AttackRange) return;
    Korvo::Audio()->PlayAudio3D("Sfx/sfx_zombie" + std::to_string(Engine::Random::Range(1, 4)),
                                transform()->position());
    isAttacking = true;
    if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger("Attack");
    StartRoutine(EndAttack());
}

Engine::Routine Zombie::EndAttack() {
    co_await Engine::WaitForSeconds{kBiteTime};
    isAttacking = false;
}

bool Zombie::Jump() {
    const Unit* target = m_TargetUnit.get();
    if (isAttacking || !inJumpArea || !target) return false;
    const Engine::Transform* aim = target->centerPoint.get();
    const Engine::Transform* own = centerPoint.get();
    // Centres are compared: at 1.0 the zombie jumps for a target at 1.6 but not for one at 1.4.
    if (!aim || !own || aim->position().y - own->position().y < kJumpHeight) return false;
    return Unit::Jump();
}

void Zombie::MoveDir(Engine::Vector2 dir) {
    if (isGround) moveDir = dir;
}

void Zombie::FixedUpdate() {
    // Frozen, like the frame's hunting, whenever the match is not running.
    const IMatch* match = Match();
    if ((match && match->Statue() != GameStatue::Running) || IsDeath() || isAttacking) return;
    if (Engine::Animator* animator = m_Animator.get()) animator->SetBool("IsRun", moveDir != Engine::Vector2::zero());
    if (Engine::Transform* look = m_SpineSkin.get()) {
        // Half a turn about the y axis mirrors the look to the left; a direction of zero faces
        // right.
        look->SetLocalRotation(Engine::Quaternion::Euler(0, moveDir.x < 0 ? 180.0f : 0.0f, 0));
    }
    transform()->Translate(Engine::Vector3(moveDir) * (moveSpeed * Engine::Time::fixedDeltaTime()));
}

void Zombie::OnAnimationEvent(std::string_view eventName) {
    if (eventName == "TriggerAttackDamage") TriggerAttackDamage();
}

void Zombie::TriggerAttackDamage() {
    if (IsDeath()) return;
    // Facing left turns only the look, so the box is mirrored by hand: an offset of 0.8 becomes
    // -0.8.
    Engine::Vector2 offset{moveDir.x < 0 ? -m_AtkRangeCenter.x : m_AtkRangeCenter.x, m_AtkRangeCenter.y};
    Engine::Vector2 center = Engine::Vector2(transform()->position()) + offset;
    // A cast of length 0 reports what the box overlaps where it stands.
    int count = Engine::Physics2D::BoxCastAll(center, m_AtkRangeSize, 0, Engine::Vector2::right(), 0,
                                              Engine::LayerMask::GetMask({"Role"}), m_CheckedUnitArr);
    // A fighter with several colliders in the box is bitten once per collider.
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit2D& hit = m_CheckedUnitArr[static_cast<size_t>(i)];
        if (!hit.collider || !hit.collider->IsAlive()) continue;
        if (Role* role = hit.collider->gameObject()->GetComponentInParent<Role>()) {
            role->GetDamage(attackDamage, this, hit.point);
        }
    }
}

void Zombie::Dispose() {}

void Zombie::GetDamage(float damage, Unit* kill, Engine::Vector3 hitPoint) {
    if (isInvincible || IsDeath()) return;
    // Damage without an attacker passes this test and counts.
    if (kill && AreAllies(kill->teamType, teamType)) return;
    IMatch* match = Match();
    if (match) match->JumpHp(this, damage, hitPoint);
    Push(hitPoint, kHitPush);
    hp -= damage;
    if (match) match->HpItem_SetHp(this, hp / maxHp);
    if (hp <= 0) {
        // The cast gives null for a killer that is not a Role, and Dead then credits nobody.
        Dead(dynamic_cast<Role*>(kill), hitPoint);
        hp = 0;
    }
}

void Zombie::Push(Engine::Vector3 from, float strength) {
    Engine::Rigidbody2D* body = rigid.get();
    const Engine::Transform* center = centerPoint.get();
    if (!body || !center) return;
    // Normalized, so the push depends on the side that was hit and not on how far the hit lies
    // from the centre.
    Engine::Vector2 away = Engine::Vector2(center->position() - from).normalized();
    body->AddForce(away * strength, Engine::ForceMode2D::Impulse);
}

void Zombie::Dead(Role* killer, Engine::Vector3 hitPoint) {
    unitStateType = UnitStateType::Death;
    if (killer && killer->isPlayer) DataMgr::activity().AddActivityCompleteCount(kZombieKillActivity);
    IMatch* match = Match();
    if (match && killer) match->Kill(killer);
    if (match) match->HideHpItem(this);
    if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger("Dead");
    // Comes on top of the small push GetDamage gave for the same hit.
    Push(hitPoint, kDeathPush);
    // The delay leaves the corpse lying for a while before the pool takes it back.
    Korvo::Pool()->Recycle(m_PoolEnum, gameObject(), kCorpseMillis);
}

} // namespace Scrapfur
