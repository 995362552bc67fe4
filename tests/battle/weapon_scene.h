#pragma once

// Small real scenes for the weapon, explosive and zombie tests: the shared fighter scene (a running
// match controller with the recording HUD and fighter bodies) with a floor, and every pooled object
// as a plain template with the components and fields the game reads.

#include "battle/core/game_data.h"
#include "battle/explosive/c4_bomb.h"
#include "battle/explosive/grenade.h"
#include "battle/hud/headless_hud.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/unit/box.h"
#include "battle/weapon/bullet.h"
#include "battle/weapon/bullet_shell.h"
#include "battle/weapon/gun.h"
#include "battle/weapon/rpg_bullet.h"
#include "battle/zombie/zombie.h"
#include "data/save/data_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/korvo.h"
#include "framework/event/listener.h"
#include "framework/pool/pool_manager.h"
#include "support/fighter_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace WeaponScene {

using namespace Engine;
using Scrapfur::Role;
using Scrapfur::TeamType;
using VantaFramework::PoolEnum;

inline int Layer(const char* name) { return LayerMask::NameToLayer(name); }

/// A copy of a shipped gun's row, to change figures for a test and Rearm a fighter with.
inline Scrapfur::Table::WeaponTable GunRow(int id) {
    const Scrapfur::Table::WeaponTable* row = Scrapfur::DataMgr::weapon().GetWeaponTable(id);
    return row ? *row : Scrapfur::Table::WeaponTable{};
}

inline void Rearm(Role* role, const Scrapfur::Table::WeaponTable& row) { role->gun->Init(role, row); }

/// The starting gun with no spread at level 4.
inline Scrapfur::Table::WeaponTable StraightGun() {
    Scrapfur::Table::WeaponTable row = GunRow(1);
    row.Accurate = 1;
    row.AccurateUp = 0.25f;
    return row;
}

/// The starting gun with 3 rounds, 10 shots a second and a 0.5 s reload.
inline Scrapfur::Table::WeaponTable ShortMagazine() {
    Scrapfur::Table::WeaponTable row = GunRow(1);
    row.Ammo = 3;
    row.AmmoUp = 0;
    row.Firerate = 0.1f;
    row.FirerateUp = 0;
    row.Reload = 0.5f;
    row.ReloadUp = 0;
    return row;
}

/// The zombie's state machine: "Attack" starts a bite that fires "TriggerAttackDamage" 0.3 s in,
/// "Dead" lays it down.
inline std::shared_ptr<const AnimatorController> ZombieController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Zombie";
    controller->parameters = {{"IsRun", AnimatorParameterType::Bool, 0},
                              {"Attack", AnimatorParameterType::Trigger, 0},
                              {"Dead", AnimatorParameterType::Trigger, 0}};
    AnimatorState idle;
    idle.name = "Idle";
    idle.length = 1;
    idle.loop = true;
    AnimatorTransition toBite;
    toBite.to = 1;
    toBite.conditions = {{"Attack", ConditionMode::If, 0}};
    idle.transitions.push_back(toBite);
    AnimatorState bite;
    bite.name = "Bite";
    bite.length = 0.6f;
    bite.events = {{0.3f, "TriggerAttackDamage"}};
    AnimatorTransition back;
    back.to = 0;
    back.hasExitTime = true;
    bite.transitions.push_back(back);
    AnimatorState dead;
    dead.name = "Dead";
    dead.length = 1;
    controller->states = {idle, bite, dead};
    AnimatorTransition toDead;
    toDead.to = 2;
    toDead.conditions = {{"Dead", ConditionMode::If, 0}};
    controller->anyStateTransitions.push_back(toDead);
    return controller;
}

