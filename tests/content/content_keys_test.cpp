/*
 * Loads the Game scene through the catalogue, steps the world until it is active, and checks that
 * the match controller refers to its two roots and its camera rig.
 */
#include "content_world.h"

#include "battle/match/game_manager.h"
#include "engine/asset/scene_load.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_follow.h"
#include "engine/camera/camera_impulse.h"
#include "engine/object/transform.h"

#include <gtest/gtest.h>

namespace {

using Testing::ContentWorld;

TEST(ContentKeysTest, TheGameSceneHoldsTheControllerWithItsRootsAndCameraRig) {
    ContentWorld content;
    auto load = content.catalog().LoadSceneAsync("Game", true);
    // Stops as soon as activation is done and gives up after ten steps, so a load that hangs ends
    // in the assertion below. The activation is null-checked first because it may not exist yet.
    for (int i = 0; i < 10 && !(load->activation() && load->activation()->isDone()); ++i) content.world.Step();
    ASSERT_TRUE(load->succeeded());
    Scrapfur::GameManager* match = Scrapfur::GameManager::Instance.get();
    ASSERT_NE(match, nullptr);
    ASSERT_NE(match->mapRoot.get(), nullptr);
    ASSERT_NE(match->roleRoot.get(), nullptr);
    // Two set references are not enough: they must be different objects.
    EXPECT_NE(match->mapRoot.get(), match->roleRoot.get());
    Engine::CameraFollow* rig = match->camera.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->gameObject()->name(), "Main Camera");
    EXPECT_FLOAT_EQ(rig->orthographicSize, 3.5f);
    EXPECT_NE(rig->GetComponent<Engine::CameraConfiner>(), nullptr);
    EXPECT_NE(rig->GetComponent<Engine::CameraImpulseListener>(), nullptr);
}

} // namespace
