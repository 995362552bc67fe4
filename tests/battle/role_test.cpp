/*
 * Checks a fighter's attributes, rebirth timers, aiming pose and handling of corners with real
 * fighters in a small physics scene. The fixture lays a floor and builds fighters from made-up
 * role data; a test then reads the fields set on creation, or steps the scene so that timers, AI
 * and physics run. The length and order of those steps matter, because later checks count on the
 * time already spent by earlier ones.
 */
#include "battle/ai/search_scope.h"
#include "battle/hud/headless_hud.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Scrapfur;
using Engine::Vector3;

namespace {

class RoleTest : public ::testing::Test {
protected:
    Testing::FighterScene scene;

    // The floor's centre is half its height below zero, so its top is at y = 0 and it runs from x
    // = -20 to 20.
    void SetUp() override { scene.AddGround({0, -0.5f}, {40, 1}); }

    Role* Add(bool isPlayer, TeamType team, float x = 0) {
        return scene.AddFighter(Testing::MakeRoleData(isPlayer, team), {x, 0});
    }
    // The raw table figure: the checks divide it by 100 where it is a percentage and use it as it
    // is where it counts seconds.
    float Talent(int id) { return static_cast<float>(DataMgr::talent().GetTalentTable(id)->Value); }
};

} // namespace

TEST_F(RoleTest, AttributesComeFromTheTablesStarsAndThePlayersTalents) {
    // Stars and talents are in place before the fighters are added, as the checks read the
    // attributes straight afterwards with no step between.
    DataMgr::role().UpgradeRole(1, 2);
    DataMgr::talent().AddTalent(30);
    for (int id = 1; id <= 13; ++id) DataMgr::talent().UnlockTalent(id);
    Role* bot = Add(false, TeamType::Red);
    Role* player = Add(true, TeamType::Blue);

    const float starred = static_cast<float>(DataMgr::role().GetRoleTable(1)->Hp + 2 * Constants::PerStarHp);
    EXPECT_FLOAT_EQ(bot->maxHp, starred); // stars count for bots of the kind too, talents do not
    EXPECT_FLOAT_EQ(bot->hp, bot->maxHp);
    EXPECT_FLOAT_EQ(bot->moveSpeed, 3.5f);
    EXPECT_FLOAT_EQ(bot->jumpForce, 11);
    EXPECT_FLOAT_EQ(bot->m_RebirthTime, 3);
    EXPECT_FLOAT_EQ(bot->m_InvincibleTime, 3);
    EXPECT_FLOAT_EQ(bot->rigid->gravityScale(), 2);
    EXPECT_EQ(bot->checkRangeX, Engine::Vector2(-0.1f, 0.1f));
    // The search circle follows the gun's range, so a fighter looks for targets just as far as it
    // can shoot.
    EXPECT_FLOAT_EQ(bot->searchScope->GetComponent<Engine::CircleCollider2D>()->radius(), bot->gun->Range());

    // The health talents multiply one another: three of 10 % would give 1.331 times the health,
    // not 1.3. The critical hit and damage talents below are summed instead.
    EXPECT_FLOAT_EQ(player->maxHp, starred * (1 + Talent(1) / 100) * (1 + Talent(11) / 100) * (1 + Talent(13) / 100));
    EXPECT_FLOAT_EQ(player->hp, player->maxHp);
    EXPECT_FLOAT_EQ(player->moveSpeed, 3.5f * (1 + Talent(2) / 100));
    EXPECT_FLOAT_EQ(player->m_CriticalHitRate, (Talent(3) + Talent(10)) / 100);
    EXPECT_FLOAT_EQ(player->m_RebirthTime, 3 - Talent(4));
    EXPECT_FLOAT_EQ(player->m_InvincibleTime, 3 + Talent(5));
    EXPECT_FLOAT_EQ(player->m_DamageBonus, Talent(6) / 100 + Talent(9) / 100 + Talent(12) / 100);
    EXPECT_FLOAT_EQ(player->m_UnInstallTime, 8 - Talent(7));
    EXPECT_FLOAT_EQ(player->m_InstallTime, 8 - Talent(8));
}

TEST_F(RoleTest, RebirthMakesBotsWaitASecondToShootAndEveryoneTwoToJumpByAI) {
    Role* bot = Add(false, TeamType::Red);
    Role* player = Add(true, TeamType::Blue, 5);
    bot->ActivateRole();
    player->ActivateRole();
    EXPECT_TRUE(bot->activeAI);
    EXPECT_FALSE(player->activeAI);
    EXPECT_EQ(scene.hud->player.get(), player);
    bot->moveSpeed = 0; // hold it still: the AI would walk it away

    bot->Shoot(true);
    EXPECT_EQ(bot->gun->gunStatus, GunStatus::StandBy);
    player->Shoot(true);
    EXPECT_EQ(player->gun->gunStatus, GunStatus::Shooting);
    player->Shoot(false);
    // Long enough to pass the one-second hold on shooting, yet short of the two-second hold on the
    // AI's jump that is checked further down.
    scene.StepSeconds(1.1);
    bot->Shoot(true);
    EXPECT_EQ(bot->gun->gunStatus, GunStatus::Shooting);
    bot->Shoot(false);

    EXPECT_TRUE(player->Jump()); // the player's control is not held back
    scene.StepSeconds(0.5);
    // Set by hand in place of walking into a jump area. The flag is cleared when the AI takes the
    // jump, so while it stays set no jump was made.
    bot->inJumpArea = true;
    scene.Step();
    EXPECT_TRUE(bot->inJumpArea); // 1.6 s: the AI may not jump yet
    scene.StepSeconds(0.5);
    EXPECT_FALSE(bot->inJumpArea);
    EXPECT_GT(bot->rigid->velocity().y, 0);
}

