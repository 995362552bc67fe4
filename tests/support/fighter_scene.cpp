#include "support/fighter_scene.h"

#include "battle/ai/search_scope.h"
#include "battle/core/game_data.h"
#include "battle/explosive/c4_bomb.h"
#include "battle/explosive/grenade.h"
#include "battle/hud/headless_hud.h"
#include "battle/match/game_manager.h"
#include "battle/presentation/animator_event_fire.h"
#include "battle/presentation/role_effect_manager.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "data/save/data_mgr.h"
#include "engine/animation/animator.h"
#include "engine/asset/asset_catalog.h"
#include "engine/camera/camera_impulse.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/korvo.h"

#include <memory>
#include <string>

namespace Testing {

using Engine::AnimatorParameterType;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

int Layer(std::string_view name) { return Engine::LayerMask::NameToLayer(name); }

GameObject* Child(Transform* parent, std::string name, Vector3 local = {}, bool active = true) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(local);
    go->SetActive(active);
    return go;
}

std::shared_ptr<Engine::AnimatorController> Controller(
    std::string name, std::initializer_list<std::pair<const char*, AnimatorParameterType>> params) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = std::move(name);
    for (const auto& [param, type] : params) controller->parameters.push_back({param, type, 0});
    controller->states.push_back({"Idle", 1, true, 1, {}, {}});
    return controller;
}

/// The arm: a throw that releases the grenade 0.2 s after the order.
std::shared_ptr<Engine::AnimatorController> ArmController() {
    auto arm = Controller("Arm", {{"Shooting", AnimatorParameterType::Bool},
                                  {"Shoot", AnimatorParameterType::Trigger},
                                  {"ReLoad", AnimatorParameterType::Trigger},
                                  {"ThrowGrenade", AnimatorParameterType::Trigger},
                                  {"InstallBomb", AnimatorParameterType::Bool},
                                  {"IsDead", AnimatorParameterType::Bool},
                                  {"Dead", AnimatorParameterType::Trigger}});
    Engine::AnimatorState thrown{"Throw", 0.4f, false, 1, {{0.2f, "ThrowGrenade"}}, {}};
    thrown.transitions.push_back({0, {}, true, 1.0f, false});
    arm->states.push_back(thrown);
    arm->anyStateTransitions.push_back({1, {{"ThrowGrenade", Engine::ConditionMode::If, 0}}, false, 1.0f, false});
    return arm;
}

GameObject* BuildGrenade() {
    GameObject* go = GameObject::Create("Obj_Grenade");
    auto* grenade = go->AddComponent<Scrapfur::Grenade>();
    grenade->sprite = go->AddComponent<Engine::SpriteRenderer>();
    grenade->rigid = go->AddComponent<Engine::Rigidbody2D>();
    go->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.1f);
    grenade->layerMask = Engine::LayerMask::GetMask({"Role", "Zombie"});
    return go;
}

GameObject* BuildC4Bomb() {
    GameObject* go = GameObject::Create("Obj_C4Bomb");
    go->SetTag("C4Bomb");
    go->AddComponent<Engine::Rigidbody2D>();
    go->AddComponent<Engine::CapsuleCollider2D>()->SetSize({0.4f, 0.3f});
    auto* bomb = go->AddComponent<Scrapfur::C4Bomb>();
    bomb->imgFillBg = Child(go->transform(), "FillBg");
    bomb->imgFill = Child(bomb->imgFillBg->transform(), "Fill")->transform();
    return go;
}

} // namespace

Scrapfur::RoleData MakeRoleData(bool isPlayer, Scrapfur::TeamType team, int weaponIndex) {
    Scrapfur::RoleData data;
    if (const auto* fighter = Scrapfur::DataMgr::role().GetRoleTable(1)) data.roleTable = *fighter;
    data.userName = isPlayer ? "player" : "bot";
    data.isPlayer = isPlayer;
    data.weaponIndex = weaponIndex;
    data.teamType = team;
    return data;
}

