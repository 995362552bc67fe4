#pragma once

// Small real scenes for the weapon, explosive and zombie tests: a match controller with the
// recording HUD, a floor, fighters built like the bodies (a Role with a Gun, its picture, mount and
// muzzle), and the pooled objects as plain templates with the components and fields the game reads.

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
#include "engine/asset/sprite.h"
#include "engine/asset/texture.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/korvo.h"
#include "framework/event/listener.h"
#include "framework/pool/pool_manager.h"
#include "support/save_run.h"
#include "support/text_file.h"

#include <nlohmann/json.hpp>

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

/// Extra guns for the tests, added to the shipped table. Figures in the table's units.
struct TestGun {
    int id;
    int range = 550;       // hundredths
    int hurt = 30;
    int ammo = 15;
    float accurate = 3;
    float accurateUp = 0.2f;
    float reload = 1.5f;
    float firerate = 0.22f;
    float bulletrate = 36;
    int fireCount = 1;
};

/// A straight gun for exact checks: no spread at level 4, 3 rounds, quick reload.
inline const TestGun kStraightGun{.id = 91, .accurate = 1, .accurateUp = 0.25f};
inline const TestGun kShortMagazine{.id = 92, .ammo = 3, .accurate = 0, .accurateUp = 0, .reload = 0.5f,
                                    .firerate = 0.1f};

inline std::string WeaponTableWith(const std::vector<TestGun>& guns) {
    nlohmann::json table = nlohmann::json::parse(*Scrapfur::ReadShippedTable("Config/WeaponTable"));
    nlohmann::json row = table.at(0);
    for (const TestGun& gun : guns) {
        row["ID"] = gun.id;
        row["Name"] = "Test" + std::to_string(gun.id);
        row["Range"] = gun.range;
        row["RangeUp"] = 0;
        row["Hurt"] = gun.hurt;
        row["HurtUp"] = 0;
        row["Ammo"] = gun.ammo;
        row["AmmoUp"] = 0;
        row["Accurate"] = gun.accurate;
        row["AccurateUp"] = gun.accurateUp;
        row["Reload"] = gun.reload;
        row["ReloadUp"] = 0;
        row["Firerate"] = gun.firerate;
        row["FirerateUp"] = 0;
        row["Bulletrate"] = gun.bulletrate;
        row["FireCount"] = gun.fireCount;
        row["GunPosX"] = 0;
        row["GunPosY"] = 0;
        row["FirePosX"] = 0;
        row["FirePosY"] = 0;
        table.push_back(row);
    }
    return table.dump();
}

/// Every parameter the fighters', zombies' and muzzle flash's state machines take. The zombie's
/// bite state fires "TriggerAttackDamage" 0.3 s in.
inline std::shared_ptr<const AnimatorController> TestController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Test";
    for (const char* trigger : {"Shoot", "ReLoad", "ThrowGrenade", "Dead", "Jump", "Fire", "Attack"}) {
        controller->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0});
    }
    for (const char* flag : {"Shooting", "InstallBomb", "IsDead", "IsRun", "IsGround", "IsBlue"}) {
        controller->parameters.push_back({flag, AnimatorParameterType::Bool, 0});
    }
    AnimatorState idle{.name = "Idle", .length = 1, .loop = true};
    idle.transitions.push_back({.to = 1, .conditions = {{"Attack", ConditionMode::If, 0}}});
    AnimatorState bite{.name = "Bite", .length = 0.6f, .events = {{0.3f, "TriggerAttackDamage"}}};
    bite.transitions.push_back({.to = 0, .hasExitTime = true, .exitTime = 1});
    AnimatorState dead{.name = "Dead", .length = 1};
    controller->states = {idle, bite, dead};
    controller->anyStateTransitions.push_back({.to = 2, .conditions = {{"Dead", ConditionMode::If, 0}}});
    return controller;
}

inline Animator* AddAnimator(GameObject* go) {
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(TestController());
    return animator;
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

    template <class T>
    static std::vector<T*> Active(const std::vector<Ref<T>>& all) {
        std::vector<T*> out;
        for (const Ref<T>& r : all) {
            if (r && r->gameObject()->activeInHierarchy()) out.push_back(r.get());
        }
        return out;
    }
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

inline std::shared_ptr<Sprite> TestSprite(const char* key) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(key, key, 16, 16));
}

inline GameObject* MakeGrenade() {
    GameObject* go = GameObject::Create("Grenade");
    go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    auto* body = go->AddComponent<Rigidbody2D>();
    auto* grenade = go->AddComponent<Scrapfur::Grenade>();
    grenade->layerMask = LayerMask::GetMask({"Role", "Zombie", "Ground"});
    grenade->rigid = body;
    grenade->sprite = go->AddComponent<SpriteRenderer>();
    grenade->blueGrenade = TestSprite("blueGrenade");
    grenade->redGrenade = TestSprite("redGrenade");
    return go;
}

inline GameObject* MakeBomb() {
    GameObject* go = GameObject::Create("C4Bomb");
    go->SetTag("C4Bomb");
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.4f, 0.3f});
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    capsule->SetTrigger(true);
    go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* bar = Child("ImgFillBg", go, {0, 0.5f, 0});
    GameObject* fill = Child("ImgFill", bar);
    fill->transform()->SetLocalScale({0, 1, 1});
    auto* bomb = go->AddComponent<Scrapfur::C4Bomb>();
    bomb->imgFillBg = bar;
    bomb->imgFill = fill->transform();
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
    zombie->m_Animator = AddAnimator(go);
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
    Vector2 position;
    TeamType team = TeamType::None;
    bool isPlayer = false;
    int weaponId = 1;
    int gunLv = 0;
};