TEST_F(RoleTest, RebirthGivesInvincibilityDuringWhichNobodyTargetsTheFighter) {
    Role* bot = Add(false, TeamType::Red, 2);
    Role* enemy = Add(false, TeamType::Blue, 0);
    scene.Step(2);
    EXPECT_EQ(enemy->searchScope->GetHpLeastRole(), bot);
    bot->Rebirth();
    EXPECT_TRUE(bot->isInvincible);
    EXPECT_TRUE(bot->aperture->activeSelf());
    // No step runs between the rebirth and this lookup, so the target is dropped at once and not
    // when contacts are next updated.
    EXPECT_EQ(enemy->searchScope->GetHpLeastRole(), nullptr);
    bot->GetDamage(50, enemy, {});
    EXPECT_FLOAT_EQ(bot->hp, bot->maxHp);
    scene.StepSeconds(3.1);
    EXPECT_FALSE(bot->isInvincible);
    EXPECT_FALSE(bot->aperture->activeSelf());
    EXPECT_EQ(enemy->searchScope->GetHpLeastRole(), bot);
}

TEST_F(RoleTest, LookAtFacesTheTargetAndSpreadsTheTiltOverThreeJoints) {
    Role* fighter = Add(false, TeamType::Red);
    // Without gravity the fighter stays put while time passes.
    fighter->rigid->SetGravityScale(0);
    scene.StepSeconds(1); // past the first second the tilt is no longer eased in
    struct Case {
        float angleBelow; // degrees below level; negative is above
        float body, head, arm;
        float facing; // skin's turn about the vertical axis
    };
    // The body takes the first 30° of tilt, the head the next 30° and the arm what is left: 50
    // splits into 30 + 20, and 80 into 30 + 30 + 20.
    const Case cases[] = {
        {0, 0, 0, 0, 0},         {20, 20, 0, 0, 0},      {50, 30, 20, 0, 0},
        {-80, -30, -30, -20, 0}, {100, 30, 30, 20, 180}, // down and behind: turns round, 80° of tilt
    };
    for (const Case& c : cases) {
        const Vector3 from = fighter->body->position();
        const float radians = -c.angleBelow * Engine::Mathf::Deg2Rad;
        fighter->LookAt(from + Vector3(std::cos(radians), std::sin(radians)) * 5);
        // A downward tilt is a negative z angle; wrapping turns a reading such as 340 into the -20
        // expected here.
        EXPECT_NEAR(Engine::Mathf::WrapAngle(fighter->body->localEulerAngles().z), -c.body, 0.01) << c.angleBelow;
        EXPECT_NEAR(Engine::Mathf::WrapAngle(fighter->head->localEulerAngles().z), -c.head, 0.01) << c.angleBelow;
        EXPECT_NEAR(Engine::Mathf::WrapAngle(fighter->armAni->transform()->localEulerAngles().z), -c.arm, 0.01)
            << c.angleBelow;
        // The sign is dropped because 180 and -180 are the same half turn.
        EXPECT_NEAR(std::fabs(Engine::Mathf::WrapAngle(fighter->skin->localEulerAngles().y)), c.facing, 0.01);
    }
}

TEST_F(RoleTest, AFighterFallingAlongACornerItWalksIntoDoesNotHangOnIt) {
    // A ledge whose top is just under the fighter's hips as it comes down beside it.
    for (float feet : {0.55f, 0.6f, 0.65f, 0.7f}) {
        SCOPED_TRACE(feet);
        // The ledge covers x = 0 to 0.9 with its top at y = 0.9, so the feet start 0.2 to 0.35
        // below that top.
        Engine::GameObject* ledge = scene.AddGround({0.45f, 0.45f}, {0.9f, 0.9f});
        Role* fighter = Add(false, TeamType::Blue, -0.32f);
        fighter->transform()->SetPosition({-0.32f, feet});
        fighter->MoveDir({1, 0});
        scene.StepSeconds(1.0);
        EXPECT_LT(fighter->transform()->position().y, 0.05f);
        EXPECT_TRUE(fighter->isGround);
        // Both go before the next round, which puts its own ledge and fighter in the same place.
        Engine::GameObject::Destroy(fighter->gameObject());
        Engine::GameObject::Destroy(ledge);
        scene.Step();
    }
}
