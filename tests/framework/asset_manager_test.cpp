/*
 * Tests the asset loader against a fixture folder plus templates and scenes registered in code.
 * Typically a test starts a load, steps the test world so that the result arrives through a
 * callback, and then checks the receiving object and the reference count kept by the catalog.
 * Nothing is delivered until the world is stepped, so the lines between a call and the next step
 * pin down what happens at the call itself. A default frame lasts 0.02 s, which lets frame counts
 * stand for release delays and for the speed of the scene progress bar.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/audio_clip.h"
#include "engine/asset/sprite.h"
#include "engine/asset/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/asset/asset_manager.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using VantaFramework::AssetManager;

namespace {

class AssetManagerTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so these registrations are repeated every
    // time and must be in place before a test body loads anything.
    AssetManagerTest() {
        catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
        // The local height of 3 is there to be checked: under a parent at (5, 0, 0) an instance
        // must end up at (5, 3, 0).
        catalog.RegisterTemplate("Game/Obj_Crate", [] {
            GameObject* root = GameObject::Create("Obj_Crate");
            root->transform()->SetLocalPosition({0, 3, 0});
            return root;
        });
        // The listed assets give this scene something to load over several frames, which the
        // progress test relies on. "Game" below lists none and so finishes loading almost
        // immediately.
        catalog.RegisterScene("Home", {[] { GameObject::Create("HomeRoot"); },
                                       {"UI/icon.png", "UI/badge.png", "Config/Sample", "Sfx/beep.mp3"}});
        catalog.RegisterScene("Game", {[] { GameObject::Create("GameRoot"); }, {}});
    }

    // Members are initialised in declaration order, so the world has to come first: the catalog is
    // looked up from it on the next line.
    Testing::TestWorld w;
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    AssetManager* assets = AssetManager::Instance();
};

} // namespace

TEST_F(AssetManagerTest, AssetsArriveOnALaterFrameAndAreReleasedByReference) {
    std::shared_ptr<TextAsset> table;
    assets->LoadAssetAsync<TextAsset>("Config/Sample", [&](std::shared_ptr<TextAsset> t) { table = std::move(t); });
    EXPECT_FALSE(table);
    w.Step();
    ASSERT_TRUE(table);
    // This count is the catalog's own and not the use count of the shared pointer: after the
    // release it reads 0 although `table` still points to the object.
    EXPECT_EQ(catalog.ReferenceCount(table.get()), 1);
    assets->ReleaseAsset(table);
    EXPECT_EQ(catalog.ReferenceCount(table.get()), 0);
    assets->ReleaseAsset(std::shared_ptr<TextAsset>()); // empty: nothing

    LogCapture log;
    bool called = false;
    // A failed load still calls back, with an empty pointer, so a caller must test what it
    // receives. The error is logged with the full path as requested.
    assets->LoadAssetAsync<Sprite>("UI/missing.png", [&](std::shared_ptr<Sprite> s) {
        called = true;
        EXPECT_FALSE(s);
    });
    w.Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Count(LogLevel::Error, "Asset not found: UI/missing.png"), 1);
}

TEST_F(AssetManagerTest, APictureReplacesTheImagesOldOneEnablesItAndWhitensIt) {
    Image* image = GameObject::CreateUI("Icon")->AddComponent<Image>();
    auto old = catalog.LoadNow<Sprite>("UI/badge.png"); // as a template builder would
    // The image starts in the opposite state on three points (another sprite, disabled, red), so
    // each later check can only pass if the delivery changed it.
    image->SetSprite(old);
    image->SetEnabled(false);
    image->SetColor(Color::red());

    Image* delivered = nullptr;
    assets->LoadSpriteAsync("UI/icon", image, [&](Image* i) { delivered = i; });
    // The old sprite stays until the new one arrives. Sounds differ: their old clip is released at
    // the call.
    EXPECT_EQ(image->sprite(), old);
    w.Step();
    EXPECT_EQ(delivered, image);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->key(), "UI/icon");
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(catalog.ReferenceCount(old.get()), 0); // the old picture was released

    SpriteRenderer* renderer = GameObject::Create("Crate")->AddComponent<SpriteRenderer>();
    renderer->SetColor(Color::blue());
    renderer->SetEnabled(false);
    assets->LoadSpriteAsync("UI/badge", renderer, [&](SpriteRenderer*) {});
    w.Step();
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->name(), "badge");
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->color(), Color::blue()); // world sprites keep their colour
}

TEST_F(AssetManagerTest, APictureArrivingForADestroyedImageIsReleasedWithAWarning) {
    // This load holds one reference of its own, so the count has a known base of 1. The path has
    // an extension while the request below has none, yet both must reach the same sprite for the
    // final count to mean anything.
    auto held = catalog.LoadNow<Sprite>("UI/icon.png");
    Image* image = GameObject::CreateUI("Icon")->AddComponent<Image>();
    bool called = false;
    assets->LoadSpriteAsync("UI/icon", image, [&](Image*) { called = true; });
    // Destroying the image after the request but before the step puts its end between call and
    // arrival. The loader must notice this, skip the callback and hand the new reference back.
    GameObject::Destroy(image->gameObject());
    LogCapture log;
    w.Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(catalog.ReferenceCount(held.get()), 1); // the arrival's reference went back
    EXPECT_EQ(log.Count(LogLevel::Warning, "Images are destroyed before the resource has finished loading:icon"), 1);
}

TEST_F(AssetManagerTest, ASoundReleasesTheSourcesOldClipAndBecomesItsClip) {
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    auto old = catalog.LoadNow<AudioClip>("Sfx/hum.mp3");
    source->SetClip(old);
    AudioSource* delivered = nullptr;
    assets->LoadAudioAsync("Sfx/beep", source, [&](AudioSource* s) { delivered = s; });
    EXPECT_EQ(catalog.ReferenceCount(old.get()), 0); // released at the call
    w.Step();
    EXPECT_EQ(delivered, source);
    ASSERT_TRUE(source->clip());
    // A length of 0.25 s identifies the beep, which shows that the new clip is in place and not
    // merely that some clip is set.
    EXPECT_FLOAT_EQ(source->clip()->length(), 0.25f);
}

TEST_F(AssetManagerTest, TemplatesAreInstantiatedUnderTheirParentOrAlone) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* child = nullptr;
    GameObject* alone = nullptr;
    assets->LoadTemplateAsync("Game/Obj_Crate", parent->transform(), [&](GameObject* go) { child = go; });
    // The same template is requested once without and once with the ".prefab" ending, and both
    // spellings have to resolve.
    assets->InstantiateAsync("Game/Obj_Crate.prefab", [&](GameObject* go) { alone = go; });
    w.Step();
    ASSERT_TRUE(child && alone);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->position(), (Vector3{5, 3, 0}));
    EXPECT_EQ(alone->transform()->parent(), nullptr);
}

TEST_F(AssetManagerTest, ADelayedReleaseRemovesTheInstanceAfterThatMuchGameTime) {
    GameObject* crate = nullptr;
    assets->InstantiateAsync("Game/Obj_Crate", [&](GameObject* go) { crate = go; });
    w.Step();
    ASSERT_TRUE(crate);
    Ref<GameObject> ref(crate);
    // Takes a separate reference so that the template can still be counted after its instance is
    // gone. The count should fall back to this single one.
    auto tmpl = catalog.LoadNow<Template>("Game/Obj_Crate");

    w.world().clock().timeScale = 0.5f; // game time, not real time
    assets->ReleaseInstance(crate, 2.0f);
    // Each 0.02 s frame at half speed adds 0.01 s of game time, so 199 frames fall just short of
    // the 2 s delay and the 200th reaches it. Measured in real time, the instance would already be
    // gone after 100 frames.
    w.Step(199); // 1.99 s of game time
    EXPECT_TRUE(ref);
    w.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 1); // the instance's reference went back

    assets->ReleaseInstance(nullptr, 2.0f); // nothing
}

TEST_F(AssetManagerTest, ReleasingAnObjectTheLoaderDidNotMakeWarnsAndDestroysIt) {
    Ref<GameObject> pooled = GameObject::Create("Obj_Bullet_Blue");
    LogCapture log;
    // No step follows: the reference must read as empty straight after the call, even for an
    // object that was created without the loader.
    assets->ReleaseInstance(pooled.get());
    EXPECT_FALSE(pooled);
    EXPECT_EQ(log.Count(LogLevel::Warning, "AssetManager has no record of this object:Obj_Bullet_Blue"), 1);
}

TEST_F(AssetManagerTest, DeferredSceneProgressNeverRunsAheadAndShowsOneBeforeActivating) {
    // Two objects from before the load show what activation does: the one marked to persist
    // survives the scene change, the other is destroyed by it.
    Ref<GameObject> kept = GameObject::Create("KeptService");
    GameObject::DontDestroyOnLoad(kept.get());
    Ref<GameObject> old = GameObject::Create("LaunchObject");

    std::vector<float> shown;
    std::vector<float> real;
    std::shared_ptr<SceneActivation> done;
    bool doneCalled = false;
    // A second, unactivated load of the same scene serves as a yardstick: its progress is sampled
    // whenever the bar reports a value.
    std::shared_ptr<SceneLoad> observed = catalog.LoadSceneAsync("Home", false); // the same scene, watched
    assets->LoadSceneAsync(
        "Home",
        [&](float p) {
            shown.push_back(p);
            real.push_back(observed->progress());
            EXPECT_TRUE(old); // nothing activated while progress is shown
        },
        [&](std::shared_ptr<SceneActivation> a) {
            doneCalled = true;
            done = std::move(a);
        },
        false);
    // Long frames: the real progress (a fifth per frame) is what holds the shown one back.
    for (int i = 0; i < 20 && !doneCalled; ++i) w.Step(1, 0.3);

    ASSERT_TRUE(doneCalled);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->isDone());
    ASSERT_GE(shown.size(), 3u);
    // Two limits hold for each value: it never exceeds the real progress, and it rises by at most
    // 0.3, the length of one frame at one unit per second. The small tolerance absorbs float
    // rounding.
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_LE(shown[i], real[i]) << i;
        if (i > 0) {
            EXPECT_LE(shown[i] - shown[i - 1], 0.3f + 1e-6f) << i;
        }
    }
    EXPECT_FLOAT_EQ(shown[1], 0.2f); // held at the real progress, not 0.3
    EXPECT_EQ(shown.back(), 1.0f);
    // The full bar is reported exactly once, so a caller may treat 1.0 as a single event.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 1.0f), 1);
    EXPECT_EQ(w.world().activeSceneName(), "Home");
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
}

TEST_F(AssetManagerTest, AnInstantSceneStillShowsTheBarRisingAtOneUnitPerSecond) {
    std::vector<float> shown;
    bool done = false;
    assets->LoadSceneAsync(
        "Game", [&](float p) { shown.push_back(p); }, [&](std::shared_ptr<SceneActivation>) { done = true; }, false);
    w.StepSeconds(0.9); // the load itself was done after one frame
    EXPECT_FALSE(done);
    EXPECT_NEAR(shown.back(), 0.9f, 1e-3);
    // The bar still lacks about 0.1 here, or some five frames of 0.02 s. The limit of ten leaves a
    // margin without letting a stuck load hang the test.
    for (int i = 0; i < 10 && !done; ++i) w.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(shown.back(), 1.0f);
}

TEST_F(AssetManagerTest, ScenesActivatedOnLoadCallBackOnceActive) {
    bool doneCalled = false;
    assets->LoadSceneAsync(
        "Game", nullptr,
        [&](std::shared_ptr<SceneActivation> a) {
            doneCalled = true;
            EXPECT_FALSE(a); // this form passes nothing
            EXPECT_EQ(w.world().activeSceneName(), "Game");
        },
        true);
    // A null progress callback is allowed, and with activation on load there is no bar to wait
    // for, so two frames are enough.
    w.Step(2);
    EXPECT_TRUE(doneCalled);

    std::shared_ptr<SceneLoad> home;
    assets->LoadSceneAsync("Home", [&](std::shared_ptr<SceneLoad> s) { home = std::move(s); });
    // "Home" gains a fifth of its progress per frame, so five frames complete it.
    w.Step(5);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->sceneName(), "Home");
    EXPECT_EQ(w.world().activeSceneName(), "Home");

    LogCapture log;
    bool failedCalled = false;
    assets->LoadSceneAsync(
        "Nowhere", nullptr,
        [&](std::shared_ptr<SceneActivation> a) {
            failedCalled = true;
            EXPECT_FALSE(a);
        },
        false);
    // An unknown scene must still end in a callback, with an empty activation, and leave the
    // current scene active. The 1.2 s exceed the one second a full bar takes.
    w.StepSeconds(1.2);
    EXPECT_TRUE(failedCalled);
    EXPECT_EQ(w.world().activeSceneName(), "Home");
    EXPECT_EQ(log.Count(LogLevel::Error, "Scene not found: Nowhere"), 1);
}
