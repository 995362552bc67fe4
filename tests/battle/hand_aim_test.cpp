// The player's hand aim: the gun follows the mouse pointer or a stick's direction, the automatic
// aim is untouched when nobody aims by hand, and the bots never follow the player's aim.
#include "weapon_scene.h"

#include "battle/core/player_aim.h"
#include "battle/hud/player_controls.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace WeaponScene;
using Scrapfur::PlayerAim;

/// Degrees from +x, counter-clockwise.
float Degrees(Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / 3.14159265f; }

float MuzzleDegrees(const Role* role) { return Degrees(Vector2(role->gun->firePoint->right())); }

class HandAimTest : public ::testing::Test {
protected:
    Testing::FighterScene scene;
    Role* player = nullptr;
    Role* enemy = nullptr;

    void SetUp() override {
        scene.AddGround({0, -0.5f}, {60, 1});
        player = scene.AddFighter(Testing::MakeRoleData(true, TeamType::Blue), {0, 0});
        // An enemy to the left, on the player's level: the automatic aim looks left and level.
        enemy = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Red), {-4, 0});
        player->ActivateRole();
        enemy->ActivateRole();
        scene.StepSeconds(1.5); // settled, and past the aim's first-second ease-in
    }
    PlayerAim& aim() { return PlayerAim::Of(scene.world()); }
};

TEST_F(HandAimTest, TheGunPointsAlongTheStick) {
    const float enemyAimBefore = MuzzleDegrees(enemy);
    struct Case {
        Vector2 dir;
        float degrees; // of the line from the fighter's body along the stick
    };
    const Case cases[] = {{{1, 0}, 0}, {{1, 1}, 45}, {{1, -0.5f}, -26.6f}, {{-1, 0.6f}, 149}, {{-1, -1}, -135}};
    for (const Case& c : cases) {
        aim().Along(c.dir);
        scene.StepSeconds(0.2);
        const float got = MuzzleDegrees(player);
        float diff = std::fabs(got - c.degrees);
        if (diff > 180) diff = 360 - diff;
        EXPECT_LT(diff, 3.0f) << "stick " << c.dir.x << "," << c.dir.y << ": the muzzle points at " << got;
    }
    EXPECT_NEAR(MuzzleDegrees(enemy), enemyAimBefore, 1.0f) << "a bot keeps its own aim";

    aim().Automatically();
    scene.StepSeconds(0.2);
    EXPECT_GT(std::fabs(MuzzleDegrees(player)), 165.0f) << "back to the automatic aim: at the enemy on the left";
}

TEST_F(HandAimTest, TheGunPointsAtTheMousePointer) {
    // A camera over the player and a 1280 x 720 screen: 5 units above and below the centre.
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographicSize = 5;
    Engine::UISystem::Of(scene.world()).SetScreenSize({1280, 720});

    const Vector3 body = player->body->position();
    const Camera* camera = eye->GetComponent<Camera>();
    struct Case {
        Vector3 world; // where the pointer is, in the world
    };
    const Case cases[] = {{{6, body.y + 3, 0}}, {{-5, body.y - 2, 0}}, {{3, body.y, 0}}};
    for (const Case& c : cases) {
        const Vector2 pointer = camera->WorldToScreenPoint(c.world, {1280, 720});
        aim().AtScreen(pointer);
        const std::optional<Vector3> target = aim().Target(body);
        ASSERT_TRUE(target.has_value());
        EXPECT_NEAR(target->x, c.world.x, 1e-3f);
        EXPECT_NEAR(target->y, c.world.y, 1e-3f);
        scene.StepSeconds(0.2);
        const float want = Degrees(Vector2(c.world - player->body->position()));
        float diff = std::fabs(MuzzleDegrees(player) - want);
        if (diff > 180) diff = 360 - diff;
        EXPECT_LT(diff, 3.0f) << "pointer at " << c.world.x << "," << c.world.y;
        // The crosshair shows where the pointer is.
        const std::optional<Vector2> mark = aim().ScreenPoint(body, {1280, 720});
        ASSERT_TRUE(mark.has_value());
        EXPECT_NEAR(mark->x, pointer.x, 1e-3f);
    }
}

TEST(PlayerAimTest, WithoutACameraOrByDefaultTheAimIsAutomatic) {
    Testing::FighterScene scene;
    PlayerAim& aim = PlayerAim::Of(scene.world());
    EXPECT_FALSE(aim.byHand());
    EXPECT_EQ(aim.Target({0, 0, 0}), std::nullopt);
    aim.AtScreen({100, 100});
    EXPECT_TRUE(aim.byHand());
    EXPECT_EQ(aim.Target({0, 0, 0}), std::nullopt) << "no camera: nothing to aim through";
    aim.Along({0, 0});
    aim.Along({0, 2});
    ASSERT_TRUE(aim.Target({1, 1, 0}).has_value());
    EXPECT_NEAR(aim.Target({1, 1, 0})->y, 1 + PlayerAim::kStickReach, 1e-4f);
}

} // namespace
