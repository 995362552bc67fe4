/*
 * Drives asynchronous scene loads frame by frame and checks when a load completes, when its scene
 * takes over and which assets stay referenced. A scene is registered as a builder function plus a
 * list of preload keys; LoadSceneAsync hands back a SceneLoad that advances as the test world
 * steps, and activation runs the builder and swaps the active scene. A scene with n preload keys
 * needs n + 1 steps here, so Home takes three and Game two.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

class SceneLoadTest : public ::testing::Test {
protected:
    SceneLoadTest() {
        catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
        catalog.RegisterScene("Home", {[this] {
                                           ++homeBuilds;
                                           GameObject::Create("HomeRoot");
                                       },
                                       {"UI/icon.png", "Config/Sample"}});
        catalog.RegisterScene("Game", {[] { GameObject::Create("GameRoot"); }, {"UI/badge.png"}});
    }

    Testing::TestWorld w;
    // Bound from w's world, so w must stay declared above it: members initialise in declaration
    // order.
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    int homeBuilds = 0;
};

} // namespace

TEST_F(SceneLoadTest, ProgressRisesOneKeyPerFrameAndActivationWaitsWhenDeferred) {
    Ref<GameObject> kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(kept.get());
    Ref<GameObject> old = GameObject::Create("OldSceneObject");

    std::shared_ptr<SceneLoad> load = catalog.LoadSceneAsync("Home", false);
    std::vector<float> progress{load->progress()};
    for (int i = 0; i < 4; ++i) {
        w.Step();
        progress.push_back(load->progress());
    }
    // Home has two preload keys and one further unit of work, so each step adds a third; the
    // fourth step shows that progress then stays at 1.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f, 1.0f}));
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->succeeded());
    EXPECT_EQ(homeBuilds, 0); // loaded, not active
    EXPECT_TRUE(old);

    // Activation is only requested here: a second call returns the same object, and the builder
    // runs in the next step.
    std::shared_ptr<SceneActivation> activation = load->Activate();
    EXPECT_EQ(load->Activate(), activation);
    EXPECT_FALSE(activation->isDone());
    EXPECT_EQ(homeBuilds, 0);
    w.Step();
    EXPECT_TRUE(activation->isDone());
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(w.world().activeSceneName(), "Home");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
}

TEST_F(SceneLoadTest, ActivateOnLoadSwitchesAsSoonAsTheSceneIsLoaded) {
    std::shared_ptr<SceneLoad> load = catalog.LoadSceneAsync("Game", true);
    w.Step();
    EXPECT_FALSE(load->isDone());
    w.Step();
    EXPECT_TRUE(load->isDone());
    ASSERT_TRUE(load->activation());
    EXPECT_TRUE(load->activation()->isDone());
    EXPECT_EQ(w.world().activeSceneName(), "Game");
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneLoadTest, TheActiveSceneHoldsItsPreloadsUntilTheNextSceneActivates) {
    // The returned load is dropped at once, and the scene still loads and activates.
    catalog.LoadSceneAsync("Home", true);
    w.Step(3);
    auto icon = catalog.LoadNow<Sprite>("UI/icon.png");
    EXPECT_EQ(catalog.ReferenceCount(icon.get()), 2); // the scene's and this one

    catalog.LoadSceneAsync("Game", true);
    w.Step(2);
    EXPECT_EQ(w.world().activeSceneName(), "Game");
    EXPECT_EQ(catalog.ReferenceCount(icon.get()), 1);
    auto badge = catalog.LoadNow<Sprite>("UI/badge.png");
    EXPECT_EQ(catalog.ReferenceCount(badge.get()), 2);
}

TEST_F(SceneLoadTest, AnUnknownSceneFailsWithOneErrorAndChangesNothing) {
    LogCapture log;
    std::shared_ptr<SceneLoad> load = catalog.LoadSceneAsync("Nowhere", false);
    w.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    // A failed load also ends at progress 1, so succeeded() is what tells the outcomes apart, and
    // Activate() still gives an activation that finishes.
    EXPECT_EQ(load->progress(), 1.0f);
    std::shared_ptr<SceneActivation> activation = load->Activate();
    w.Step();
    EXPECT_TRUE(activation->isDone());
    EXPECT_NE(w.world().activeSceneName(), "Nowhere");
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Scene not found: Nowhere"), 1);
}