/// A fighter body: capsule on the "Role" layer tagged "Player", a skin that turns to face, a torso
/// with the gun (picture, mount, muzzle, flash) and the grenade point.
inline Role* MakeFighter(const FighterSpec& spec) {
    GameObject* root = GameObject::Create(spec.name);
    root->SetLayer(Layer("Role"));
    root->SetTag("Player");
    root->transform()->SetPosition(spec.position);
    auto* capsule = root->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.6f, 1.2f});
    capsule->SetOffset({0, 0.6f});
    auto* body = root->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);

    GameObject* skin = Child("Skin", root);
    GameObject* torso = Child("Body", skin, {0, 0.6f, 0});
    GameObject* head = Child("Head", torso, {0, 0.3f, 0});
    GameObject* armObject = Child("Arm", torso);
    GameObject* gunObject = Child("Gun", armObject);
    auto* gun = gunObject->AddComponent<Scrapfur::Gun>();
    gun->skin = Child("GunSkin", gunObject)->AddComponent<SpriteRenderer>();
    GameObject* fireRoot = Child("FireRoot", gunObject);
    gun->fireRoot = fireRoot->transform();
    gun->firePoint = Child("FirePoint", fireRoot)->transform();
    gun->gunFire = AddAnimator(Child("GunFire", fireRoot));
    gun->rayDetectionMask = LayerMask::GetMask({"Ground", "Role", "Zombie"});

    auto* role = root->AddComponent<Role>();
    role->skin = skin->transform();
    role->body = torso->transform();
    role->head = head->transform();
    role->arm = armObject->transform();
    role->centerPoint = torso->transform();
    role->trsGrenadePoint = Child("GrenadePoint", torso, {0.3f, 0, 0})->transform();
    role->c4BombInstallRoot = Child("C4BombInstallRoot", root, {0.5f, 0, 0})->transform();
    role->rigid = body;
    role->gun = gun;
    role->armAni = AddAnimator(armObject);
    role->legAni = AddAnimator(skin);
    role->m_CheckGroundLayerMask = LayerMask::GetMask({"Ground"});

    Scrapfur::RoleData data;
    data.roleTable.ID = 1;
    data.roleTable.Hp = 400;
    data.userName = spec.name;
    data.isPlayer = spec.isPlayer;
    data.weaponIndex = spec.weaponId;
    data.gunLv = spec.gunLv;
    data.teamType = spec.team;
    role->Init(data);
    role->Rebirth();
    role->isInvincible = false;
    role->canShoot = true;
    return role;
}

/// A match in a mode: save data, the pools with the test templates, a running match controller
/// with the recording HUD, and a floor whose top is at y = 0.
class Arena {
public:
    explicit Arena(Scrapfur::GameModelType mode, const std::vector<TestGun>& guns = {kStraightGun, kShortMagazine}) {
        GameData::SetMode(mode);
        m_Run.Start(Testing::ShippedTablesExcept({{"Config/WeaponTable", WeaponTableWith(guns)}}));
        RegisterTemplates();
        VantaFramework::Korvo::Pool()->Init();
        VantaFramework::Korvo::Audio()->Init();
        GameObject* controller = GameObject::Create("GameManager");
        hud = controller->AddComponent<Scrapfur::HeadlessHud>();
        gm = controller->AddComponent<Scrapfur::GameManager>();
        gm->roleRoot = GameObject::Create("RoleRoot")->transform();
        gm->m_PlayUI = hud;
        gm->gameStatue = Scrapfur::GameStatue::Running;
        Wall("Floor", {0, -0.5f}, {60, 1});
        Step(2);  // the templates load
    }

    Testing::TestWorld& world() { return m_Run.world(); }
    void Step(int frames = 1) { world().Step(frames); }
    void StepSeconds(double seconds) { world().StepSeconds(seconds); }

    /// A fighter that takes part in the match: listed, scored, with its health bar.
    Role* Fighter(const FighterSpec& spec) {
        Role* role = MakeFighter(spec);
        gm->roleList.emplace_back(role);
        gm->roleScoreDic.push_back({role, 0, 0});
        if (spec.isPlayer) gm->player = role;
        role->InitUI();
        return role;
    }

    /// A static box on the "Ground" layer, untagged like the arena's walls and floors.
    BoxCollider2D* Wall(const char* name, Vector2 center, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(Layer("Ground"));
        go->transform()->SetPosition(center);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    /// A crate standing on the floor.
    Scrapfur::Box* Crate(Vector2 position) {
        GameObject* go = GameObject::Create("Crate");
        go->SetLayer(Layer("Ground"));
        go->SetTag("Box");
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);
        GameObject* look = Child("Skin", go);
        auto* crate = go->AddComponent<Scrapfur::Box>();
        crate->spriteRenderer = look->AddComponent<SpriteRenderer>();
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
    Scrapfur::HeadlessHud* hud = nullptr;

private:
    void RegisterTemplates() {
        AssetCatalog& catalog = AssetCatalog::Of(world().world());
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
        catalog.RegisterTemplate("Game/Obj_Grenade", MakeGrenade);
        catalog.RegisterTemplate("Game/Obj_C4Bomb", MakeBomb);
        catalog.RegisterTemplate("Role/Role_SmallZombie", MakeZombie);
        catalog.RegisterTemplate("Role/Role_BigZombie", MakeZombie);
        catalog.RegisterTemplate("Game/Obj_Sound3D", plain("Sound3D"));
        catalog.RegisterTemplate("Game/Obj_JumpItem", plain("JumpItem"));
        catalog.RegisterTemplate("UI/UIItem/Obj_ClickEffect", plain("ClickEffect"));
    }

    Testing::SaveRun m_Run;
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
