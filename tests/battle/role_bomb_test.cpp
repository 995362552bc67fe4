/*
 * Plays the bomb rules of Blast mode on a small flat scene: planting, cancelling, defusing,
 * dropping and picking up. Tests add fighters, let frames or seconds pass, and read the state of
 * the fighters and the bomb. While a fighter works on a bomb or stands at a planted one,
 * m_TempC4Bomb points at it; hasC4Bomb tells who carries one and c4BombRoot shows it on the
 * fighter. Several tests hold a bomb through Engine::Ref, which turns false when the object is
 * destroyed.
 */
#include "battle/explosive/c4_bomb.h"
#include "battle/hud/headless_hud.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

namespace {

class RoleBombTest : public ::testing::Test {
protected:
    Testing::FighterScene scene{GameModelType::Blast};
    Engine::GameObject* site = nullptr;

    void SetUp() override {
        scene.AddGround({0, -0.5f}, {40, 1});
        scene.UsePools();
        site = Engine::GameObject::Create("BombPos");
        site->SetTag("BombPos");
        site->SetLayer(Engine::LayerMask::NameToLayer("Trigger"));
        // The centre at 0.5 and the height of 1 put the box on the ground at y = 0; with a width
        // of 2 it reaches from x = -1 to 1, so a fighter added at x = 0 starts inside it.
        site->transform()->SetPosition({0, 0.5f});
        auto* area = site->AddComponent<Engine::BoxCollider2D>();
        area->SetSize({2, 1});
        area->SetTrigger(true);
    }

    // Loader goes to the red team and every other side, None included, to blue, so a Loader and a
    // Dismantler are enemies and can hurt each other.
    Role* Add(bool isPlayer, BlastTeamType side, bool hasC4, float x) {
        RoleData data = Testing::MakeRoleData(isPlayer, side == BlastTeamType::Loader ? TeamType::Red : TeamType::Blue);
        data.blastTeamType = side;
        data.hasC4 = hasC4;
        return scene.AddFighter(data, {x, 0});
    }
    // True only when every sign of work holds at once: no control, gun hidden, body kinematic and
    // the arm animation on. Planting and defusing share these signs, so tests use it for both.
    bool Busy(const Role* role) const {
        return role->m_OnInstall && role->isOutControl && !role->gun->gameObject()->activeSelf() &&
               role->rigid->bodyType() == Engine::RigidbodyType2D::Kinematic && role->armAni->GetBool("InstallBomb");
    }
    /// A bomb planted at the site, as a finished plant leaves it.
    C4Bomb* PlantedBomb() {
        Role* planter = Add(false, BlastTeamType::Loader, true, 0);
        scene.StepSeconds(8.2);
        C4Bomb* bomb = scene.world().FindObjectOfType<C4Bomb>();
        // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void; the
        // test goes on with whatever was found, null included.
        EXPECT_TRUE(bomb && bomb->bombStatus == C4Bomb::BombStatus::Start);
        // Moves the planter away from the site so that it does not stand in the way of later
        // fighters.
        planter->transform()->SetPosition({10, 0});
        return bomb;
    }
};

} // namespace

TEST_F(RoleBombTest, ABotCarryingTheBombPlantsItAtTheSiteByItself) {
    Role* planter = Add(false, BlastTeamType::Loader, true, 0);
    EXPECT_TRUE(planter->c4BombRoot->activeSelf());
    scene.Step(3);
    EXPECT_TRUE(Busy(planter));
    EXPECT_FALSE(planter->c4BombRoot->activeSelf());
    C4Bomb* bomb = planter->m_TempC4Bomb.get();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->bombStatus, C4Bomb::BombStatus::Idle);
    EXPECT_EQ(bomb->transform()->parent(), site->transform());

    scene.StepSeconds(8.1);
    EXPECT_EQ(bomb->bombStatus, C4Bomb::BombStatus::Start);
    EXPECT_FALSE(planter->m_OnInstall || planter->isOutControl || planter->hasC4Bomb);
    EXPECT_TRUE(planter->gun->gameObject()->activeSelf());
    EXPECT_EQ(planter->rigid->bodyType(), Engine::RigidbodyType2D::Dynamic);
}

TEST_F(RoleBombTest, APlanterWhoCancelsCarriesTheBombAgain) {
    Role* player = Add(true, BlastTeamType::Loader, true, 0);
    scene.Step(3);
    EXPECT_TRUE(scene.hud->installButtonShown);
    EXPECT_FALSE(player->m_OnInstall); // the player plants by the button only

    player->StartInstallOrUnInstallC4Bomb();
    EXPECT_TRUE(Busy(player));
    Engine::Ref<C4Bomb> bomb = player->m_TempC4Bomb;
    player->CancelInstallOrUnInstallC4Bomb();
    // A frame passes first, so the check holds whether the bomb goes at once or at the end of the
    // frame.
    scene.Step();
    EXPECT_FALSE(bomb);
    EXPECT_TRUE(player->hasC4Bomb);
    EXPECT_TRUE(player->c4BombRoot->activeSelf());
    EXPECT_FALSE(player->isOutControl);
}

