/*
 * Instantiates the fighter and zombie templates and checks that the objects, physics settings and
 * animator parameters their components rely on are really there. A body is made in a ContentWorld,
 * its capsule and rigid body go through a shared helper, and then its main component is examined
 * field by field. Two helpers return the names of whatever is absent or of the wrong type, and
 * comparing that list with an empty one makes a single failure show all the gaps. Presence is
 * checked before the detailed expectations, which follow the references.
 */
#include "content_world.h"

#include "battle/ai/search_scope.h"
#include "battle/presentation/role_effect_manager.h"
#include "battle/role/animator_event_fire.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "battle/zombie/zombie.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/camera/camera_impulse.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/skeleton_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::AnimatorParameterType;
using Engine::GameObject;

/// A named field of a template and whether it is set.
struct Field {
    // Accepts anything that can be tested as a bool, such as a reference, a pointer or an
    // expression like "gun && gun->skin". The explicit cast also admits types whose conversion is
    // explicit. Only the answer is kept, not the value.
    template <class T>
    Field(const char* fieldName, const T& value) : name(fieldName), present(static_cast<bool>(value)) {}
    // Held as a pointer without a copy, so it should be a literal or something that outlives the
    // Field.
    const char* name;
    bool present;
};

/// The names of the fields that are missing.
std::vector<std::string> Missing(std::initializer_list<Field> fields) {
    // Keeps the order of the call, so a failure lists the gaps in the order the test names the
    // fields.
    std::vector<std::string> out;
    for (const Field& f : fields) {
        if (!f.present) out.emplace_back(f.name);
    }
    return out;
}

/// The controller's parameters that are missing or of another type.
std::vector<std::string> WrongParameters(const Engine::Animator* animator,
                                         std::initializer_list<std::pair<const char*, AnimatorParameterType>> want) {
    std::vector<std::string> out;
    // Without an animator or a controller the lookup below yields -1 for all names, so the whole
    // list is reported instead of dereferencing null.
    const Engine::AnimatorController* controller = animator ? animator->controller() : nullptr;
    for (const auto& [name, type] : want) {
        int i = controller ? controller->FindParameter(name) : -1;
        // The index is tested first, so a parameter that was not found is never used to index the
        // array. One that exists with another type is reported the same way as a missing one.
        if (i < 0 || controller->parameters[static_cast<size_t>(i)].type != type) out.emplace_back(name);
    }
    return out;
}

// Checks shared by fighters and zombies. A failed ASSERT here leaves only this helper, not the
// calling test, which goes on with its own checks.
void ExpectCapsule(GameObject* root, Engine::Vector2 size, const char* layer) {
    auto* capsule = root->GetComponent<Engine::CapsuleCollider2D>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->size(), size);
    // Half the height as offset puts the capsule's lower end at the root: with a height of 1.1 the
    // centre is at 0.55 and the body spans 0 to 1.1.
    EXPECT_EQ(capsule->offset(), (Engine::Vector2{0, size.y / 2})) << "origin at the feet";
    EXPECT_FALSE(capsule->isTrigger());
    EXPECT_EQ(root->layer(), Engine::LayerMask::NameToLayer(layer));
    // Zombies go through this check too, so the tag does not tell the two apart; the layer passed
    // in does.
    EXPECT_EQ(root->tag(), "Player");
    auto* body = root->GetComponent<Engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), Engine::RigidbodyType2D::Dynamic);
    // With rotation frozen, collisions cannot tip the capsule over, which keeps the feet at the
    // origin.
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_FLOAT_EQ(body->mass(), 1);
}

