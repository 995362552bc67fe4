#pragma once

#include "battle/core/battle_enums.h"
#include "data/tables/weapon_table.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "framework/event/message_name.h"
#include "framework/pool/pool_enum.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class CapsuleCollider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Scrapfur {

class ArmedUnit;
class Unit;

/// The one gun a fighter carries for the whole match: its working figures from the table row and
/// the gun's level, the firing cadence, pellets, recoil, shells, the magazine and its reload, the
/// rocket-launcher mode of the Rpg item, and the barrel ray the bots look down.
///
/// Lives on the fighter body; `skin`, `fireRoot`, `firePoint` and `gunFire` come from the body.
class Gun : public Engine::Component {
public:
    /// Shots do not use up the magazine (item).
    bool isUnlimitedAmmo = false;
    /// Damage x 1.3 (item).
    bool isIncreasedDamage = false;
    /// The gun picture.
    Engine::Ref<Engine::SpriteRenderer> skin;
    /// The muzzle's mount; its local position is set per gun.
    Engine::Ref<Engine::Transform> fireRoot;
    /// Below fireRoot: where projectiles start; its right direction is the firing direction.
    Engine::Ref<Engine::Transform> firePoint;
    /// The muzzle flash: bool "IsBlue", trigger "Fire".
    Engine::Ref<Engine::Animator> gunFire;
    /// What the bots' barrel ray sees.
    int rayDetectionMask = 0;
    GunStatus gunStatus = GunStatus::StandBy;
    /// Impulse of one shot's kick; 0.45 in low gravity.
    float recoilForce = 1.25f;

    void Init(ArmedUnit* owner, const Table::WeaponTable& weaponTable);
    /// Ignored while reloading.
    void SetShootStatus(bool isShoot);
    /// Refills the magazine after Reload s; never cancelled, even by the owner's death.
    void ReLoad();
    /// Rebirth: stand-by, normal ammunition, full magazine.
    void ReSetWeapon();
    /// Rebirth: takes back the body ThrowWeapon gave the picture and puts it in the hand again.
    void ResetWeaponPos();
    /// Death: the picture falls and lies on the floor.
    void ThrowWeapon();
    /// The Rpg item: three rockets, one per second at most, then back to the gun.
    void GetRPG();
    /// The unit the barrel points at (tagged "Player" within Range on rayDetectionMask), or null.
    Unit* RayDetection();
    /// Loads the picture of WeaponSkinKey into `skin`, then places it.
    void SetWeaponSkin(int weaponID);
    /// "GunIcon/gun" + the id in two digits, + "_1" at the top level unless in rocket mode.
    std::string WeaponSkinKey(int weaponID) const;
    /// Places the picture and the muzzle for the gun (weapon id 0: the rocket launcher).
    void SetWeaponPos(int weaponID);
    /// Releases the loaded gun picture; the gun does it itself when it is destroyed.
    void Dispose();

    /// World units.
    float Range();
    /// Whole shots.
    int Ammo();
    /// Spread, degrees.
    float Accurate();
    /// Seconds between shots.
    float Firerate();
    /// Damage of one bullet, with a fresh doubling roll on every read.
    float Hurt();
    /// Seconds.
    float Reload();
    /// Bullet speed, world units per second.
    float BulletRate();

    const Table::WeaponTable& cfg() const { return m_Cfg; }
    ArmedUnit* owner() const { return m_Owner.get(); }
    int curAmmoCount() const { return m_CurAmmoCount; }
    bool isRPG() const { return m_IsRPG; }
    int remainRPGAmmo() const { return m_RemainRPGAmmo; }
    /// The picture lies where it fell (ThrowWeapon) until ResetWeaponPos takes it back.
    bool isThrown() const { return static_cast<bool>(m_ThrownBody); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Fire();
    void FireRPG();
    /// BulletBlue for Blue, BulletRed for Red; without a team blue for the player only.
    VantaFramework::PoolEnum BulletKind() const;
    void CreateBullet(VantaFramework::PoolEnum kind, float angle);
    void EjectShell();
    /// The muzzle flash in the shooter's colour.
    void PlayGunFire();
    void FinishReload();
    /// The reloading mark on the owner's health bar.
    void ShowReloading(bool isShow);
    Engine::Vector3 GunPosition() const;
    int Level() const;
    bool IsPlayer() const;
    /// Sends the message with `value` when the owner is the player.
    void SendToPlayer(VantaFramework::MessageName name, int value) const;

    Table::WeaponTable m_Cfg;
    /// "GunShot/sfx_gunShot" + the gun's id, made once.
    std::string m_ShotSound;
    Engine::Ref<ArmedUnit> m_Owner;
    /// The picture shown, loaded for this gun: one reference it gives back.
    std::shared_ptr<Engine::Sprite> m_Picture;
    /// Game time of the last shot.
    float m_LastFireTime = 0;
    int m_CurAmmoCount = 0;
    bool m_IsRPG = false;
    int m_RemainRPGAmmo = 0;
    /// Game time at which the running reload completes.
    float m_ReloadDoneTime = 0;
    /// What ThrowWeapon added to the picture, and the layer it had before.
    Engine::Ref<Engine::Rigidbody2D> m_ThrownBody;
    Engine::Ref<Engine::CapsuleCollider2D> m_ThrownCollider;
    int m_SkinLayer = 0;

    // Working figures, 0 until first read.
    float m_Range = 0;
    int m_Ammo = 0;
    float m_Accurate = 0;
    float m_Firerate = 0;
    float m_Hurt = 0;
    float m_Reload = 0;
    float m_BulletRate = 0;
};

} // namespace Scrapfur
