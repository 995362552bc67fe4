/*
 * Runs a fighter's part in planting, defusing, carrying and dropping the bomb. Touching a site or
 * a bomb records it, then offers the player a button or starts a bot that is on the ground.
 * Starting the job locks the fighter in place before the bomb's timer begins; the bomb's callback
 * or a cancel unlocks it. Pooled bombs arrive through callbacks, so the fighter is looked up again
 * when they run.
 */
#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/explosive/c4_bomb.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

using MatchAccess::Match;

namespace {
// The button belongs to the player, so callers check isPlayer first; a bot entering a site would
// otherwise switch it.
void ShowButton(bool show) {
    IMatch* match = Match();
    if (!match) return;
    if (show) match->ShowBlastBtn();
    else match->HideBlastBtn();
}
} // namespace

// The site is stored before the team and bomb checks, so it is known even for a fighter with
// nothing to plant. During a job the stored site is left alone, because the pool callback parents
// the new bomb to it.
void Role::EnterBombPos(Engine::Collider2D* other) {
    if (m_OnInstall) return;
    m_BombPos = other->transform();
    if (blastTeamType != BlastTeamType::Loader || !hasC4Bomb) return;
    if (isPlayer) ShowButton(true);
    else if (isGround) StartInstallOrUnInstallC4Bomb();
}

void Role::ExitBombPos() {
    m_BombPos.Reset();
    m_TempC4Bomb.Reset();
    if (isPlayer) ShowButton(false);
}

void Role::TouchC4Bomb(Engine::Collider2D* other) {
    C4Bomb* bomb = other->gameObject()->GetComponentInParent<C4Bomb>();
    if (!bomb) return;
    if (blastTeamType == BlastTeamType::Dismantler && bomb->bombStatus == C4Bomb::BombStatus::Start &&
        !bomb->onUnInstall) {
        m_TempC4Bomb = bomb;
        if (isPlayer) ShowButton(true);
        else if (isGround) StartInstallOrUnInstallC4Bomb();
    } else if (blastTeamType == BlastTeamType::Loader && bomb->bombStatus == C4Bomb::BombStatus::Drop) {
        // The bomb on the ground is released as the one on the back appears, so the pick-up never
        // shows two.
        bomb->Release();
        if (c4BombRoot) c4BombRoot->SetActive(true);
        hasC4Bomb = true;
    }
}

void Role::StartInstallOrUnInstallC4Bomb() {
    if (IsDeath()) return;
    Engine::Ref<Role> self(this);
    switch (blastTeamType) {
    case BlastTeamType::Dismantler: {
        C4Bomb* bomb = m_TempC4Bomb.get();
        if (!bomb) return; // the button is only offered after touching the planted bomb
        EnterInstallOrUnInstallStatus();
        // Entering the status has already set isOutControl, which makes AutoAim return early, so
        // this turn towards the bomb is not overwritten on the next frame.
        LookAt(bomb->transform()->position());
        bomb->StartUnInstallBomb(m_UnInstallTime, [self] {
            if (Role* role = self.get()) role->RecoverNormalStatus();
        });
        break;
    }
    case BlastTeamType::Loader: {
        if (!hasC4Bomb) return;
        EnterInstallOrUnInstallStatus();
        VantaFramework::Korvo::Pool()->GetObj(VantaFramework::PoolEnum::C4Bomb, [self](Engine::GameObject* go) {
            Role* role = self.get();
            C4Bomb* bomb = go ? go->GetComponent<C4Bomb>() : nullptr;
            if (!role || !bomb) return;
            go->transform()->SetParent(role->m_BombPos.get());
            if (role->c4BombInstallRoot) go->transform()->SetPosition(role->c4BombInstallRoot->position());
            go->transform()->SetLocalScale(Engine::Vector3::one());
            // Kept so that a cancel or a death during planting can find the unfinished bomb.
            role->m_TempC4Bomb = bomb;
            bomb->StartInstallBomb(role->m_InstallTime, [self] {
                if (Role* planter = self.get()) planter->RecoverNormalStatus();
            });
        });
        break;
    }
    case BlastTeamType::None:
        Engine::Log::Error("Wrong type of blast team:" + std::string(NameOf(blastTeamType)));
        break;
    }
}

void Role::EnterInstallOrUnInstallStatus() {
    m_OnInstall = true;
    isOutControl = true;
    if (c4BombRoot) c4BombRoot->SetActive(false);
    if (gun) gun->gameObject()->SetActive(false);
    moveDir = Engine::Vector2::zero();
    if (Engine::Rigidbody2D* body = rigid.get()) {
        body->SetVelocity(Engine::Vector2::zero());
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    if (armAni) armAni->SetBool("InstallBomb", true);
    SetRunning(false);
}

// Undoes the lock and also clears hasC4Bomb, which is right after a finished plant. Other callers
// must allow for that: a cancel sets the flag again afterwards, and Dead drops the bomb
// beforehand.
void Role::RecoverNormalStatus() {
    m_TempC4Bomb.Reset();
    m_OnInstall = false;
    isOutControl = false;
    hasC4Bomb = false;
    if (gun) gun->gameObject()->SetActive(true);
    if (rigid) rigid->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    if (armAni) armAni->SetBool("InstallBomb", false);
    if (isPlayer) ShowButton(false);
}

void Role::CancelInstallOrUnInstallC4Bomb() {
    // The release of the hold button also comes after a plant or defuse has completed; only a
    // job in progress is cancelled, so a finished planter never gets the bomb back.
    if (!m_OnInstall) return;
    // An Idle bomb here is one still being planted: it is released and the worn bomb shown again.
    // An interrupted defuse is reported to the bomb with Fail instead.
    if (C4Bomb* bomb = m_TempC4Bomb.get()) {
        if (bomb->bombStatus == C4Bomb::BombStatus::Idle) {
            if (c4BombRoot) c4BombRoot->SetActive(true);
            bomb->Release();
        } else if (bomb->onUnInstall) {
            bomb->Fail();
        }
    }
    RecoverNormalStatus();
    // Must follow RecoverNormalStatus, which has just cleared the flag; set earlier, it would be
    // lost and the loader could not plant again.
    if (blastTeamType == BlastTeamType::Loader) hasC4Bomb = true;
}

// Leaves hasC4Bomb and the worn bomb untouched; the caller clears both, as Dead does, or the
// fighter would still carry a bomb after dropping one.
void Role::DropC4Bomb() {
    Engine::Ref<Role> self(this);
    VantaFramework::Korvo::Pool()->GetObj(VantaFramework::PoolEnum::C4Bomb, [self](Engine::GameObject* go) {
        Role* role = self.get();
        C4Bomb* bomb = go ? go->GetComponent<C4Bomb>() : nullptr;
        if (!role || !bomb) return;
        if (role->c4BombInstallRoot) go->transform()->SetPosition(role->c4BombInstallRoot->position());
        go->transform()->SetLocalScale(Engine::Vector3::one());
        bomb->Drop();
    });
}

} // namespace Scrapfur