TEST_F(RoleBombTest, ReleasingTheButtonAfterAFinishedPlantChangesNothing) {
    Role* player = Add(true, BlastTeamType::Loader, true, 0);
    scene.Step(3);
    player->StartInstallOrUnInstallC4Bomb();
    scene.StepSeconds(8.1);
    EXPECT_FALSE(player->hasC4Bomb);
    EXPECT_FALSE(scene.hud->installButtonShown);
    // Letting go of the button calls cancel even when the plant is done, and that must not hand
    // the bomb back.
    player->CancelInstallOrUnInstallC4Bomb();
    EXPECT_FALSE(player->hasC4Bomb);
    EXPECT_FALSE(player->c4BombRoot->activeSelf());
}

TEST_F(RoleBombTest, ADefuserWhoCancelsLeavesTheBombTickingAndCarriesNothing) {
    C4Bomb* bomb = PlantedBomb();
    Role* defuser = Add(true, BlastTeamType::Dismantler, false, 2);
    defuser->MoveDir({-1, 0});
    for (int i = 0; i < 60 && !defuser->m_TempC4Bomb; ++i) scene.Step();
    ASSERT_EQ(defuser->m_TempC4Bomb.get(), bomb); // walked into it
    EXPECT_TRUE(scene.hud->installButtonShown);

    defuser->StartInstallOrUnInstallC4Bomb();
    EXPECT_TRUE(Busy(defuser));
    EXPECT_TRUE(bomb->onUnInstall);
    // Two seconds do not finish the defusing, so the cancel meets it still under way.
    scene.StepSeconds(2);
    defuser->CancelInstallOrUnInstallC4Bomb();
    EXPECT_FALSE(bomb->onUnInstall);
    EXPECT_EQ(bomb->bombStatus, C4Bomb::BombStatus::Start);
    EXPECT_FALSE(defuser->hasC4Bomb);
    EXPECT_FALSE(defuser->isOutControl);
}

TEST_F(RoleBombTest, APlanterKilledMidwayDropsTheBombForAnotherLoader) {
    Role* planter = Add(false, BlastTeamType::Loader, true, 0);
    Role* killer = Add(false, BlastTeamType::Dismantler, false, 5);
    scene.Step(3);
    Engine::Ref<C4Bomb> halfPlanted = planter->m_TempC4Bomb;
    ASSERT_TRUE(halfPlanted);
    planter->GetDamage(100000, killer, planter->transform()->position());
    scene.Step();
    EXPECT_FALSE(halfPlanted);
    EXPECT_FALSE(planter->hasC4Bomb);
    EXPECT_FALSE(planter->c4BombRoot->activeSelf());
    EXPECT_FALSE(planter->isOutControl);
    // The half-planted bomb is gone by now, so the one found is the separate bomb dropped at
    // death.
    C4Bomb* dropped = scene.world().FindObjectOfType<C4Bomb>();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->bombStatus, C4Bomb::BombStatus::Drop);

    Role* carrier = Add(false, BlastTeamType::Loader, false, -3);
    carrier->transform()->SetPosition(dropped->transform()->position() + Engine::Vector3(-1.5f, 0));
    carrier->MoveDir({1, 0});
    Engine::Ref<C4Bomb> loose(dropped);
    for (int i = 0; i < 100 && !carrier->hasC4Bomb; ++i) scene.Step();
    EXPECT_TRUE(carrier->hasC4Bomb);
    scene.Step();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(carrier->m_OnInstall); // picked up on the site: a bot plants it at once
}

TEST_F(RoleBombTest, APlantedBombStaysWhereItWasPlantedAndLetsOthersWalkThrough) {
    C4Bomb* bomb = PlantedBomb();
    const float x = bomb->transform()->position().x;
    Role* walker = Add(false, BlastTeamType::Loader, false, x - 2);
    walker->MoveDir({1, 0});
    scene.StepSeconds(1.5);
    // The point of the body nearest to a spot far to its right is its right edge, 0.25 from the
    // centre. It would shift if the walker had pushed the bomb.
    EXPECT_NEAR(bomb->GetComponent<Engine::Rigidbody2D>()->ClosestPoint({x + 5, 0.1f}).x, x + 0.25f, 0.01f);
    EXPECT_GT(walker->transform()->position().x, x + 2);
}

TEST_F(RoleBombTest, AFighterWithoutASideCannotPlant) {
    Role* fighter = Add(false, BlastTeamType::None, false, 10);
    Engine::LogCapture log;
    fighter->StartInstallOrUnInstallC4Bomb();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Wrong type of blast team:None"));
    EXPECT_FALSE(fighter->m_OnInstall);
}
