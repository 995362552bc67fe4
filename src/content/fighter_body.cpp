#include "content/fighter_body.h"

#include "battle/ai/search_scope.h"
#include "battle/presentation/role_effect_manager.h"
#include "battle/role/animator_event_fire.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "content/animator_library.h"
#include "content/art_hint.h"
#include "content/gun_in_hands.h"
#include "content/object_tree.h"
#include "content/pickups.h"
#include "content/skeleton_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/show_in_states.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/camera/camera_impulse.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/skeleton_renderer.h"

namespace Scrapfur::Content {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr Vector2 kBodySize{0.6f, 1.1f};
/// Above the head and the name tag, where a carried flag's mark reads clearly.
constexpr Vector3 kCarriedFlagMark{0, 1.35f, 0};
/// The hand points the grenade forwards and up from the aim.
constexpr float kThrowAngle = 35;

/// Within the "Player" layer: the fighter, the gun once it lies on the floor, the muzzle flash.
enum Order { kSkeleton, kThrownGun, kMuzzle };

/// What the skeleton's tracks play: the legs' animator the whole body, the arm's over it.
enum Track { kLegTrack, kArmTrack };

void BuildGun(Role& role, Transform* arm, AnimatorLibrary& animators) {
    GameObject* gunObject = Child(arm, "Gun");
    auto* gun = gunObject->AddComponent<Gun>();
    // The gun loads its own picture from the weapon table: no art hint here. The pictures are
    // drawn at their size in the hands; the table places them on the skeleton's gun bone.
    GameObject* picture = Child(gunObject->transform(), "GunSkin");
    gun->skin = picture->AddComponent<Engine::SpriteRenderer>();
    gun->skin->SetSortingLayerName(SortingLayer::Player);
    gun->skin->SetSortingOrder(kThrownGun);
    gun->fireRoot = Child(gunObject->transform(), "FireRoot", {0.4f, -0.11f, 0})->transform();
    gun->firePoint = Child(gun->fireRoot.get(), "FirePoint")->transform();
    GameObject* flash = Child(gun->firePoint.get(), "GunFire");
    AddArt(flash, "BattleArt/gun_fire", SortingLayer::Player, kMuzzle);
    gun->gunFire = flash->AddComponent<Engine::Animator>();
    gun->gunFire->SetController(animators.Get("GunFire"));
    flash->AddComponent<Engine::ShowInStates>()->states = {"FireBlue", "FireRed"};
    gun->rayDetectionMask = Engine::LayerMask::GetMask({"Ground", "Role", "Zombie"});
    role.gun = gun;
}

/// The transforms the fighter turns and the objects it switches on and off; the skeleton shows
/// them.
void BuildParts(Role& role, Transform* skin, AnimatorLibrary& animators) {
    GameObject* legs = Child(skin, "Legs");
    role.legAni = legs->AddComponent<Engine::Animator>();
    role.legAni->SetController(animators.Get("RoleLeg"));

    // The aim is measured from the body, at the height of the fighter's chest.
    GameObject* body = Child(skin, "Body", {0, 0.45f, 0});
    role.body = body->transform();
    GameObject* head = Child(body->transform(), "Head", {0, 0.35f, 0});
    role.head = head->transform();
    role.objEye = Child(head->transform(), "Eye");
    role.objEye_Dead = Child(head->transform(), "Eye_Dead", {}, false);
    role.c4BombRoot = Child(body->transform(), "C4BombRoot", {}, false);
    role.blueFlag = Child(body->transform(), "BlueFlag", {}, false);
    role.redFlag = Child(body->transform(), "RedFlag", {}, false);
    // A carried flag shows its side's mark above the fighter's head in the colour-blind look.
    AddFlagMark(role.blueFlag->transform(), TeamType::Blue, kCarriedFlagMark, SortingLayer::Player,
                PlayerOrder::Effect);
    AddFlagMark(role.redFlag->transform(), TeamType::Red, kCarriedFlagMark, SortingLayer::Player, PlayerOrder::Effect);

    GameObject* arm = Child(body->transform(), "Arm", {0.05f, 0.2f, 0});
    role.arm = arm->transform();
    role.armAni = arm->AddComponent<Engine::Animator>();
    role.armAni->SetController(animators.Get("RoleArm"));
    arm->AddComponent<AnimatorEventFire>();
    // The gun and the grenade point turn with the aim, so shots and throws go where the fighter
    // aims whatever the animations do; the skeleton's hands carry them.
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

    GameObject* effects = Child(t, "EffectManager");
    auto* manager = effects->AddComponent<RoleEffectManager>();
    manager->dizzinessEffect = Child(effects->transform(), "Dizziness", {0, kBodySize.y + 0.1f, 0}, false);
    role.effectManager = manager;

    GameObject* scope = Child(t, "SearchScope", {0, kBodySize.y / 2, 0});
    scope->SetLayer(Layer("Trigger"));
    scope->AddComponent<Engine::CircleCollider2D>()->SetTrigger(true);
    auto* searchScope = scope->AddComponent<SearchScope>();
    searchScope->owner = &role;
    role.searchScope = searchScope;
}

/// After the animators, so the skeleton sees their states in the same frame.
void BuildSkeleton(Role& role, const std::string& res, SkeletonLibrary& skeletons) {
    GameObject* skin = role.skin->gameObject();
    auto* inHands = skin->AddComponent<GunInHands>();
    auto* look = skin->AddComponent<Engine::SkeletonAnimation>();
    look->SetSkeletonData(skeletons.Get("Role_" + res));
    // The arm animator fires the grenade's release: the skeleton's own moments only show.
    look->notifyReceivers = false;
    auto* renderer = skin->AddComponent<Engine::SkeletonRenderer>();
    renderer->SetSortingLayerName(SortingLayer::Player);
    renderer->SetSortingOrder(kSkeleton);
    inHands->gun = role.gun.get();
    inHands->skeleton = look;

    Engine::SkeletonBindings& b = look->bindings();
    b.BindAnimator(role.legAni.get(), kLegTrack);
    b.BindAnimator(role.armAni.get(), kArmTrack);
    b.DriveBone("body", role.body.get());
    b.DriveBone("head", role.head.get());
    b.DriveBone("arm", role.arm.get());
    b.FollowBone("gun", role.gun->transform(), false);
    b.FollowBone("grenade", role.trsGrenadePoint.get(), false);
    b.ShowWhileActive(GunInHands::kSlot, role.gun->gameObject());
    b.ShowWhileActive("eyes", role.objEye.get());
    b.ShowWhileActive("eyesDead", role.objEye_Dead.get(), "eyesDead");
    b.ShowWhileActive("halo", role.aperture.get(), "halo");
    b.ShowWhileActive("bomb", role.c4BombRoot.get(), "bomb");
    b.ShowWhileActive("flagBlue", role.blueFlag.get(), "flagBlue");
    b.ShowWhileActive("flagRed", role.redFlag.get(), "flagRed");
    b.ShowWhileActive("dizzy", role.effectManager->dizzinessEffect.get(), "dizzy");
    // Born in its first pose, the gun and the hand where they will be.
    look->Advance(0);
}

} // namespace

GameObject* BuildFighterBody(const std::string& res, AnimatorLibrary& animators, SkeletonLibrary& skeletons) {
    auto [root, body, capsule] = MakeCreatureRoot("Role_" + res, "Role", kBodySize);
    auto* role = root->AddComponent<Role>();
    role->unitType = UnitType::Role;
    role->rigid = body;
    role->m_CheckGroundLayerMask = Engine::LayerMask::GetMask({"Ground"});
    role->inpulse = root->AddComponent<Engine::CameraImpulseSource>();
    role->skin = Child(root->transform(), "Skin")->transform();
    BuildParts(*role, role->skin.get(), animators);
    BuildMarkers(*role);
    BuildSkeleton(*role, res, skeletons);
    return root;
}

} // namespace Scrapfur::Content
