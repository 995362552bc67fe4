/*
 * Runs the gun frame by frame: Update finishes a due reload, then lets a gun in the Shooting state
 * fire whenever its interval has passed, either a rocket or an ordinary shot. An ordinary shot
 * takes its bullets and its case from the pool, plays the sound, the arm and the flash, kicks the
 * owner back and uses up one round. When the magazine is empty ReLoad sets a finishing time, and a
 * later Update refills it through FinishReload. Both kinds of shot share m_LastFireTime, and the
 * owner must exist before Fire or FireRPG is called.
 */
#include "battle/weapon/gun.h"

#include "battle/core/game_data.h"
#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/unit/armed_unit.h"
#include "battle/unit/unit.h"
#include "battle/weapon/bullet.h"
#include "battle/weapon/bullet_shell.h"
#include "battle/weapon/hit_target.h"
#include "battle/weapon/rpg_bullet.h"
#include "battle/weapon/vibration.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

using VantaFramework::Korvo;
using VantaFramework::MessageName;
using VantaFramework::PoolEnum;

namespace {

/// Seconds between two rockets.
constexpr float kRocketInterval = 1;

} // namespace

void Gun::SetShootStatus(bool isShoot) {
    // The request is dropped, not stored, so after a reload the gun stands by until it is told to
    // shoot again; FinishReload passes the player's input on for that.
    if (gunStatus == GunStatus::Reload) return;
    gunStatus = isShoot ? GunStatus::Shooting : GunStatus::StandBy;
}

void Gun::Update() {
    float now = Engine::Time::time();
    // Comes before the owner checks, so a reload also completes while the owner is out of control
    // or gone.
    if (gunStatus == GunStatus::Reload && now >= m_ReloadDoneTime) FinishReload();
    ArmedUnit* owner = m_Owner.get();
    if (!owner || owner->isOutControl || gunStatus != GunStatus::Shooting) return;

    if (m_IsRPG) {
        if (now - m_LastFireTime < kRocketInterval) return;
        m_LastFireTime = now;
        FireRPG();
        if (m_RemainRPGAmmo <= 0) {
            // Left before the skin is requested, so that the gun's own key can carry its top-level
            // suffix.
            m_IsRPG = false;
            SetWeaponSkin(m_Cfg.ID);
        }
        return;
    }
    if (now - m_LastFireTime < Firerate()) return;
    m_LastFireTime = now;
    Fire();
    // With unlimited ammunition Fire has already sent -1, which a count sent here would replace.
    if (!isUnlimitedAmmo) SendToPlayer(MessageName::UpdateAmmoCount, m_CurAmmoCount);
    if (m_CurAmmoCount <= 0) ReLoad();
}

Engine::Vector3 Gun::GunPosition() const {
    const Engine::SpriteRenderer* picture = skin.get();
    return (picture ? picture->transform() : transform())->position();
}

void Gun::Fire() {
    ArmedUnit* owner = m_Owner.get();
    Korvo::Audio()->PlayAudio3D(m_ShotSound, GunPosition());
    if (Engine::Animator* arm = owner->armAni.get()) arm->SetTrigger("Shoot");
    PlayGunFire();

    PoolEnum kind = BulletKind();
    if (m_Cfg.FireCount == 1) {
        float spread = Accurate();
        // An accuracy figure of 3 puts the bullet anywhere between -3 and +3 degrees off the
        // barrel.
        CreateBullet(kind, Engine::Random::Range(-spread, spread));
    } else {
        // A fixed fan: 0, -A, +2A, -3A, +4A ...
        float sign = 1;
        for (int i = 0; i < m_Cfg.FireCount; ++i) {
            // With a figure of 2 and five pellets the angles are 0, -2, 4, -6 and 8, the same at
            // each shot.
            CreateBullet(kind, Accurate() * static_cast<float>(i) * sign);
            sign = -sign;
        }
    }

    if (owner->isPlayer) owner->GenerateImpulse();
    EjectShell();
    if (owner->isGround) {
        Engine::Rigidbody2D* body = owner->rigid.get();
        Engine::Transform* look = owner->skin.get();
        // The kick goes against the way the body looks, not against the barrel, and is left out in
        // the air.
        if (body && look) body->AddForce(-Engine::Vector2(look->right()) * recoilForce, Engine::ForceMode2D::Impulse);
    }

    if (isUnlimitedAmmo) {
        SendToPlayer(MessageName::UpdateAmmoCount, -1);
    } else {
        // One round goes per shot, however many pellets FireCount makes of it.
        --m_CurAmmoCount;
    }
}

void Gun::PlayGunFire() {
    Engine::Animator* flash = gunFire.get();
    const ArmedUnit* owner = m_Owner.get();
    if (!flash || !owner) return;
    bool isBlue = false;
    switch (GameData::gameTemeType) {
    case GameTemeType::PVP_Single: isBlue = owner->isPlayer; break;
    case GameTemeType::PVP_Team: isBlue = owner->teamType == TeamType::Blue; break;
    // The flash goes by the game type first, unlike BulletKind, which starts from the team: here
    // it is blue for every shooter.
    case GameTemeType::PVE: isBlue = true; break;
    case GameTemeType::None: break;
    }
    flash->SetBool("IsBlue", isBlue);
    flash->SetTrigger("Fire");
}

PoolEnum Gun::BulletKind() const {
    const ArmedUnit* owner = m_Owner.get();
    switch (owner->teamType) {
    case TeamType::Blue: return PoolEnum::BulletBlue;
    case TeamType::Red: return PoolEnum::BulletRed;
    case TeamType::None: break;
    }
    return owner->isPlayer ? PoolEnum::BulletBlue : PoolEnum::BulletRed;
}

