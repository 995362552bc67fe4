/*
 * Assembles a zombie's object tree from a constant description of its kind: a root with physics,
 * animator and Zombie component, and child objects for the skin and two marker points. Both public
 * builders go through one function, so a change to the assembly affects both kinds, while a change
 * to a constant affects one. The root's components come first because the skin's skeleton
 * animation is bound to the root's animator. The Zombie component is handed pointers to the body,
 * capsule, animator and child transforms, and the finished root is returned.
 */
#include "content/zombie_body.h"

#include "battle/zombie/zombie.h"
#include "content/animator_library.h"
#include "content/art_hint.h"
#include "content/object_tree.h"
#include "content/skeleton_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/skeleton_renderer.h"

#include <string>

namespace Scrapfur::Content {

namespace {

using Engine::Vector2;

/// What tells the two kinds apart.
struct ZombieKind {
    // Appended to "Role_", this names the root object and also selects the skeleton, so it has to
    // match an entry of the skeleton library.
    const char* name;
    VantaFramework::PoolEnum pool;
    Vector2 size;
    float hp;
    float moveSpeed;
    float jumpForce;
    float attackDamage;
    /// Squared distance at which it bites.
    float attackRange;
    // Both kinds put y at half the body height: 0.6 of 1.2 and 0.9 of 1.8.
    Vector2 atkRangeCenter;
    Vector2 atkRangeSize;
};

// Jumps like a fighter (11 at gravity scale 2 climbs 2.6 m); the big one is slow and bites hard.
constexpr ZombieKind kSmall{
    "SmallZombie", VantaFramework::PoolEnum::SmallZombie, {0.7f, 1.2f}, 300, 2.5f, 10.5f, 40, 1.0f, {0.5f, 0.6f},
    {0.8f, 1.0f}};
constexpr ZombieKind kBig{
    "BigZombie", VantaFramework::PoolEnum::BigZombie, {1.0f, 1.8f}, 900, 1.8f, 10.5f, 90, 2.25f, {0.75f, 0.9f},
    {1.2f, 1.6f}};

Engine::GameObject* BuildZombie(const ZombieKind& kind, AnimatorLibrary& animators, SkeletonLibrary& skeletons) {
    auto [root, body, capsule] = MakeCreatureRoot(std::string("Role_") + kind.name, "Zombie", kind.size);
    auto* animator = root->AddComponent<Engine::Animator>();
    animator->SetController(animators.Get("Zombie"));

    auto* zombie = root->AddComponent<Zombie>();
    zombie->unitType = UnitType::Zombie;
    zombie->teamType = TeamType::Red;
    zombie->rigid = body;
    zombie->m_Collider = capsule;
    zombie->m_Animator = animator;
    zombie->m_PoolEnum = kind.pool;
    zombie->m_CheckGroundLayerMask = Engine::LayerMask::GetMask({"Ground"});
    // A third of the width to each side: about -0.23 to 0.23 for a width of 0.7, which is narrower
    // than the half width of 0.35.
    zombie->checkRangeX = {-kind.size.x / 3, kind.size.x / 3};
    zombie->hp = zombie->maxHp = kind.hp;
    zombie->moveSpeed = kind.moveSpeed;
    zombie->jumpForce = kind.jumpForce;
    zombie->attackDamage = kind.attackDamage;
    zombie->m_AttackRange = kind.attackRange;
    zombie->m_AtkRangeCenter = kind.atkRangeCenter;
    zombie->m_AtkRangeSize = kind.atkRangeSize;

    Engine::Transform* t = root->transform();
    Engine::GameObject* skin = Child(t, "Skin");
    auto* look = skin->AddComponent<Engine::SkeletonAnimation>();
    look->SetSkeletonData(skeletons.Get(std::string("Role_") + kind.name));
    // The animator's bite lands the damage; the skeleton's bite is fitted to fall with it.
    look->notifyReceivers = false;
    look->bindings().BindAnimator(animator, 0);
    look->Advance(0);
    auto* renderer = skin->AddComponent<Engine::SkeletonRenderer>();
    renderer->SetSortingLayerName(SortingLayer::Player);
    zombie->m_SpineSkin = skin->transform();
    // Both markers scale with the body height: the centre is at 0.6 or 0.9, the item root 0.25
    // above the full height, at 1.45 or 2.05.
    zombie->centerPoint = Child(t, "CenterPoint", {0, kind.size.y / 2, 0})->transform();
    zombie->trsHpItemRoot = Child(t, "HpItemRoot", {0, kind.size.y + 0.25f, 0})->transform();
    return root;
}

} // namespace

Engine::GameObject* BuildSmallZombie(AnimatorLibrary& animators, SkeletonLibrary& skeletons) {
    return BuildZombie(kSmall, animators, skeletons);
}
Engine::GameObject* BuildBigZombie(AnimatorLibrary& animators, SkeletonLibrary& skeletons) {
    return BuildZombie(kBig, animators, skeletons);
}

} // namespace Scrapfur::Content
