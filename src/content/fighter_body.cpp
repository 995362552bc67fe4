#include "content/fighter_body.h"

#include "battle/ai/search_scope.h"
#include "battle/presentation/animator_event_fire.h"
#include "battle/presentation/role_effect_manager.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "content/animator_library.h"
#include "content/art_hint.h"
#include "content/object_tree.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_impulse.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"

namespace Scrapfur::Content {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr Vector2 kBodySize{0.6f, 1.1f};
/// The gun's picture is a shop icon of about 3 x 1 units; in the hand it is a fifth of that.
constexpr float kGunPictureScale = 0.2f;
/// The hand points the grenade forwards and up.
constexpr float kThrowAngle = 35;

enum Order { kLegs, kBody, kHead, kEyes, kArm, kGun, kMuzzle };

/// Worn on the back: drawn behind the body.
GameObject* BackItem(Transform* body, const char* name, Vector3 at, const std::string& art) {
    GameObject* go = Child(body, name, at, false);
    AddArt(go, art, SortingLayer::Player, kLegs - 1);
    return go;
}

void BuildGun(Role& role, Transform* arm, AnimatorLibrary& animators) {
    GameObject* gunObject = Child(arm, "Gun");
    auto* gun = gunObject->AddComponent<Gun>();
    GameObject* picture = Child(gunObject->transform(), "GunSkin");
    picture->transform()->SetLocalScale(Vector3::one() * kGunPictureScale);
    // The gun loads its own picture from the weapon table: no art hint here.
    gun->skin = picture->AddComponent<Engine::SpriteRenderer>();
    gun->skin->SetSortingLayerName(SortingLayer::Player);
    gun->skin->SetSortingOrder(kGun);
    gun->fireRoot = Child(gunObject->transform(), "FireRoot", {0.4f, -0.11f, 0})->transform();
    gun->firePoint = Child(gun->fireRoot.get(), "FirePoint")->transform();
    GameObject* flash = Child(gun->firePoint.get(), "GunFire");
    AddArt(flash, "BattleArt/gun_fire", SortingLayer::Player, kMuzzle);
    gun->gunFire = flash->AddComponent<Engine::Animator>();
    gun->gunFire->SetController(animators.Get("GunFire"));
    gun->rayDetectionMask = Engine::LayerMask::GetMask({"Ground", "Role", "Zombie"});
    role.gun = gun;
}

void BuildSkin(Role& role, const std::string& res, AnimatorLibrary& animators) {
    const std::string art = "RoleArt/" + res + "/";
    Transform* skin = Child(role.transform(), "Skin")->transform();
    role.skin = skin;

    GameObject* legs = Child(skin, "Legs");
    AddArt(legs, art + "leg", SortingLayer::Player, kLegs);
    role.legAni = legs->AddComponent<Engine::Animator>();
    role.legAni->SetController(animators.Get("RoleLeg"));

    GameObject* body = Child(skin, "Body", {0, 0.45f, 0});
    AddArt(body, art + "body", SortingLayer::Player, kBody);
    role.body = body->transform();
    GameObject* head = Child(body->transform(), "Head", {0, 0.35f, 0});
    AddArt(head, art + "head", SortingLayer::Player, kHead);
    role.head = head->transform();
    role.objEye = Child(head->transform(), "Eye", {0.1f, 0.05f, 0});
    AddArt(role.objEye.get(), art + "eyes", SortingLayer::Player, kEyes);
    role.objEye_Dead = Child(head->transform(), "Eye_Dead", {0.1f, 0.05f, 0}, false);
    AddArt(role.objEye_Dead.get(), art + "eyes_dead", SortingLayer::Player, kEyes);

    role.c4BombRoot = BackItem(body->transform(), "C4BombRoot", {-0.28f, 0.1f, 0}, "RoleArt/Common/bomb");
    role.blueFlag = BackItem(body->transform(), "BlueFlag", {-0.25f, 0.35f, 0}, "RoleArt/Common/flagBlue");
    role.redFlag = BackItem(body->transform(), "RedFlag", {-0.25f, 0.35f, 0}, "RoleArt/Common/flagRed");

    GameObject* arm = Child(body->transform(), "Arm", {0.05f, 0.2f, 0});
    AddArt(arm, art + "arm", SortingLayer::Player, kArm);
    role.arm = arm->transform();
    role.armAni = arm->AddComponent<Engine::Animator>();
    role.armAni->SetController(animators.Get("RoleArm"));
    arm->AddComponent<AnimatorEventFire>();
    GameObject* hand = Child(arm->transform(), "GrenadePoint", {0.25f, 0, 0});
    hand->transform()->SetLocalEulerAngles({0, 0, kThrowAngle});
    role.trsGrenadePoint = hand->transform();
    BuildGun(role, arm->transform(), animators);

    // On the floor in front of the feet (the bomb stands on its origin), turning with the fighter.
    role.c4BombInstallRoot = Child(skin, "C4BombInstallRoot", {0.45f, 0, 0})->transform();
}

void BuildMarkers(Role& role) {
    Transform* t = role.transform();
    role.centerPoint = Child(t, "CenterPoint", {0, kBodySize.y / 2, 0})->transform();
    role.trsHpItemRoot = Child(t, "HpItemRoot", {0, kBodySize.y + 0.25f, 0})->transform();
    role.aperture = Child(t, "Aperture", {0, kBodySize.y / 2, 0}, false);
    AddArt(role.aperture.get(), "RoleArt/Common/halo", SortingLayer::Player, kMuzzle);

    GameObject* effects = Child(t, "EffectManager");
    auto* manager = effects->AddComponent<RoleEffectManager>();
    manager->dizzinessEffect = Child(effects->transform(), "Dizziness", {0, kBodySize.y + 0.1f, 0}, false);
    AddArt(manager->dizzinessEffect.get(), "RoleArt/Common/dizzy", SortingLayer::Player, kMuzzle);
    role.effectManager = manager;

    GameObject* scope = Child(t, "SearchScope", {0, kBodySize.y / 2, 0});
    scope->SetLayer(Layer("Trigger"));
    scope->AddComponent<Engine::CircleCollider2D>()->SetTrigger(true);
    auto* searchScope = scope->AddComponent<SearchScope>();
    searchScope->owner = &role;
    role.searchScope = searchScope;
}

} // namespace

GameObject* BuildFighterBody(const std::string& res, AnimatorLibrary& animators) {
    auto [root, body, capsule] = MakeCreatureRoot("Role_" + res, "Role", kBodySize);
    auto* role = root->AddComponent<Role>();
    role->unitType = UnitType::Role;
    role->rigid = body;
    role->m_CheckGroundLayerMask = Engine::LayerMask::GetMask({"Ground"});
    role->inpulse = root->AddComponent<Engine::CameraImpulseSource>();
    BuildSkin(*role, res, animators);
    BuildMarkers(*role);
    return root;
}

} // namespace Scrapfur::Content