GameObject* BuildFighterBody() {
    Engine::ConstructionScope scope(Engine::World::Current());
    GameObject* root = GameObject::Create("Role_Test");
    root->SetTag("Player");
    root->SetLayer(Layer("Role"));
    auto* body = root->AddComponent<Engine::Rigidbody2D>();
    body->SetFreezeRotation(true);
    auto* capsule = root->AddComponent<Engine::CapsuleCollider2D>();
    capsule->SetSize({0.5f, 1.0f});
    capsule->SetOffset({0, 0.5f});
    auto* role = root->AddComponent<Scrapfur::Role>();
    role->rigid = body;
    role->m_CheckGroundLayerMask = Engine::LayerMask::GetMask({"Ground"});
    role->inpulse = root->AddComponent<Engine::CameraImpulseSource>();

    Transform* t = root->transform();
    role->centerPoint = Child(t, "Center", {0, 0.5f})->transform();
    role->trsHpItemRoot = Child(t, "HpRoot", {0, 1.2f})->transform();
    role->skin = Child(t, "Skin")->transform();
    auto* legs = Child(role->skin.get(), "Legs")->AddComponent<Engine::Animator>();
    legs->SetController(Controller("Legs", {{"IsRun", AnimatorParameterType::Bool},
                                            {"IsGround", AnimatorParameterType::Bool},
                                            {"Jump", AnimatorParameterType::Trigger},
                                            {"IsDead", AnimatorParameterType::Bool},
                                            {"Dead", AnimatorParameterType::Trigger}}));
    role->legAni = legs;
    role->body = Child(role->skin.get(), "Body", {0, 0.5f})->transform();
    role->head = Child(role->body.get(), "Head", {0, 0.3f})->transform();
    GameObject* arm = Child(role->body.get(), "Arm", {0.1f, 0.1f});
    role->arm = arm->transform();
    auto* armAnimator = arm->AddComponent<Engine::Animator>();
    armAnimator->SetController(ArmController());
    arm->AddComponent<Scrapfur::AnimatorEventFire>();
    role->armAni = armAnimator;
    role->trsGrenadePoint = Child(arm->transform(), "GrenadePoint", {0.2f, 0})->transform();

    GameObject* gunObject = Child(arm->transform(), "Gun", {0.2f, 0});
    auto* gun = gunObject->AddComponent<Scrapfur::Gun>();
    gun->skin = Child(gunObject->transform(), "GunSkin")->AddComponent<Engine::SpriteRenderer>();
    gun->fireRoot = Child(gunObject->transform(), "FireRoot", {0.5f, 0})->transform();
    gun->firePoint = Child(gun->fireRoot.get(), "FirePoint")->transform();
    gun->rayDetectionMask = Engine::LayerMask::GetMask({"Ground", "Role", "Zombie"});
    role->gun = gun;

    GameObject* scopeObject = Child(t, "SearchScope", {0, 0.5f});
    scopeObject->SetLayer(Layer("Trigger"));
    scopeObject->AddComponent<Engine::CircleCollider2D>()->SetTrigger(true);
    auto* searchScope = scopeObject->AddComponent<Scrapfur::SearchScope>();
    searchScope->owner = role;
    role->searchScope = searchScope;

    role->c4BombRoot = Child(role->body.get(), "C4Back", {}, false);
    role->c4BombInstallRoot = Child(t, "C4Install", {0.4f, 0.1f})->transform();
    role->blueFlag = Child(role->body.get(), "BlueFlag", {}, false);
    role->redFlag = Child(role->body.get(), "RedFlag", {}, false);
    role->objEye = Child(role->head.get(), "Eye");
    role->objEye_Dead = Child(role->head.get(), "EyeDead", {}, false);
    role->aperture = Child(t, "Aperture", {}, false);
    auto* effects = Child(t, "Effects")->AddComponent<Scrapfur::RoleEffectManager>();
    effects->dizzinessEffect = Child(effects->transform(), "Dizziness", {}, false);
    role->effectManager = effects;
    return root;
}

FighterScene::FighterScene(Scrapfur::GameModelType mode) {
    m_Run.Start();
    GameData::SetMode(mode);
    GameObject* controller = GameObject::Create("GameManager");
    match = controller->AddComponent<Scrapfur::GameManager>();
    match->mapRoot = Child(controller->transform(), "MapRoot")->transform();
    match->roleRoot = Child(controller->transform(), "RoleRoot")->transform();
    hud = Child(controller->transform(), "Hud")->AddComponent<Scrapfur::HeadlessHud>();
    match->m_PlayUI = hud;
    match->gameStatue = Scrapfur::GameStatue::Running;
}

FighterScene::~FighterScene() = default;

GameObject* FighterScene::AddGround(Vector2 center, Vector2 size, std::string_view tag) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(Layer("Ground"));
    ground->SetTag(std::string(tag));
    ground->transform()->SetPosition(center);
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    return ground;
}

Scrapfur::Role* FighterScene::AddFighter(const Scrapfur::RoleData& data, Vector2 feet) {
    GameObject* go = BuildFighterBody();
    go->transform()->SetParent(match->roleRoot.get());
    go->transform()->SetPosition(feet);
    auto* role = go->GetComponent<Scrapfur::Role>();
    role->Init(data);
    role->InitUI();
    return role;
}

void FighterScene::UsePools() {
    auto& catalog = Engine::AssetCatalog::Of(world());
    catalog.RegisterTemplate("Game/Obj_Grenade", BuildGrenade);
    catalog.RegisterTemplate("Game/Obj_C4Bomb", BuildC4Bomb);
    VantaFramework::Korvo::Pool()->Init();
    Step(2);
}

} // namespace Testing