TEST(FighterBodyTest, EveryFighterBodyCarriesEverythingItsComponentsDrive) {
    Testing::ContentWorld content;
    for (const std::string& res : Testing::FighterSuffixes()) {
        // Adds the fighter's suffix to any failure below, which would otherwise not say which body
        // it came from.
        SCOPED_TRACE(res);
        GameObject* root = content.Make("Role/Role_" + res);
        ASSERT_NE(root, nullptr);
        ExpectCapsule(root, {0.6f, 1.1f}, "Role");
        auto* role = root->GetComponent<Scrapfur::Role>();
        ASSERT_NE(role, nullptr);
        // These three may be null at this point. The field list below guards its uses of them, and
        // the check after it leaves the fighter before they are followed.
        Scrapfur::Gun* gun = role->gun.get();
        Scrapfur::SearchScope* scope = role->searchScope.get();
        Scrapfur::RoleEffectManager* effects = role->effectManager.get();
        // Nested fields are tested only if their owner exists, so a missing gun is listed together
        // with its parts. The scope's owner is compared with this very role, since a reference to
        // some other one would not do.
        EXPECT_EQ(Missing({{"skin", role->skin},
                           {"body", role->body},
                           {"head", role->head},
                           {"arm", role->arm},
                           {"trsGrenadePoint", role->trsGrenadePoint},
                           {"c4BombInstallRoot", role->c4BombInstallRoot},
                           {"c4BombRoot", role->c4BombRoot},
                           {"blueFlag", role->blueFlag},
                           {"redFlag", role->redFlag},
                           {"objEye", role->objEye},
                           {"objEye_Dead", role->objEye_Dead},
                           {"aperture", role->aperture},
                           {"gun", gun},
                           {"armAni", role->armAni},
                           {"legAni", role->legAni},
                           {"effectManager", effects},
                           {"inpulse", role->inpulse},
                           {"centerPoint", role->centerPoint},
                           {"trsHpItemRoot", role->trsHpItemRoot},
                           {"searchScope", scope},
                           {"rigid", role->rigid},
                           {"gun.skin", gun && gun->skin},
                           {"gun.fireRoot", gun && gun->fireRoot},
                           {"gun.firePoint", gun && gun->firePoint},
                           {"gun.gunFire", gun && gun->gunFire},
                           {"searchScope.owner", scope && scope->owner.get() == role},
                           {"dizzinessEffect", effects && effects->dizzinessEffect}}),
                  std::vector<std::string>{});
        // The gaps are already reported above. Skipping here avoids following null references and
        // lets the remaining fighters be checked.
        if (!gun || !scope || !effects) continue;
        EXPECT_EQ(role->unitType, Scrapfur::UnitType::Role);
        EXPECT_EQ(role->m_CheckGroundLayerMask, Engine::LayerMask::GetMask({"Ground"}));
        // The barrel ray can hit fighters as well as the ground and zombies, which is why the
        // muzzle's distance from its own body has a test of its own below.
        EXPECT_EQ(gun->rayDetectionMask, Engine::LayerMask::GetMask({"Ground", "Role", "Zombie"}));
        // Being under the fire root means the muzzle moves along when that root is moved or
        // turned.
        EXPECT_TRUE(gun->firePoint->IsChildOf(gun->fireRoot.get()));
        EXPECT_EQ(role->arm.get(), role->armAni->transform()) << "the arm tilts with its animator";
        // Looked up on the animator's own object, not somewhere else in the body.
        EXPECT_NE(role->armAni->GetComponent<Scrapfur::AnimatorEventFire>(), nullptr);
        EXPECT_EQ(scope->gameObject()->layer(), Engine::LayerMask::NameToLayer("Trigger"));
        auto* circle = scope->GetComponent<Engine::CircleCollider2D>();
        ASSERT_NE(circle, nullptr);
        // A trigger reports overlaps without pushing, so the search circle does not act as a solid
        // part of the fighter.
        EXPECT_TRUE(circle->isTrigger());
        // Shown only when needed.
        for (GameObject* hidden : {role->c4BombRoot.get(), role->blueFlag.get(), role->redFlag.get(),
                                   role->objEye_Dead.get(), role->aperture.get(), effects->dizzinessEffect.get()}) {
            EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
        }
        // The living eye is the counterpart of objEye_Dead in the list above: one starts shown,
        // the other hidden.
        EXPECT_TRUE(role->objEye->activeSelf());
        // The parameters are matched by name, so renaming one in the controller without changing
        // the code that sets it fails here.
        EXPECT_EQ(WrongParameters(role->legAni.get(), {{"IsRun", AnimatorParameterType::Bool},
                                                       {"IsGround", AnimatorParameterType::Bool},
                                                       {"Jump", AnimatorParameterType::Trigger},
                                                       {"IsDead", AnimatorParameterType::Bool},
                                                       {"Dead", AnimatorParameterType::Trigger}}),
                  std::vector<std::string>{});
        EXPECT_EQ(WrongParameters(role->armAni.get(), {{"Shooting", AnimatorParameterType::Bool},
                                                       {"Shoot", AnimatorParameterType::Trigger},
                                                       {"ReLoad", AnimatorParameterType::Trigger},
                                                       {"ThrowGrenade", AnimatorParameterType::Trigger},
                                                       {"InstallBomb", AnimatorParameterType::Bool},
                                                       {"IsDead", AnimatorParameterType::Bool},
                                                       {"Dead", AnimatorParameterType::Trigger}}),
                  std::vector<std::string>{});
        EXPECT_EQ(WrongParameters(gun->gunFire.get(),
                                  {{"IsBlue", AnimatorParameterType::Bool}, {"Fire", AnimatorParameterType::Trigger}}),
                  std::vector<std::string>{});
    }
}

