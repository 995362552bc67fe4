/*
 * Carries a fighter through shooting, throwing, being hit, dying and scoring a kill. Damage passes
 * through the shield to health, and at zero Dead shuts the fighter down, after which a killing
 * fighter is told through OnKill. A throw has two halves joined by currentGrenade: ThrowGrenade
 * puts a pooled grenade in the hand, and ActivateGrenade lets it go. If death comes between them,
 * Dead sets the held grenade off itself.
 */
#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/explosive/c4_bomb.h"
#include "battle/explosive/grenade.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "data/tables/constants.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_impulse.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

using MatchAccess::IsMode;
using MatchAccess::Match;
using VantaFramework::MessageName;

namespace {
constexpr float kCorpseImpulse = 10.0f;
constexpr float kCorpseSpin = 1.0f;
constexpr int kThrowSoundChanceInGrenades = 60;
constexpr int kLastStreakAnnouncement = 5;
} // namespace

// A refused call changes nothing, even when it asks to stop firing. That is why Dead stops the gun
// directly instead of calling this.
void Role::Shoot(bool isShoot) {
    if (!canShoot || IsDeath() || IsMode(GameModelType::Grenades)) return;
    uiInputShoot = isShoot;
    if (gun) gun->SetShootStatus(isShoot);
    if (armAni) armAni->SetBool("Shooting", isShoot);
}

// True means the fighter was free to reload, not that a reload began: without a gun the result is
// still true.
bool Role::ReLoadGun() {
    if (isOutControl || IsDeath() || IsMode(GameModelType::Grenades)) return false;
    if (gun) gun->ReLoad();
    return true;
}

void Role::ThrowGrenade() {
    if (isOutControl || IsDeath() || grenadeCount <= 0) return;
    if (gun && gun->gunStatus != GunStatus::StandBy) return; // neither shooting nor reloading
    Engine::Ref<Role> self(this);
    VantaFramework::Korvo::Pool()->GetObj(VantaFramework::PoolEnum::Grenade, [self](Engine::GameObject* go) {
        Role* role = self.get();
        Grenade* grenade = go ? go->GetComponent<Grenade>() : nullptr;
        if (!role || !grenade) return;
        Engine::Transform* hand = role->trsGrenadePoint.get();
        go->transform()->SetParent(hand, false);
        go->transform()->SetLocalPosition(Engine::Vector3::zero());
        go->transform()->SetLocalRotation(Engine::Quaternion::identity());
        role->currentGrenade = grenade;
        grenade->SetGrenade(role);
        if (role->armAni) role->armAni->SetTrigger("ThrowGrenade");
        // Counted only once the pool has delivered a grenade, so a failed delivery costs nothing.
        --role->grenadeCount;

        const bool grenadesMode = IsMode(GameModelType::Grenades);
        if (role->isPlayer) {
            // Outside Grenades mode the sound plays on every throw of the player; in that mode a
            // draw of 59 plays it and 60 does not.
            if (!grenadesMode || Engine::Random::Range(0, 100) < kThrowSoundChanceInGrenades) {
                VantaFramework::Korvo::Audio()->PlayAudio("Sfx/sfx_throwGrenade");
            }
            role->SendGrenadeCount();
        }
        if (grenadesMode) {
            if (role->isPlayer) MatchAccess::Send(MessageName::RecoverGrenade);
            // Each throw in this mode starts its own cooldown for one grenade, so two quick throws
            // are refilled separately.
            role->StartRoutine(role->After(Constants::GrenadeCooldown, [role] {
                ++role->grenadeCount;
                role->SendGrenadeCount();
            }));
        }
    });
}

void Role::ActivateGrenade() {
    Grenade* grenade = currentGrenade.get();
    // Emptied before the release, so a death later on does not set off a grenade that has already
    // left the hand.
    currentGrenade.Reset();
    if (!grenade) return;
    grenade->transform()->SetParent(nullptr);
    grenade->ActiveGrenade();
}

void Role::GenerateImpulse() {
    if (inpulse) inpulse->GenerateImpulse();
}

void Role::GetDamage(float damage, Unit* kill, Engine::Vector3 hitPoint) {
    // A hit with a null attacker passes the ally check and still does damage.
    if ((kill && AreAllies(kill->teamType, teamType)) || isInvincible || IsDeath()) return;
    if (isPlayer) damage *= 1 - Constants::RoleImmunityDamage;

    IMatch* match = Match();
    const auto* attacker = dynamic_cast<const Role*>(kill);
    if (match && kill && (kill->teamType == TeamType::Blue || (attacker && attacker->isPlayer))) {
        // The number shown is taken after the player's reduction but before the shield, so a fully
        // absorbed hit still shows its damage.
        match->JumpHp(this, damage, hitPoint);
    }
    // With a shield of 50, a hit of 30 leaves 20 and costs no health. With a shield of 30, a hit
    // of 50 empties it and passes 20 on; a hit of exactly 30 empties it and passes on nothing.
    if (m_Shield > 0) {
        if (m_Shield > damage) {
            m_Shield -= damage;
            damage = 0;
        } else {
            damage -= m_Shield;
            m_Shield = 0;
        }
        UpdateShieldBar();
    }
    hp -= damage;
    if (hp <= 0) {
        Dead(kill, hitPoint);
        // A hit larger than the remaining health leaves hp negative; zeroing it keeps the bar's
        // fraction from dropping below 0.
        hp = 0;
    }
    UpdateHpBar();
}

