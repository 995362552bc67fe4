#pragma once

#include "battle/core/battle_enums.h"
#include "battle/core/role_data.h"
#include "battle/unit/armed_unit.h"
#include "data/tables/weapon_table.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <functional>

namespace Engine {
class Animator;
class Collider2D;
class GameObject;
class CameraImpulseSource;
class Transform;
struct Collision2D;
} // namespace Engine

namespace Scrapfur {

class C4Bomb;
class Grenade;
class Gun;
class RoleEffectManager;

/// A fighter: a cartoon animal with one gun, driven by the player's controls or by the bot
/// decisions. Split by concern: role.cpp (set-up, frame, rebirth), role_move.cpp, role_aim.cpp,
/// role_combat.cpp, role_items.cpp, role_bomb.cpp, role_flag.cpp, role_radio.cpp, role_ai.cpp.
/// Every timed effect is a routine of this component, stopped at death and at rebirth. What its
/// gear reads of it is in ArmedUnit.
class Role : public ArmedUnit {
public:
    // Team radio calls.
    Engine::Vector2 commondIntervalRange{10, 15};
    float commondInterval = 5;
    float lastPlayCommond = 0;
    /// The grenade in the hand between the throw order and the release.
    Engine::Ref<Grenade> currentGrenade;
    /// The bomb site the fighter stands in.
    Engine::Ref<Engine::Transform> m_BombPos;
    /// The bomb being planted or defused, or the planted bomb the fighter touched.
    Engine::Ref<C4Bomb> m_TempC4Bomb;
    bool m_OnInstall = false;
    /// The computer controls this fighter.
    bool activeAI = false;

    // The bots' state.
    float ck_obstacleTimer = 0;
    float lastCK_ThrowGrenadeTime = 0;
    float ck_ThrowGrenadeInterval = 3;
    Engine::Ref<Unit> lookTarget;
    float lookTime = 0;
    float lookCounter = 0;
    /// Metres the bot's aim misses its target by, up or down (BotTuning::aimError); drawn anew at
    /// each walking decision.
    float aimSlip = 0;
    float lastChangeMoveTime = 0;
    float moveInterval = 0;

    // From the body.
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::Transform> arm;
    Engine::Ref<Engine::Transform> c4BombInstallRoot;
    /// The bomb worn on the back.
    Engine::Ref<Engine::GameObject> c4BombRoot;
    Engine::Ref<Engine::GameObject> blueFlag;
    Engine::Ref<Engine::GameObject> redFlag;
    Engine::Ref<Engine::GameObject> objEye;
    /// Crossed-out eyes: dead or dizzy.
    Engine::Ref<Engine::GameObject> objEye_Dead;
    /// The halo shown while invincible.
    Engine::Ref<Engine::GameObject> aperture;
    Engine::Ref<Gun> gun;
    Engine::Ref<Engine::Animator> legAni;
    /// The fighter that last killed this one, until this one takes revenge.
    Engine::Ref<Role> murderer;
    Engine::Ref<RoleEffectManager> effectManager;
    /// Shakes the camera.
    Engine::Ref<Engine::CameraImpulseSource> inpulse;

    bool canShoot = true;
    /// A display-only fighter: no physics-step work.
    bool isOnlyShow = false;
    /// Kills since the player's last death (the player only).
    int continueKillCount = 0;
    int grenadeCount = 1;
    BlastTeamType blastTeamType = BlastTeamType::None;
    bool hasC4Bomb = false;
    bool hasFlag = false;
    /// Absorbed before health.
    float m_Shield = 0;
    /// Seconds from death to rebirth.
    float m_RebirthTime = 0;
    /// Seconds of invincibility after rebirth.
    float m_InvincibleTime = 0;
    /// Seconds to plant and to defuse the bomb.
    float m_InstallTime = 8;
    float m_UnInstallTime = 8;

    /// The gun's table row; valid for the run.
    const Table::WeaponTable* WeaponTable() const { return m_WeaponTable; }

    /// For each timed effect in force, the action that ends it.
    std::function<void()> OnEnlargeCB;
    std::function<void()> OnAccelerateCB;
    std::function<void()> OnUnlimitedAmmoCB;
    std::function<void()> OnHurtCB;
    std::function<void()> OnDizzinessCB;

