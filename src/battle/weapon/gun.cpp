/*
 * Turns a weapon table row and the owner's gun level into working figures, and looks after the
 * gun's picture through death and rebirth. Init has to come first: it sets the owner and row
 * behind the figures, each of which is worked out at its first read and then kept. The picture
 * loads asynchronously and is placed once it has arrived. ThrowWeapon gives it a body so that it
 * falls, ResetWeaponPos takes that body away again, and Dispose returns the picture to the asset
 * service.
 */
#include "battle/weapon/gun.h"

#include "battle/core/game_data.h"
#include "battle/core/match_access.h"
#include "battle/unit/armed_unit.h"
#include "data/tables/constants.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/korvo.h"

#include <cmath>
#include <fmt/format.h>

namespace Scrapfur {

using VantaFramework::Korvo;

namespace {

constexpr int kRocketLauncherId = 0;
constexpr int kRocketsPerItem = 3;
constexpr float kThrownMass = 10;
constexpr Engine::Vector2 kThrownCapsule{3, 0.8f};

} // namespace

void Gun::Init(ArmedUnit* owner, const Table::WeaponTable& weaponTable) {
    m_Owner = owner;
    m_Cfg = weaponTable;
    // The cached figures belong to the row they were computed from.
    m_Range = m_Accurate = m_Firerate = m_Hurt = m_Reload = m_BulletRate = 0;
    m_Ammo = 0;
    m_ShotSound = "GunShot/sfx_gunShot" + std::to_string(m_Cfg.ID);
    // Ammo() works from the owner, the row and a zeroed cache, so this line has to stay below
    // those assignments.
    m_CurAmmoCount = Ammo();
    if (GameData::gameModelType != GameModelType::Grenades) SetWeaponSkin(m_Cfg.ID);
}

int Gun::Level() const {
    const ArmedUnit* owner = m_Owner.get();
    return owner ? owner->RoleData().gunLv : 0;
}

bool Gun::IsPlayer() const {
    const ArmedUnit* owner = m_Owner.get();
    return owner && owner->isPlayer;
}

void Gun::SendToPlayer(VantaFramework::MessageName name, int value) const {
    if (IsPlayer()) MatchAccess::SendInt(name, value);
}

// Table ranges are in hundredths of a unit: 800 with RangeUp 20 at level 5 gives 900 / 100 = 9. As
// with the other cached figures, a level gained after the first read shows only after the next
// Init.
float Gun::Range() {
    if (m_Range == 0) m_Range = static_cast<float>(m_Cfg.Range + m_Cfg.RangeUp * Level()) / 100.0f;
    return m_Range;
}

int Gun::Ammo() {
    if (m_Ammo == 0) m_Ammo = m_Cfg.Ammo + m_Cfg.AmmoUp * Level();
    return m_Ammo;
}

float Gun::Accurate() {
    if (m_Accurate == 0) m_Accurate = m_Cfg.Accurate - m_Cfg.AccurateUp * static_cast<float>(Level());
    return m_Accurate;
}

float Gun::Firerate() {
    if (m_Firerate == 0) m_Firerate = m_Cfg.Firerate - m_Cfg.FirerateUp * static_cast<float>(Level());
    return m_Firerate;
}

float Gun::Reload() {
    if (m_Reload == 0) m_Reload = m_Cfg.Reload - m_Cfg.ReloadUp * static_cast<float>(Level());
    return m_Reload;
}

float Gun::BulletRate() {
    if (m_BulletRate == 0) m_BulletRate = m_Cfg.Bulletrate * 0.5f;
    return m_BulletRate;
}

float Gun::Hurt() {
    const ArmedUnit* owner = m_Owner.get();
    if (m_Hurt == 0) {
        float bonus = owner ? owner->m_DamageBonus : 0.0f;
        // The owner's bonus is frozen into the cached part, 20 with a bonus of 0.1 staying 22,
        // while the item and the critical roll below are applied afresh at each read.
        m_Hurt = static_cast<float>(m_Cfg.Hurt + m_Cfg.HurtUp * Level()) * (1 + bonus);
    }
    float hurt = m_Hurt;
    if (isIncreasedDamage) hurt *= 1 + Constants::ItemIncreasedDamageRadio;
    // The critical rate (a fraction from the talents) is the chance in percent that a bullet
    // does double damage.
    long criticalPercent = owner ? std::lround(owner->m_CriticalHitRate * 100) : 0;
    // A rate of 0.15 gives 15, so rolls of 1 to 15 double the damage; a rate of 0 never does, as
    // the lowest roll is 1.
    if (Engine::Random::Range(1, 101) <= criticalPercent) hurt *= 2;
    return hurt;
}

std::string Gun::WeaponSkinKey(int weaponID) const {
    std::string key = fmt::format("GunIcon/gun{:02d}", weaponID);
    if (Level() == Constants::MaxWeaponLevel && !m_IsRPG) key += "_1";
    return key;
}

void Gun::SetWeaponSkin(int weaponID) {
    Engine::Ref<Gun> self(this);
    // The load may finish after the gun is gone, so the callback holds a Ref it can test and not a
    // bare pointer.
    auto placed = [self, weaponID](Engine::SpriteRenderer* shown) {
        Gun* gun = self.get();
        if (!gun) return;
        // The service let go of the picture it replaced.
        gun->m_Picture = shown->sprite();
        // A gun lying on the floor stays there; ResetWeaponPos puts it back in the hand.
        if (!gun->m_ThrownBody) gun->SetWeaponPos(weaponID);
    };
    Korvo::Asset()->LoadSpriteAsync(WeaponSkinKey(weaponID), skin.get(), std::move(placed));
}

void Gun::SetWeaponPos(int weaponID) {
    Engine::Vector3 skinPos{0.114f, -0.144f, 0};
    Engine::Vector3 firePos{0.57f, -0.09f, 0};
    // Apart from the launcher's, positions come from the gun's own row and not from the id passed
    // in; they are stored in thousandths, 250 meaning 0.25.
    if (weaponID != kRocketLauncherId) {
        skinPos = {m_Cfg.GunPosX / 1000.0f, m_Cfg.GunPosY / 1000.0f, 0};
        firePos = {m_Cfg.FirePosX / 1000.0f, m_Cfg.FirePosY / 1000.0f, 0};
    }
    if (Engine::SpriteRenderer* picture = skin.get()) {
        picture->transform()->SetLocalPosition(skinPos);
        picture->transform()->SetLocalRotation(Engine::Quaternion::identity());
    }
    if (Engine::Transform* root = fireRoot.get()) root->SetLocalPosition(firePos);
}

void Gun::ReSetWeapon() {
    // Tested before the status is overwritten, or the reloading mark would stay on the health bar.
    if (gunStatus == GunStatus::Reload) ShowReloading(false);
    gunStatus = GunStatus::StandBy;
    isUnlimitedAmmo = false;
    m_LastFireTime = 0;
    m_CurAmmoCount = Ammo();
    SendToPlayer(VantaFramework::MessageName::ReloadDone, m_CurAmmoCount);
}

void Gun::ThrowWeapon() {
    if (GameData::gameModelType != GameModelType::Grenades) {
        // Cleared before the skin is asked for, because WeaponSkinKey leaves out the top level's
        // "_1" while it is set.
        m_IsRPG = false;
        SetWeaponSkin(m_Cfg.ID);
    }
    Engine::SpriteRenderer* picture = skin.get();
    // A second throw stops here; otherwise m_SkinLayer would be overwritten with the debris layer
    // and the real one lost.
    if (!picture || m_ThrownBody) return;
    Engine::GameObject* go = picture->gameObject();
    m_SkinLayer = go->layer();
    go->SetLayer(Engine::LayerMask::NameToLayer("Debris"));
    auto* body = go->AddComponent<Engine::Rigidbody2D>();
    body->SetMass(kThrownMass);
    body->SetGravityScale(1);
    auto* capsule = go->AddComponent<Engine::CapsuleCollider2D>();
    capsule->SetDirection(Engine::CapsuleDirection2D::Horizontal);
    capsule->SetSize(kThrownCapsule);
    m_ThrownBody = body;
    m_ThrownCollider = capsule;
}

void Gun::ResetWeaponPos() {
    if (m_ThrownBody || m_ThrownCollider) {
        Engine::GameObject::Destroy(m_ThrownCollider.get());
        Engine::GameObject::Destroy(m_ThrownBody.get());
        m_ThrownCollider.Reset();
        m_ThrownBody.Reset();
        if (Engine::SpriteRenderer* picture = skin.get()) picture->gameObject()->SetLayer(m_SkinLayer);
    }
    SetWeaponPos(m_Cfg.ID);
}

void Gun::GetRPG() {
    m_IsRPG = true;
    // Set, not added: a second item taken with one rocket left gives three, not four.
    m_RemainRPGAmmo = kRocketsPerItem;
    m_LastFireTime = 0;
    SetWeaponSkin(kRocketLauncherId);
}

void Gun::Dispose() {
    if (!m_Picture) return;
    Engine::SpriteRenderer* picture = skin.get();
    // Another picture may already be showing, so the renderer is emptied only if it still holds
    // this one, and before the asset is released.
    if (picture && picture->sprite() == m_Picture) picture->SetSprite(nullptr);
    // The service is gone only when the whole run ends, and the catalogue with it.
    if (VantaFramework::AssetManager* assets = Korvo::Asset()) assets->ReleaseAsset(m_Picture);
    m_Picture.reset();
}

// A fighter leaves with its scene without being disposed: its gun still gives its picture back.
void Gun::OnDestroy() { Dispose(); }

} // namespace Scrapfur