inline GameObject* Child(const char* name, GameObject* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

/// The pooled objects the tests made, in creation order.
struct Pooled {
    std::vector<Ref<Scrapfur::Bullet>> bullets;
    std::vector<Ref<Scrapfur::BulletShell>> shells;
    std::vector<Ref<Scrapfur::RPGBullet>> rockets;
    std::vector<Ref<GameObject>> hitEffects;
    std::vector<Ref<GameObject>> explosions;

    /// Those handed out and not given back yet.
    template <class T>
    static std::vector<T*> Active(const std::vector<Ref<T>>& all) {
        std::vector<T*> out;
        for (const Ref<T>& r : all) {
            if (r && ObjectOf(r.get())->activeInHierarchy()) out.push_back(r.get());
        }
        return out;
    }

private:
    static GameObject* ObjectOf(GameObject* go) { return go; }
    static GameObject* ObjectOf(Component* c) { return c->gameObject(); }
};

inline GameObject* MakeBullet(Pooled& pooled, PoolEnum kind) {
    GameObject* go = GameObject::Create("Bullet");
    go->SetLayer(Layer("Bullet"));
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({0.1f, 0.1f});
    box->SetTrigger(true);
    auto* bullet = go->AddComponent<Scrapfur::Bullet>();
    bullet->poolEnum = kind;
    bullet->m_AnimationCurve = Scrapfur::AnimationCurve({{0, 0}, {1, 1}});
    auto* tracer = Child("Tracer", go)->AddComponent<SpriteRenderer>();
    tracer->SetDrawMode(SpriteDrawMode::Sliced);
    bullet->m_BulletSkin = tracer;
    pooled.bullets.emplace_back(bullet);
    return go;
}

inline GameObject* MakeRocket(Pooled& pooled) {
    GameObject* go = GameObject::Create("Rocket");
    go->SetLayer(Layer("Bullet"));
    go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({0.2f, 0.1f});
    box->SetTrigger(true);
    auto* rocket = go->AddComponent<Scrapfur::RPGBullet>();
    rocket->layerMask = LayerMask::GetMask({"Role", "Zombie", "Ground"});
    rocket->moveSpeed = 10;
    pooled.rockets.emplace_back(rocket);
    return go;
}

inline GameObject* MakeShell(Pooled& pooled) {
    GameObject* go = GameObject::Create("Shell");
    go->SetLayer(Layer("Debris"));
    go->AddComponent<BoxCollider2D>()->SetSize({0.05f, 0.1f});
    go->AddComponent<Rigidbody2D>();
    pooled.shells.emplace_back(go->AddComponent<Scrapfur::BulletShell>());
    return go;
}

/// A small zombie: 100 health, speed 2, jump 8, a 20-point bite in a 1 x 1 box 0.5 ahead.
inline GameObject* MakeZombie() {
    GameObject* go = GameObject::Create("SmallZombie");
    go->SetLayer(Layer("Zombie"));
    go->SetTag("Player");
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.6f, 1.2f});
    capsule->SetOffset({0, 0.6f});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    body->SetGravityScale(2);
    GameObject* skin = Child("Skin", go);
    skin->AddComponent<SpriteRenderer>();
    GameObject* center = Child("Center", go, {0, 0.6f, 0});
    auto* zombie = go->AddComponent<Scrapfur::Zombie>();
    zombie->unitType = Scrapfur::UnitType::Zombie;
    zombie->teamType = TeamType::Red;
    zombie->rigid = body;
    zombie->centerPoint = center->transform();
    zombie->checkRangeX = {-0.1f, 0.1f};
    zombie->m_CheckGroundLayerMask = LayerMask::GetMask({"Ground"});
    zombie->hp = zombie->maxHp = 100;
    zombie->moveSpeed = 2;
    zombie->jumpForce = 8;
    zombie->attackDamage = 20;
    zombie->m_PoolEnum = PoolEnum::SmallZombie;
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(ZombieController());
    zombie->m_Animator = animator;
    zombie->m_Collider = capsule;
    zombie->m_SpineSkin = skin->transform();
    zombie->m_AttackRange = 1;
    zombie->m_AtkRangeCenter = {0.5f, 0.6f};
    zombie->m_AtkRangeSize = {1, 1.2f};
    return go;
}

/// What a fighter in a test is.
struct FighterSpec {
    std::string name;
    Vector2 position{};
    TeamType team = TeamType::None;
    bool isPlayer = false;
    int weaponId = 1;
    int gunLv = 0;
};

/// A fighter scene with a floor (top at y = 0) and every pooled object: the shared grenade and
/// bomb, and here bullets, shells, rockets, hit and blast effects, zombies and sound emitters.
class Arena : public Testing::FighterScene {
public:
    explicit Arena(Scrapfur::GameModelType mode) : Testing::FighterScene(mode) {
        RegisterTemplates();
        VantaFramework::Korvo::Audio()->Init();
        AddGround({0, -0.5f}, {60, 1});
        UsePools();
        gm = match;
    }