void Role::Dead(Unit* killer, Engine::Vector3 hitPoint) {
    unitStateType = UnitStateType::Death;
    const Engine::Vector3 bodyPosition = body ? body->position() : transform()->position();
    VantaFramework::Korvo::Audio()->PlayAudio3D(Engine::Random::Range(0, 2) == 0 ? "Sfx/sfx_dead1" : "Sfx/sfx_dead2",
                                                bodyPosition);
    StopTimedSequences();

    if (Engine::Rigidbody2D* corpse = rigid.get()) {
        // The old velocity is cleared first so the impulse alone decides the throw. It points from
        // the hit to the body: hit at (2, 0) with the body at (0, 0), the push is (-10, 0),
        // however large the damage was.
        corpse->SetVelocity(Engine::Vector2::zero());
        corpse->SetAngularVelocity(kCorpseSpin);
        corpse->SetFreezeRotation(false);
        const Engine::Vector2 away = Engine::Vector2(bodyPosition - hitPoint).normalized();
        corpse->AddForce(away * kCorpseImpulse, Engine::ForceMode2D::Impulse);
    }
    if (Grenade* held = currentGrenade.get()) {
        held->transform()->SetParent(nullptr);
        held->DirectActivation();
    }
    currentGrenade.Reset();

    SetRunning(false);
    for (Engine::Animator* animator : {legAni.get(), armAni.get()}) {
        if (!animator) continue;
        animator->SetBool("IsDead", true);
        animator->SetTrigger("Dead");
    }
    IMatch* match = Match();
    if (match) match->HideHpItem(this);
    if (Gun* g = gun.get()) {
        g->gameObject()->SetActive(true);
        g->SetShootStatus(false);
        g->ThrowWeapon();
    }
    // The end actions run here because the effects' timers were stopped above; without this call
    // an effect in force would outlast the death.
    Recover();
    continueKillCount = 0;
    SetEyesDead(true);

    if (!killer) return;
    if (killer->unitType == UnitType::Zombie) {
        if (!match) return;
        // Killed by a zombie, the player gets a window and no rebirth is requested here, while a
        // bot is reborn through the match.
        if (isPlayer) {
            match->ShowZombieModeDeadWindow();
        } else {
            match->ShowRoleDeadMask(this);
            match->RebirthRole(this, false);
        }
        return;
    }
    if (auto* killerRole = dynamic_cast<Role*>(killer)) {
        killerRole->OnKill(this);
        murderer = killerRole;
        if (match) {
            match->Kill(killerRole, this);
            match->RebirthRole(this, false);
            if (isPlayer) match->ShowCountdownDeathWnd(m_RebirthTime);
        }
    }
    // The order matters: RecoverNormalStatus clears hasC4Bomb, so the drop has to be decided
    // before it. The flag stays true during planting, so a planter killed at work also drops a
    // bomb.
    if (IsMode(GameModelType::Blast)) {
        if (C4Bomb* bomb = m_TempC4Bomb.get(); bomb && m_OnInstall) bomb->Fail();
        m_TempC4Bomb.Reset();
        if (hasC4Bomb) {
            hasC4Bomb = false;
            if (c4BombRoot) c4BombRoot->SetActive(false);
            DropC4Bomb();
        }
        RecoverNormalStatus();
    }
    if (IsMode(GameModelType::CaptureFlag) && hasFlag) {
        SetFlagActive(false);
        DropFlag();
        hasFlag = false;
    }
}

void Role::OnKill(Role* enemy) {
    if (!isPlayer) return;
    ++continueKillCount;
    MatchAccess::Send(MessageName::UpdatePlayerScore);
    // The streak count doubles as the enum value: the third kill in a row announces value 3, and
    // from the sixth on it stays Legendary. Revenge takes precedence over both and clears
    // murderer, so it is announced once per death.
    VoiceBroadcastType type = VoiceBroadcastType::Legendary;
    if (enemy && murderer.get() == enemy) {
        murderer.Reset();
        type = VoiceBroadcastType::Revenge;
    } else if (continueKillCount <= kLastStreakAnnouncement) {
        type = static_cast<VoiceBroadcastType>(continueKillCount);
    }
    if (IMatch* match = Match()) match->VoiceBroadcast(type);
}

void Role::UpdateHpBar() {
    if (IMatch* match = Match()) match->HpItem_SetHp(this, hp / maxHp);
}

// Measured against maxHp, as health is, so both bars share a scale: a shield of 50 with maxHp 100
// gives 0.5.
void Role::UpdateShieldBar() {
    if (IMatch* match = Match()) match->HpItem_SetShield(this, m_Shield / maxHp);
}

void Role::Recover() {
    EndNow(OnEnlargeCB, m_EnlargeTimer);
    EndNow(OnAccelerateCB, m_AccelerateTimer);
    EndNow(OnHurtCB, m_HurtTimer);
    EndNow(OnUnlimitedAmmoCB, m_UnlimitedAmmoTimer);
    EndNow(OnDizzinessCB, m_DizzinessTimer);
}

} // namespace Scrapfur