// The capsule is 0.6 wide, so its edge is 0.3 from the centre, and 0.1 of clearance puts the limit
// at 0.4. The muzzle's x is a world position, so the comparison relies on the new body standing at
// x = 0 and facing right.
TEST(FighterBodyTest, TheMuzzleIsOutsideTheBodySoTheBarrelRayDoesNotSeeItsOwner) {
    Testing::ContentWorld content;
    auto* role = content.Make("Role/Role_Fox")->GetComponent<Scrapfur::Role>();
    // The shortest mount of the weapon table (pistols) puts the muzzle 0.4 ahead of the arm.
    EXPECT_GT(role->gun->firePoint->position().x, 0.3f + 0.1f);
}

TEST(ZombieBodyTest, BothZombiesCarryTheirValuesAndABiteEvent) {
    Testing::ContentWorld content;
    // What differs between the two zombies: the template, the capsule's size and the pool it
    // names. The remaining expectations are the same for both.
    struct Case {
        const char* key;
        Engine::Vector2 size;
        VantaFramework::PoolEnum pool;
    };
    for (const Case& c : {Case{"Role/Role_SmallZombie", {0.7f, 1.2f}, VantaFramework::PoolEnum::SmallZombie},
                          Case{"Role/Role_BigZombie", {1.0f, 1.8f}, VantaFramework::PoolEnum::BigZombie}}) {
        SCOPED_TRACE(c.key);
        GameObject* root = content.Make(c.key);
        ASSERT_NE(root, nullptr);
        // The expected offset follows from the size: a height of 1.2 puts the centre at 0.6, and
        // 1.8 puts it at 0.9.
        ExpectCapsule(root, c.size, "Zombie");
        auto* zombie = root->GetComponent<Scrapfur::Zombie>();
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(Missing({{"m_Animator", zombie->m_Animator},
                           {"m_Collider", zombie->m_Collider},
                           {"m_SpineSkin", zombie->m_SpineSkin},
                           {"centerPoint", zombie->centerPoint},
                           {"trsHpItemRoot", zombie->trsHpItemRoot},
                           {"rigid", zombie->rigid}}),
                  std::vector<std::string>{});
        // The animator has to sit on the root, beside the Zombie component, and not on the skin's
        // object.
        EXPECT_EQ(zombie->m_Animator->gameObject(), root) << "the bite event reaches the zombie";
        EXPECT_EQ(zombie->unitType, Scrapfur::UnitType::Zombie);
        EXPECT_EQ(zombie->teamType, Scrapfur::TeamType::Red);
        // Small and big name different pools, so a template copied from the other with its pool
        // left unchanged fails here.
        EXPECT_EQ(zombie->m_PoolEnum, c.pool);
        EXPECT_EQ(zombie->m_CheckGroundLayerMask, Engine::LayerMask::GetMask({"Ground"}));
        EXPECT_GT(zombie->hp, 0);
        // A new zombie starts at full health, whatever the actual number is.
        EXPECT_EQ(zombie->hp, zombie->maxHp);
        // At exactly 1 the lower end of that draw would be 0, a zombie that could stand still, so
        // the bound is strict.
        EXPECT_GT(zombie->moveSpeed, 1) << "Init draws from moveSpeed - 1";
        EXPECT_GT(zombie->jumpForce, 0);
        EXPECT_GT(zombie->attackDamage, 0);
        EXPECT_GT(zombie->m_AttackRange, 0);
        // The product is the area of the bite, so a zero in either side fails.
        EXPECT_GT(zombie->m_AtkRangeSize.x * zombie->m_AtkRangeSize.y, 0);
        EXPECT_GT(zombie->m_AtkRangeCenter.x, 0) << "in front of a zombie facing right";
        // x is the left end of the range and y the right end. Opposite signs mean it reaches to
        // both sides of the zombie.
        EXPECT_LT(zombie->checkRangeX.x, 0);
        EXPECT_GT(zombie->checkRangeX.y, 0);
        GameObject* skin = zombie->m_SpineSkin->gameObject();
        // The skeleton and its renderer are both looked up on the object that holds m_SpineSkin,
        // so the three have to stay together.
        auto* look = skin->GetComponent<Engine::SkeletonAnimation>();
        EXPECT_TRUE(look && look->skeletonData()) << "drawn through its skeleton";
        EXPECT_NE(skin->GetComponent<Engine::SkeletonRenderer>(), nullptr);
        EXPECT_EQ(WrongParameters(zombie->m_Animator.get(), {{"IsRun", AnimatorParameterType::Bool},
                                                             {"Attack", AnimatorParameterType::Trigger},
                                                             {"Dead", AnimatorParameterType::Trigger}}),
                  std::vector<std::string>{});
    }
}

} // namespace