    // Unit.
    /// Releases the gun's picture and the fighter's own instance.
    void Dispose() override;
    void GetDamage(float damage, Unit* kill, Engine::Vector3 hitPoint) override;
    void CheckGround() override;
    bool Jump() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    // Set-up (role.cpp).
    void Init(const ::Scrapfur::RoleData& roleData);
    void InitAttribute();
    /// One line with the player's fighter, gun and talents as the match starts with them.
    void LogPlayerLoadout(int stars) const;
    void InitUI();
    void ActivateRole();
    void Rebirth();
    void Invincible(float time);

    // Moving (role_move.cpp).
    void MoveDir(Engine::Vector2 dir);
    void Move();

    // Aiming (role_aim.cpp).
    void AutoAim();
    void LookAt(Engine::Vector3 target);
    /// The hand aim: after LookAt, the arm turns so the muzzle points straight at `target`.
    void PointGunAt(Engine::Vector3 target);
    void SetLookDir(Engine::Vector2 faceDir);

    // Fighting (role_combat.cpp).
    void Shoot(bool isShoot) override;
    bool ReLoadGun();
    void ThrowGrenade();
    /// The throw animation's release event.
    void ActivateGrenade();
    void GenerateImpulse() override;
    /// `killer` is a fighter, a zombie, or null.
    void Dead(Unit* killer, Engine::Vector3 hitPoint);
    void OnKill(Role* enemy);
    void UpdateHpBar();
    void UpdateShieldBar();
    /// Ends every timed effect now.
    void Recover();

    // Items and birds (role_items.cpp).
    void GetItem(ItemType itemType);
    void HitBird();

    // The bomb (role_bomb.cpp).
    void StartInstallOrUnInstallC4Bomb();
    void CancelInstallOrUnInstallC4Bomb();
    void EnterInstallOrUnInstallStatus();
    void RecoverNormalStatus();
    void DropC4Bomb();

    // The flag (role_flag.cpp).
    void SetFlagActive(bool isShow);
    void DropFlag();

    // Team radio (role_radio.cpp).
    void PlayCommandAudio();

    // Bot decisions (role_ai.cpp).
    void UpdateAI();
    void FiexdUpdateAI();
    void AIMove();
    void RandomMove();
    void RayDetection();
    void AIJump();
    void RayCkObstacle();

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    /// Waits `seconds` of game time, then runs `action`.
    Engine::Routine After(float seconds, std::function<void()> action);
    /// Starts the pending end of an effect: after `seconds` its end action runs (if still set),
    /// then the action and the handle are cleared.
    void ScheduleEnd(std::function<void()>& endAction, Engine::RoutineHandle& handle, float seconds);
    Engine::Routine RunEnd(std::function<void()>* endAction, Engine::RoutineHandle* handle, float seconds);
    /// Runs a pending end now and cancels its routine.
    void EndNow(std::function<void()>& endAction, Engine::RoutineHandle& handle);
    void StopTimedSequences();

    void Enlarge();
    void AddShield();
    void Cure();
    void Accelerate();
    void AddGrenade();
    /// Turns a gun switch on for `seconds` as a timed effect (a pick-up in force restarts it).
    void SwitchGunFor(bool Gun::*flag, std::function<void()>& endAction, Engine::RoutineHandle& handle, float seconds);
    void SendGrenadeCount() const;

    void PickUpItem(Engine::Collider2D* other);
    void PickUpFlag(Engine::Collider2D* other);
    void CaptureFlag(Engine::Collider2D* other);
    void TouchC4Bomb(Engine::Collider2D* other);
    void EnterBombPos(Engine::Collider2D* other);
    void ExitBombPos();

    /// Blue flag position and red flag position, for a flag carrier's destination.
    Engine::Vector3 OwnBasePosition() const;
    void SetEyesDead(bool dead);
    void SetRunning(bool running);

    const Table::WeaponTable* m_WeaponTable = nullptr;

    Engine::RoutineHandle m_EnlargeTimer;
    Engine::RoutineHandle m_AccelerateTimer;
    Engine::RoutineHandle m_UnlimitedAmmoTimer;
    Engine::RoutineHandle m_HurtTimer;
    Engine::RoutineHandle m_DizzinessTimer;
};

} // namespace Scrapfur
