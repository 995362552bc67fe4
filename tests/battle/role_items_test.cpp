/*
 * Checks what items and bird strikes do to one fighter, and for how long. The fixture puts a
 * single blue bot on flat ground; most tests call the pickup or the strike directly, step the
 * scene by seconds and compare the fighter's values with those read beforehand. The last test
 * takes the physical way instead and walks the fighter into an item's trigger.
 */
#include "battle/hud/headless_hud.h"
#include "battle/presentation/role_effect_manager.h"
#include "battle/role/role.h"
#include "battle/unit/item.h"
#include "battle/weapon/gun.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Scrapfur;

namespace {

class RoleItemsTest : public ::testing::Test {
protected:
    Testing::FighterScene scene;
    Role* fighter = nullptr;

    void SetUp() override {
        scene.AddGround({0, -0.5f}, {20, 1});
        fighter = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Blue), {0, 0});
    }
};

} // namespace

TEST_F(RoleItemsTest, ATimedEffectPickedUpAgainRestartsWithoutStacking) {
    // One timed item, how many seconds it lasts, and how to tell its effect from the normal state.
    struct Case {
        ItemType item;
        float duration;
        /// The effect's value: in force or back to normal.
        std::function<bool(const Role&)> inForce;
        std::function<bool(const Role&)> normal;
    };
    // Both values are read before the first pickup, since the checks below measure against them. A
    // second Accelerate that stacked would give 1.3 * 1.3 = 1.69 times the speed and fail the
    // exact comparison.
    const float speed = fighter->moveSpeed;
    const float maxHp = fighter->maxHp;
    const Case cases[] = {
        {ItemType::Accelerate, 5, [&](const Role& r) { return r.moveSpeed == speed * 1.3f; },
         [&](const Role& r) { return r.moveSpeed == speed; }},
        {ItemType::Hurt, 5, [](const Role& r) { return r.gun->isIncreasedDamage; },
         [](const Role& r) { return !r.gun->isIncreasedDamage; }},
        {ItemType::UnlimitedAmmo, 8, [](const Role& r) { return r.gun->isUnlimitedAmmo; },
         [](const Role& r) { return !r.gun->isUnlimitedAmmo; }},
        {ItemType::Enlarge, 10, [&](const Role& r) { return r.maxHp == maxHp * 1.2f && r.hp == r.maxHp; },
         [&](const Role& r) { return r.maxHp == maxHp; }},
    };
    // For a 5 s item the second pickup comes at 3 s and the checks at 7.8 s and 8.2 s. Without a
    // restart the effect would be over at 5 s. The cases share one fighter, so each effect has to
    // end before the next case starts.
    for (const Case& c : cases) {
        fighter->GetItem(c.item);
        EXPECT_TRUE(c.inForce(*fighter)) << NameOf(c.item);
        scene.StepSeconds(3);
        fighter->GetItem(c.item);
        EXPECT_TRUE(c.inForce(*fighter)) << NameOf(c.item) << " twice";
        scene.StepSeconds(c.duration - 0.2);
        EXPECT_TRUE(c.inForce(*fighter)) << NameOf(c.item) << " restarted";
        scene.StepSeconds(0.4);
        EXPECT_TRUE(c.normal(*fighter)) << NameOf(c.item) << " ended";
    }
}

TEST_F(RoleItemsTest, EnlargementGrowsTheFighterAndCutsHealthAndShieldWhenItEnds) {
    const float maxHp = fighter->maxHp;
    fighter->GetItem(ItemType::Enlarge);
    // The growth takes time, so the scale is read only after 0.6 s.
    scene.StepSeconds(0.6);
    EXPECT_NEAR(fighter->transform()->localScale().x, 1.6f, 1e-4);
    // Fills the shield to the enlarged maximum, 1.2 times the normal one, so that there is
    // something to cut when the effect ends.
    fighter->m_Shield = fighter->maxHp;
    scene.StepSeconds(10);
    EXPECT_FLOAT_EQ(fighter->maxHp, maxHp);
    EXPECT_FLOAT_EQ(fighter->hp, maxHp);
    EXPECT_FLOAT_EQ(fighter->m_Shield, maxHp);
    EXPECT_NEAR(fighter->transform()->localScale().x, 1, 1e-4);
}

TEST_F(RoleItemsTest, ShieldCureAndGrenadeAreInstantAndCapped) {
    fighter->GetItem(ItemType::Shield);
    EXPECT_FLOAT_EQ(fighter->m_Shield, fighter->maxHp * 0.5f);
    fighter->GetItem(ItemType::Shield);
    fighter->GetItem(ItemType::Shield);
    // Three pickups of half the maximum would make 1.5 times it; the cap holds the shield at 1.
    EXPECT_FLOAT_EQ(fighter->m_Shield, fighter->maxHp);

    fighter->hp = 1;
    fighter->GetItem(ItemType::Cure);
    EXPECT_FLOAT_EQ(fighter->hp, fighter->maxHp);

    fighter->GetItem(ItemType::Grenade);
    EXPECT_EQ(fighter->grenadeCount, 2);
    fighter->GetItem(ItemType::Rpg);
    EXPECT_TRUE(fighter->gun->isRPG());
}

TEST_F(RoleItemsTest, ABirdStunsForOneAndAHalfSecondsAndASecondStrikeDoesNotExtendIt) {
    fighter->HitBird();
    EXPECT_TRUE(fighter->isOutControl);
    EXPECT_EQ(fighter->rigid->bodyType(), Engine::RigidbodyType2D::Static);
    EXPECT_TRUE(fighter->effectManager->dizzinessEffect->activeSelf());
    EXPECT_TRUE(fighter->objEye_Dead->activeSelf());
    // The second strike lands at 1 s and the check comes at 1.6 s. A stun that started over would
    // last until 2.5 s.
    scene.StepSeconds(1);
    fighter->HitBird();
    scene.StepSeconds(0.6);
    EXPECT_FALSE(fighter->isOutControl);
    EXPECT_EQ(fighter->rigid->bodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(fighter->effectManager->dizzinessEffect->activeSelf());
    EXPECT_TRUE(fighter->objEye->activeSelf());
}

TEST_F(RoleItemsTest, WalkingOverAnItemPicksItUp) {
    Engine::GameObject* go = Engine::GameObject::Create("Obj_Item");
    go->SetTag("Item");
    go->SetLayer(Engine::LayerMask::NameToLayer("Item"));
    go->transform()->SetPosition({1, 0.5f});
    auto* trigger = go->AddComponent<Engine::CircleCollider2D>();
    trigger->SetTrigger(true);
    go->AddComponent<Item>()->itemType = ItemType::Shield;
    Engine::Ref<Engine::GameObject> item(go);

    fighter->MoveDir({1, 0});
    // The reference turns null once the item is destroyed, which ends the loop early; 50 steps are
    // the limit if the fighter never reaches it.
    for (int i = 0; i < 50 && item; ++i) scene.Step();
    EXPECT_FALSE(item);
    EXPECT_FLOAT_EQ(fighter->m_Shield, fighter->maxHp * 0.5f);
    ASSERT_EQ(scene.hud->itemTips.size(), 1u);
    EXPECT_EQ(scene.hud->itemTips[0].second, ItemType::Shield);
}