// The pool hands out synchronously, inside GetObj: its callbacks capture one reference to what
// they need, small enough that making the callback allocates nothing.

void Gun::CreateBullet(PoolEnum kind, float angle) {
    // Lives on the stack and is captured by reference, so the callback must not be kept after
    // GetObj returns.
    struct Shot {
        Gun* gun;
        Engine::Transform* muzzle;
        float angle;
    } shot{this, firePoint.get(), angle};
    if (!shot.muzzle) return;
    Korvo::Pool()->GetObj(kind, [&shot](Engine::GameObject* go) {
        Engine::Transform* t = go->transform();
        t->SetParent(shot.muzzle);
        t->SetPosition(shot.muzzle->position());
        // The angle is local to the muzzle, which is why the parent is set first: 0 points along
        // the firing direction.
        t->SetLocalRotation(Engine::Quaternion::Euler(0, 0, shot.angle));
        Gun& gun = *shot.gun;
        if (auto* bullet = go->GetComponent<Bullet>()) {
            // Hurt() is read for each bullet, so the pellets of one shot roll their criticals
            // separately.
            bullet->ReSetBullet(gun.BulletRate(), gun.Range(), gun.Hurt(), gun.m_Owner.get());
        }
    });
}

void Gun::EjectShell() {
    // Drawn whether or not the case is shown, so a match plays the same headless and in a window.
    const float kick = Engine::Random::Range(BulletShell::kMinKick, BulletShell::kMaxKick);
    const float spin = Engine::Random::Range(BulletShell::kMinKick, BulletShell::kMaxKick);
    if (!Engine::RenderRegistry::Of(world()).drawn()) return;
    const Engine::SpriteRenderer* picture = skin.get();
    const Engine::Transform* gunTransform = picture ? picture->transform() : transform();
    struct Ejection {
        Engine::Vector3 position;
        Engine::Vector3 right;
        float ownerScale;
        float kick;
        float spin;
    } ejection{gunTransform->position(), gunTransform->right(), m_Owner->transform()->localScale().x, kick, spin};
    Korvo::Pool()->GetObj(PoolEnum::BulletShell, [&ejection](Engine::GameObject* go) {
        if (auto* shell = go->GetComponent<BulletShell>()) {
            shell->Eject(ejection.position, ejection.right, ejection.ownerScale, ejection.kick, ejection.spin);
        }
    });
}

// A rocket has no spread, recoil or case and leaves the magazine alone. It starts at firePoint but
// takes its direction from fireRoot.
void Gun::FireRPG() {
    ArmedUnit* owner = m_Owner.get();
    Korvo::Audio()->PlayAudio3D("GunShot/sfx_gunShot0", GunPosition());
    Korvo::Pool()->GetObj(PoolEnum::RPGAmmo, [this](Engine::GameObject* go) {
        ArmedUnit* shooter = m_Owner.get();
        if (Engine::Transform* muzzle = firePoint.get()) go->transform()->SetPosition(muzzle->position());
        if (Engine::Transform* mount = fireRoot.get()) go->transform()->SetRotation(mount->rotation());
        if (auto* rocket = go->GetComponent<RPGBullet>()) rocket->SetOwner(shooter);
        if (shooter->isPlayer) Vibration::Vibrate();
    });
    if (Engine::Animator* arm = owner->armAni.get()) arm->SetTrigger("Shoot");
    PlayGunFire();
    if (owner->isPlayer) owner->GenerateImpulse();
    --m_RemainRPGAmmo;
}

void Gun::ReLoad() {
    // A repeated call must not push the finishing time back.
    if (gunStatus == GunStatus::Reload) return;
    gunStatus = GunStatus::Reload;
    float seconds = Reload();
    m_ReloadDoneTime = Engine::Time::time() + seconds;
    ArmedUnit* owner = m_Owner.get();
    if (!owner) return;
    if (owner->isPlayer) {
        Korvo::Audio()->PlayAudio("Sfx/sfx_reload");
        if (IMatch* match = MatchAccess::Match()) match->PlayReloadAni(seconds);
    }
    if (Engine::Animator* arm = owner->armAni.get()) arm->SetTrigger("ReLoad");
    ShowReloading(true);
}

void Gun::FinishReload() {
    m_CurAmmoCount = Ammo();
    // Must come before owner->Shoot, since SetShootStatus ignores requests while the status is
    // Reload.
    gunStatus = GunStatus::StandBy;
    ShowReloading(false);
    ArmedUnit* owner = m_Owner.get();
    if (!owner || !owner->isPlayer) return;
    owner->Shoot(owner->uiInputShoot);
    SendToPlayer(MessageName::ReloadDone, m_CurAmmoCount);
}

void Gun::ShowReloading(bool isShow) {
    IMatch* match = MatchAccess::Match();
    if (match && m_Owner) match->SetReloadGunStatus(m_Owner.get(), isShow);
}

Unit* Gun::RayDetection() {
    const Engine::Transform* muzzle = firePoint.get();
    if (!muzzle) return nullptr;
    Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(muzzle->position(), muzzle->right(), Range(), rayDetectionMask);
    // The one hit the ray reports decides: a wall reported in place of a unit gives null. The ray
    // is as long as the Range() the bullets get.
    if (!hit || !hit.collider->gameObject()->CompareTag("Player")) return nullptr;
    return UnitOf(hit.collider);
}

} // namespace Scrapfur
