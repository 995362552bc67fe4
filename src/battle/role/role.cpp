/*
 * Sets a fighter up and carries it through its lives. Init stores the match data, prepares the gun
 * and works out the attributes; ActivateRole then starts the first life through Rebirth and hands
 * control to the AI or to the player's controls. Init has to come first, because Rebirth refills
 * hp from maxHp and uses the invincible time worked out there. Delays and timed effects run as
 * coroutines on the fighter, and Rebirth stops them all before it starts new ones.
 */
#include "battle/role/role.h"

#include "battle/ai/search_scope.h"
#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/weapon/gun.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/core/korvo.h"

#include <fmt/format.h>

#include <string>

namespace Scrapfur {

using MatchAccess::Match;

namespace {
constexpr float kGravityScale = 2.0f;
constexpr float kCheckRange = 0.1f;
constexpr float kAIJumpDelay = 2.0f;
constexpr float kAIShootDelay = 1.0f;

/// Talents in the order they apply: health first (13 refills it), then speed, critical rate,
/// rebirth, invincibility, damage, defusing and planting.
constexpr int kTalentOrder[] = {1, 11, 13, 2, 3, 10, 4, 5, 6, 9, 12, 7, 8};
} // namespace

void Role::Init(const ::Scrapfur::RoleData& roleData) {
    m_RoleData = roleData;
    m_WeaponTable = DataMgr::weapon().GetWeaponTable(roleData.weaponIndex);
    // Without a weapon row the setup stops here: the gun is not initialised and no attributes are
    // set, health included.
    if (!m_WeaponTable) {
        Engine::Log::Error("No WeaponTable row for gun " + std::to_string(roleData.weaponIndex) + ": " +
                           gameObject()->name() + " cannot fight");
        return;
    }
    // The gun comes before the attributes, since InitAttribute takes the search range from
    // gun->Range().
    if (Gun* g = gun.get()) g->Init(this, *m_WeaponTable);
    InitAttribute();
}

void Role::InitAttribute() {
    teamType = m_RoleData.teamType;
    blastTeamType = m_RoleData.blastTeamType;
    isPlayer = m_RoleData.isPlayer;
    hasC4Bomb = m_RoleData.hasC4;
    if (hasC4Bomb && c4BombRoot) c4BombRoot->SetActive(true);

    const auto saved = DataMgr::role().GetSaveRoleTable(m_RoleData.roleTable.ID);
    // A fighter without a save entry counts as having no stars and gets the table's health alone.
    const int stars = saved ? saved->star : 0;
    maxHp = static_cast<float>(m_RoleData.roleTable.Hp + Constants::PerStarHp * stars);
    hp = maxHp;

    moveSpeed = Constants::RoleMovespeed;
    jumpForce = Constants::RoleJumpforce;
    m_RebirthTime = Constants::RoleRebirthTime;
    m_InvincibleTime = Constants::RoleInvincibleTime;
    if (Engine::Rigidbody2D* body = rigid.get()) body->SetGravityScale(kGravityScale);
    if (SearchScope* scope = searchScope.get(); scope && gun) scope->SetRange(gun->Range());
    checkRangeX = {-kCheckRange, kCheckRange};

    if (isPlayer) {
        const SaveTalent& talents = DataMgr::talent();
        // Only talents the player has and the table knows take effect; bots skip this block.
        // Health and speed talents multiply, so 200 health with two talents of 10 becomes 220,
        // then 242. Critical rate and damage bonuses add up as fractions, so 10 and 20 give 0.3.
        // The time talents add or subtract their value directly.
        for (int id : kTalentOrder) {
            const Table::TalentTable* talent = talents.HasTalent(id) ? talents.GetTalentTable(id) : nullptr;
            if (!talent) continue;
            const float value = static_cast<float>(talent->Value);
            switch (id) {
            case 1:
            case 11:
            case 13: maxHp *= 1 + value / 100; break;
            case 2: moveSpeed *= 1 + value / 100; break;
            case 3:
            case 10: m_CriticalHitRate += value / 100; break;
            case 4: m_RebirthTime -= value; break;
            case 5: m_InvincibleTime += value; break;
            case 6:
            case 9:
            case 12: m_DamageBonus += value / 100; break;
            case 7: m_UnInstallTime -= value; break;
            case 8: m_InstallTime -= value; break;
            }
        }
        LogPlayerLoadout(stars);
    }
    // Filled again because the talents may have raised maxHp since the first assignment.
    hp = maxHp;
}

void Role::LogPlayerLoadout(int stars) const {
    // What the player takes into the match, figured as the battle uses it (the gun's damage
    // without drawing a critical hit), so a run can be checked against the save.
    std::string talents;
    for (std::int32_t id : DataMgr::talent().GetSortTalentID())
        talents += (talents.empty() ? "" : ",") + std::to_string(id);
    const int gunLv = m_RoleData.gunLv;
    // With Hurt 20, HurtUp 3, level 4 and a bonus of 0.1 this is (20 + 12) * 1.1 = 35.2.
    const float damage =
        m_WeaponTable ? static_cast<float>(m_WeaponTable->Hurt + m_WeaponTable->HurtUp * gunLv) * (1 + m_DamageBonus)
                      : 0.0f;
    Engine::Log::Info(fmt::format("Player loadout: fighter {} stars {} hp {}, gun {} level {} damage {}, talents [{}]",
                                  m_RoleData.roleTable.ID, stars, maxHp, m_RoleData.weaponIndex, gunLv, damage,
                                  talents));
}

void Role::InitUI() {
    if (IMatch* match = Match()) match->LoadRoleHpItem(this);
}

void Role::ActivateRole() {
    Rebirth();
    if (!isPlayer) {
        activeAI = true;
        return;
    }
    if (IMatch* match = Match()) match->ConnectControls(this);
}

// Used for the first life as well as for later ones, so whatever a life can change has to be put
// back here.
void Role::Rebirth() {
    unitStateType = UnitStateType::Alive;
    m_Shield = 0;
    grenadeCount = 1;
    hp = maxHp;
    moveDir = Engine::Vector2::zero();

    if (Engine::Rigidbody2D* body = rigid.get()) {
        body->SetFreezeRotation(true);
        transform()->SetRotation(Engine::Quaternion::identity());
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    // Must come before Invincible and the jump and shoot delays below, which start routines of
    // their own that this would stop. Timers left from the last life end here without running
    // their actions.
    StopTimedSequences();
    if (Gun* g = gun.get()) {
        g->ReSetWeapon();
        g->ResetWeaponPos();
    }
    IMatch* match = Match();
    if (match) {
        match->ShowHpItem(this);
        match->HpItem_Reload(this);
    }
    for (Engine::Animator* animator : {legAni.get(), armAni.get()}) {
        if (animator) animator->SetBool("IsDead", false);
    }
    SetEyesDead(false);
    Invincible(m_InvincibleTime);

    canJump = false;
    StartRoutine(After(kAIJumpDelay, [this] { canJump = true; }));
    if (isPlayer) {
        if (match) match->SetCameraTarget(transform());
        SendGrenadeCount();
    } else {
        // Bots alone wait before shooting; the jump delay above applies to the player too.
        canShoot = false;
        StartRoutine(After(kAIShootDelay, [this] { canShoot = true; }));
    }
}

void Role::Invincible(float time) {
    isInvincible = true;
    if (aperture) aperture->SetActive(true);
    StartRoutine(After(time, [this] {
        isInvincible = false;
        if (aperture) aperture->SetActive(false);
    }));
}

void Role::Update() {
    // Repeated each frame once the match is over, so the gun stays off even if something turns it
    // on again. The Grenades mode is left out.
    if (MatchAccess::Statue() == GameStatue::End && !MatchAccess::IsMode(GameModelType::Grenades) && gun) {
        gun->SetShootStatus(false);
    }
    AutoAim();
    UpdateAI();
    CheckGround();
    PlayCommandAudio();
}

void Role::FixedUpdate() {
    // A fighter that is only on show neither moves nor thinks in the physics step, though Update
    // still runs for it.
    if (isOnlyShow) return;
    Move();
    FiexdUpdateAI();
}

void Role::CheckGround() {
    Unit::CheckGround();
    if (legAni) legAni->SetBool("IsGround", isGround);
}

void Role::Dispose() {
    if (gun) gun->Dispose();
    VantaFramework::Korvo::Asset()->ReleaseInstance(gameObject());
}

// The action is taken by value so that it lives in the coroutine's frame during the wait; a
// reference could dangle by the time it runs.
Engine::Routine Role::After(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds{seconds};
    action();
}

// The routine keeps the addresses of both arguments, so they must outlive the wait: pass members,
// not locals.
void Role::ScheduleEnd(std::function<void()>& endAction, Engine::RoutineHandle& handle, float seconds) {
    handle = StartRoutine(RunEnd(&endAction, &handle, seconds));
}

Engine::Routine Role::RunEnd(std::function<void()>* endAction, Engine::RoutineHandle* handle, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    // Read only after the wait, so the action run is the one stored at that moment. Both slots are
    // emptied before the call, which lets the action schedule a new end in them without having it
    // wiped afterwards.
    std::function<void()> action = std::move(*endAction);
    *endAction = nullptr;
    *handle = {};
    if (action) action();
}

// Ends a scheduled effect early: the wait is stopped first, so the action cannot run a second time
// when the time is up. With no action stored, only the wait is dropped.
void Role::EndNow(std::function<void()>& endAction, Engine::RoutineHandle& handle) {
    StopRoutine(handle);
    handle = {};
    std::function<void()> action = std::move(endAction);
    endAction = nullptr;
    if (action) action();
}

// Stops every routine of this component, not just those from ScheduleEnd, and runs none of the
// pending end actions.
void Role::StopTimedSequences() { StopAllRoutines(); }

void Role::SetEyesDead(bool dead) {
    if (objEye) objEye->SetActive(!dead);
    if (objEye_Dead) objEye_Dead->SetActive(dead);
}

void Role::SetRunning(bool running) {
    if (legAni) legAni->SetBool("IsRun", running);
}

void Role::SendGrenadeCount() const {
    // Bots send nothing, so the message carries only the player's count.
    if (isPlayer) MatchAccess::SendInt(VantaFramework::MessageName::UpdateGrenadeCount, grenadeCount);
}

} // namespace Scrapfur