    /// A fighter that takes part in the match: listed and scored, reborn and past its
    /// invincibility.
    Role* Fighter(const FighterSpec& spec) {
        Scrapfur::RoleData data = Testing::MakeRoleData(spec.isPlayer, spec.team, spec.weaponId);
        data.userName = spec.name;
        data.gunLv = spec.gunLv;
        Role* role = AddFighter(data, spec.position);
        gm->roleList.emplace_back(role);
        gm->roleScoreDic.push_back({role, 0, 0});
        if (spec.isPlayer) gm->player = role;
        role->Rebirth();
        role->isInvincible = false;
        role->canShoot = true;
        return role;
    }

    /// A static box on the "Ground" layer, untagged like the arena's walls and floors.
    GameObject* Wall(Vector2 center, Vector2 size) { return AddGround(center, size); }

    /// A crate standing on the floor.
    Scrapfur::Box* Crate(Vector2 position) {
        GameObject* go = GameObject::Create("Crate");
        go->SetLayer(Layer("Ground"));
        go->SetTag("Box");
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);
        auto* crate = go->AddComponent<Scrapfur::Box>();
        crate->spriteRenderer = Child("Skin", go)->AddComponent<SpriteRenderer>();
        crate->rigid = body;
        return crate;
    }

    /// Takes one object of a kind from the pool.
    GameObject* Take(PoolEnum kind) {
        GameObject* taken = nullptr;
        VantaFramework::Korvo::Pool()->GetObj(kind, [&](GameObject* go) { taken = go; });
        return taken;
    }

    Pooled pooled;
    Scrapfur::GameManager* gm = nullptr;

private:
    void RegisterTemplates() {
        AssetCatalog& catalog = AssetCatalog::Of(world());
        Pooled* p = &pooled;
        auto plain = [](const char* name) { return [name] { return GameObject::Create(name); }; };
        catalog.RegisterTemplate("Game/Obj_Bullet_Blue", [p] { return MakeBullet(*p, PoolEnum::BulletBlue); });
        catalog.RegisterTemplate("Game/Obj_Bullet_Red", [p] { return MakeBullet(*p, PoolEnum::BulletRed); });
        catalog.RegisterTemplate("Game/Obj_BulletShell", [p] { return MakeShell(*p); });
        catalog.RegisterTemplate("Game/Obj_RPGAmmo", [p] { return MakeRocket(*p); });
        catalog.RegisterTemplate("Game/Obj_BulletHit", [p] {
            GameObject* go = GameObject::Create("BulletHit");
            p->hitEffects.emplace_back(go);
            return go;
        });
        catalog.RegisterTemplate("Effect/Eft_ExplosionRoundFire", [p] {
            GameObject* go = GameObject::Create("Explosion");
            p->explosions.emplace_back(go);
            return go;
        });
        catalog.RegisterTemplate("Role/Role_SmallZombie", MakeZombie);
        catalog.RegisterTemplate("Role/Role_BigZombie", MakeZombie);
        catalog.RegisterTemplate("Game/Obj_Sound3D", plain("Sound3D"));
        catalog.RegisterTemplate("Game/Obj_JumpItem", plain("JumpItem"));
        catalog.RegisterTemplate("UI/UIItem/Obj_ClickEffect", plain("ClickEffect"));
    }
};

/// Collects the numbers a message carries while it lives.
class MessageLog {
public:
    explicit MessageLog(VantaFramework::MessageName name)
        : m_Name(name), m_Listener(this, "MessageLog", [this](const VantaFramework::MessageData* data) {
              values.push_back(data ? data->valueInt : 0);
          }) {
        VantaFramework::Korvo::Event()->Register(m_Name, m_Listener);
    }
    ~MessageLog() { VantaFramework::Korvo::Event()->Remove(m_Name, m_Listener); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<int> values;

private:
    VantaFramework::MessageName m_Name;
    VantaFramework::Listener m_Listener;
};

/// The z angle in (-180, 180].
inline float ZAngle(const Transform* t) { return Mathf::WrapAngle(t->eulerAngles().z); }

} // namespace WeaponScene
