/*
 * Tests the asset catalogue: how texts, pictures, sounds and object templates are loaded from a
 * fixture folder, shared through reference counts and turned into objects. An asynchronous request
 * answers through a callback in a later step, so the tests ask, step the world and then look,
 * while `LoadNow` answers at once. Templates come either from builders registered in code or from
 * data files that name a registered kind. Objects the catalogue instantiates hold a reference to
 * their template until they are released or destroyed.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/audio_clip.h"
#include "engine/asset/audio_length.h"
#include "engine/asset/sprite.h"
#include "engine/asset/text_asset.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

/// Notes in Awake whether the tree around it was complete.
class TreeProbe : public Component {
public:
    void Awake() override {
        awoken = true;
        childrenAtAwake = transform()->childCount();
    }
    bool awoken = false;
    // Stays -1 until `Awake` has run, which keeps "not awake yet" apart from "no children".
    int childrenAtAwake = -1;
};

// The probe is added before the child exists, so it can count one child only if waking waits until
// the builder has returned. The position (1, 2, 0) is what the placement checks below are worked
// out from.
GameObject* BuildTower() {
    GameObject* root = GameObject::Create("Tower");
    root->AddComponent<TreeProbe>();
    root->transform()->SetLocalPosition({1, 2, 0});
    GameObject::Create("Top", root->transform());
    return root;
}

class AssetCatalogTest : public ::testing::Test {
protected:
    AssetCatalogTest() {
        catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
        catalog.RegisterTemplate("Game/Tower", BuildTower);
        // Builds from the fields of the data file. `at()` throws when a field is missing, so a
        // malformed file can't yield a half-filled object.
        catalog.RegisterTemplateKind("probe_arena", [](const nlohmann::json& data) {
            GameObject* root = GameObject::Create(data.at("name").get<std::string>());
            for (int i = 0; i < data.at("spots").get<int>(); ++i) GameObject::Create("Spot", root->transform());
            return root;
        });
    }

    /// Loads and returns the result once it has arrived, after checking it did not arrive inside
    /// the call.
    std::shared_ptr<Asset> LoadOneFrame(AssetKind kind, const std::string& key) {
        // Counted apart from the result, because a failed load also delivers null and the result
        // alone could not tell that from no answer. The callback refers to these locals, so it has
        // to run before the function returns.
        int calls = 0;
        std::shared_ptr<Asset> result;
        catalog.LoadAsync(kind, key, [&](std::shared_ptr<Asset> asset) {
            ++calls;
            result = std::move(asset);
        });
        EXPECT_EQ(calls, 0) << key;
        w.Step();
        EXPECT_EQ(calls, 1) << key;
        return result;
    }

    Testing::TestWorld w;
    // Declared after `w` because members are initialised in that order and the catalogue is looked
    // up from the world.
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
};

} // namespace

TEST_F(AssetCatalogTest, EveryKindArrivesOnTheNextFrame) {
    // The cast isn't checked at run time; it relies on the requested kind deciding the type. A
    // null result stays null and is caught by the assertion.
    auto text = std::static_pointer_cast<TextAsset>(LoadOneFrame(AssetKind::Text, "Config/Sample"));
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(text->text())[0].at("Name"), "probe");

    struct Picture {
        const char* key;
        float width, height;
    };
    for (Picture p : {Picture{"UI/icon.png", 6, 4}, Picture{"UI/badge.png", 48, 32}, Picture{"UI/boxed", 120, 60}}) {
        auto sprite = std::static_pointer_cast<Sprite>(LoadOneFrame(AssetKind::Sprite, p.key));
        ASSERT_TRUE(sprite) << p.key;
        EXPECT_EQ(sprite->size(), (Vector2{p.width, p.height})) << p.key;
        EXPECT_EQ(sprite->texture()->width(), static_cast<int>(p.width)) << p.key;
    }
    // The name is the last part of the key, without folder or suffix.
    EXPECT_EQ(LoadOneFrame(AssetKind::Sprite, "UI/badge.png")->name(), "badge");

    struct Sound {
        const char* key;
        float seconds;
    };
    for (Sound s : {Sound{"Sfx/beep.mp3", 0.25f}, Sound{"Sfx/hum.mp3", 0.5f}}) { // WAV and OGG behind ".mp3"
        auto clip = std::static_pointer_cast<AudioClip>(LoadOneFrame(AssetKind::Audio, s.key));
        ASSERT_TRUE(clip) << s.key;
        EXPECT_NEAR(clip->length(), s.seconds, 1e-4) << s.key;
    }
    // One template comes from a data file and the other from the builder registered in the
    // fixture; the same call serves both.
    EXPECT_TRUE(LoadOneFrame(AssetKind::Template, "Map/Arena.prefab"));
    EXPECT_TRUE(LoadOneFrame(AssetKind::Template, "Game/Tower"));
}

TEST_F(AssetCatalogTest, ALoadAskedForByACompletionArrivesOnTheFrameAfter) {
    std::vector<int64_t> arrivals;
    catalog.LoadAsync<TextAsset>("Config/Sample", [&](std::shared_ptr<TextAsset>) {
        arrivals.push_back(w.clock().frameCount);
        // Asked for while completions are being delivered. It must wait for the next frame and not
        // join the current round, or a chain of loads could run on within a single frame.
        catalog.LoadAsync<TextAsset>("Config/Sample",
                                     [&](std::shared_ptr<TextAsset>) { arrivals.push_back(w.clock().frameCount); });
    });
    w.Step(3);
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[1], arrivals[0] + 1);
}

TEST_F(AssetCatalogTest, AFailedLoadArrivesEmptyWithOneErrorLine) {
    struct Case {
        AssetKind kind;
        const char* key;
        const char* error; // part of the one error line
    };
    // A missing asset is reported by the key that was asked for, a bad one by the file that was
    // opened: Bad/noise.mp3 turns up as Bad/noise.wav.
    const Case cases[] = {
        {AssetKind::Sprite, "UI/nothing.png", "Asset not found: UI/nothing.png"},
        {AssetKind::Audio, "Sfx/nothing.mp3", "Asset not found: Sfx/nothing.mp3"},
        {AssetKind::Text, "Config/Nothing", "Asset not found: Config/Nothing"},
        {AssetKind::Template, "UI/Nothing.prefab", "Asset not found: UI/Nothing.prefab"},
        {AssetKind::Sprite, "Bad/corrupt.png", "Bad/corrupt.png: not a PNG file"},
        {AssetKind::Audio, "Bad/noise.mp3", "Bad/noise.wav: not a RIFF/WAVE file"},
        {AssetKind::Template, "Bad/NoKind.prefab", "no builder kind \"nobody\" is registered"},
        {AssetKind::Template, "Bad/Broken.prefab", "Bad/Broken.prefab.json: not a JSON object"},
        {AssetKind::Text, "../CMakeLists.txt", "reaches outside the asset folder: ../CMakeLists.txt"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(LoadOneFrame(c.kind, c.key)) << c.key;
        // Every line contains the empty text, so this counts all errors. Together with the next
        // check it shows that the expected line is the only one.
        EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 1) << c.key;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, c.error), 1) << c.key;
    }
}

TEST_F(AssetCatalogTest, ASoundWhoseLengthCannotBeReadGetsTheDefaultWithAWarning) {
    LogCapture log;
    auto clip = std::static_pointer_cast<AudioClip>(LoadOneFrame(AssetKind::Audio, "Sfx/tone.mp3"));
    ASSERT_TRUE(clip);
    // An unreadable length doesn't fail the load: the clip still arrives, with the fallback
    // constant as its length.
    EXPECT_EQ(clip->length(), kUnknownAudioLength);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Sfx/tone.mp3"), 1);
}

TEST_F(AssetCatalogTest, ReferencesAreCountedPerLoadAndTheLastReleaseDropsTheAsset) {
    std::shared_ptr<Asset> first = LoadOneFrame(AssetKind::Sprite, "UI/icon.png");
    std::shared_ptr<Asset> second = LoadOneFrame(AssetKind::Sprite, "UI/icon");
    EXPECT_EQ(first, second); // with or without the suffix, one cached picture
    EXPECT_EQ(catalog.ReferenceCount(first.get()), 2);

    // The count runs 2, 1 after this release, 2 after the next load, then 1 and 0. Each load has
    // to be matched by one release.
    EXPECT_TRUE(catalog.Release(first.get()));
    EXPECT_EQ(catalog.ReferenceCount(first.get()), 1);
    EXPECT_EQ(LoadOneFrame(AssetKind::Sprite, "UI/icon.png"), first); // still cached
    EXPECT_TRUE(catalog.Release(first.get()));
    EXPECT_TRUE(catalog.Release(first.get()));
    EXPECT_EQ(catalog.ReferenceCount(first.get()), 0);

    LogCapture log;
    // The local pointer keeps the picture alive, but the catalogue dropped it at zero, so a
    // further release is refused and leaves the count alone.
    EXPECT_FALSE(catalog.Release(first.get()));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Released an asset the catalogue does not hold: UI/icon"), 1);
    std::shared_ptr<Asset> reloaded = LoadOneFrame(AssetKind::Sprite, "UI/icon.png");
    // Because `first` still holds the old picture, the new one can't land at the same address and
    // pass for it.
    EXPECT_NE(reloaded, first); // read again after being dropped
    EXPECT_EQ(catalog.ReferenceCount(first.get()), 0);

    // Synchronous loads count too.
    auto now = catalog.LoadNow<Sprite>("UI/icon.png");
    EXPECT_EQ(now, reloaded);
    // One reference from the reload and one from `LoadNow`, both on the same cached picture.
    EXPECT_EQ(catalog.ReferenceCount(now.get()), 2);
}

TEST_F(AssetCatalogTest, TemplatesBuildWholeTreesBeforeTheyWake) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    GameObject* local = nullptr;
    GameObject* world = nullptr;
    // The flag decides how the template's own position is read. Under a holder at x = 10, true
    // treats (1, 2, 0) as relative and gives x = 11, while false keeps x = 1 in the world.
    catalog.InstantiateAsync("Game/Tower.prefab", holder->transform(), true, [&](GameObject* go) { local = go; });
    catalog.InstantiateAsync("Game/Tower", holder->transform(), false, [&](GameObject* go) { world = go; });
    EXPECT_EQ(local, nullptr);
    w.Step();
    ASSERT_TRUE(local && world);
    EXPECT_NE(local, world);
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_EQ(local->transform()->position(), (Vector3{11, 2, 0})); // local placement kept
    EXPECT_EQ(world->transform()->position(), (Vector3{1, 2, 0}));  // world placement kept
    EXPECT_EQ(local->GetComponent<TreeProbe>()->childrenAtAwake, 1);

    GameObject* hidden = GameObject::Create("Hidden");
    // Under an inactive parent the instance is built and delivered as usual, but its `Awake` is
    // held back.
    hidden->SetActive(false);
    GameObject* dormant = nullptr;
    catalog.InstantiateAsync("Game/Tower", hidden->transform(), true, [&](GameObject* go) { dormant = go; });
    w.Step();
    ASSERT_TRUE(dormant);
    EXPECT_FALSE(dormant->GetComponent<TreeProbe>()->awoken); // wakes with its parent
}

TEST_F(AssetCatalogTest, DataFileTemplatesAreBuiltByTheirRegisteredKind) {
    auto arena = std::static_pointer_cast<Template>(LoadOneFrame(AssetKind::Template, "Map/Arena.prefab"));
    ASSERT_TRUE(arena);
    // Each call runs the builder again, so the two trees share no objects.
    GameObject* a = arena->Instantiate();
    GameObject* b = arena->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "ArenaProbe");
    EXPECT_EQ(a->transform()->childCount(), 3);

    LogCapture log;
    // This kind looks at its document only while building. The load therefore succeeds, and the
    // missing field shows up at `Instantiate`, which catches the exception and returns null.
    catalog.RegisterTemplateKind("probe_throws", [](const nlohmann::json& data) {
        return GameObject::Create(data.at("missing").get<std::string>());
    });
    auto throws = std::static_pointer_cast<Template>(LoadOneFrame(AssetKind::Template, "Bad/Throws.prefab"));
    ASSERT_TRUE(throws);
    EXPECT_EQ(throws->Instantiate(), nullptr); // a malformed file is an error line, not a crash
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Template Bad/Throws failed to build: "), 1);

    // The cast gives the lambda a `GameObject*` return type; a bare `nullptr` would not.
    catalog.RegisterTemplate("Game/Nothing", [] { return static_cast<GameObject*>(nullptr); });
    auto nothing = std::static_pointer_cast<Template>(LoadOneFrame(AssetKind::Template, "Game/Nothing"));
    EXPECT_EQ(nothing->Instantiate(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Template Game/Nothing built no object"), 1);
}

// A reader kind checks its document once per load; each instance runs the builder it returned.
TEST_F(AssetCatalogTest, ReaderKindsReadTheDocumentOncePerLoad) {
    int reads = 0;
    std::vector<std::string> keys;
    LogCapture log;
    // Takes over the name the fixture registered, hence the warning checked below. The returned
    // builder copies the name out, so it doesn't depend on the document after the reader has
    // returned.
    catalog.RegisterTemplateReader("probe_arena", [&](const nlohmann::json& data, const std::string& key) {
        ++reads;
        keys.push_back(key);
        std::string name = data.at("name").get<std::string>();
        return TemplateBuilder([name] { return GameObject::Create(name); });
    });
    auto arena = std::static_pointer_cast<Template>(LoadOneFrame(AssetKind::Template, "Map/Arena.prefab"));
    ASSERT_TRUE(arena);
    GameObject* a = arena->Instantiate();
    GameObject* b = arena->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->name(), "ArenaProbe");
    EXPECT_EQ(reads, 1);
    // The reader gets the key without its ".prefab" suffix.
    EXPECT_EQ(keys, std::vector<std::string>{"Map/Arena"});
    EXPECT_EQ(log.Count(LogLevel::Warning, "Template kind registered twice, the later one stands: probe_arena"), 1);

    // A reader that refuses its document fails the load with one line naming the file.
    catalog.RegisterTemplateReader("probe_throws",
                                   [](const nlohmann::json& data, const std::string&) -> TemplateBuilder {
                                       // The lambda does nothing but throw, so its return type is
                                       // written out; it would be deduced as void otherwise.
                                       throw std::runtime_error("no \"root\" in " + data.dump());
                                   });
    EXPECT_EQ(LoadOneFrame(AssetKind::Template, "Bad/Throws.prefab"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Bad/Throws.prefab.json: no \"root\" in "), 1);
}

TEST_F(AssetCatalogTest, SvgPicturesBringTheirRecordedSliceBorder) {
    auto frame = catalog.LoadNow<Sprite>("UI/frame9.png");
    ASSERT_TRUE(frame);
    // The values 12 and 20 differ, so mixing up those two sides would show.
    EXPECT_EQ(frame->border(), (SpriteBorder{16, 12, 16, 20}));
    EXPECT_EQ(frame->size(), (Vector2{64, 48}));
    auto badge = catalog.LoadNow<Sprite>("UI/badge");
    ASSERT_TRUE(badge);
    // A picture without a recorded border gets the default one, not an error.
    EXPECT_EQ(badge->border(), SpriteBorder{});
}

TEST_F(AssetCatalogTest, InstancesAreRecordedAndHoldTheirTemplate) {
    GameObject* tower = nullptr;
    catalog.InstantiateAsync("Game/Tower", nullptr, false, [&](GameObject* go) { tower = go; });
    w.Step();
    ASSERT_TRUE(tower);
    auto tmpl = catalog.LoadNow<Template>("Game/Tower");
    // One reference belongs to the live tower and one to the `LoadNow` call just above.
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 2);

    GameObject* handMade = tmpl->Instantiate(); // a copy the catalogue did not make
    // Only objects made through the catalogue are on its record. Others are refused and left
    // alive, and so is a child of a recorded instance, since the record is kept for the root.
    EXPECT_FALSE(catalog.ReleaseInstance(handMade));
    EXPECT_TRUE(handMade->IsAlive());
    EXPECT_FALSE(catalog.ReleaseInstance(tower->transform()->GetChild(0)->gameObject()));

    // Tells whether the object still exists, so the check after the release needn't touch the raw
    // pointer.
    Ref<GameObject> towerRef(tower);
    EXPECT_TRUE(catalog.ReleaseInstance(tower));
    EXPECT_FALSE(towerRef);
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 1);

    // An instance destroyed by anyone else (here a scene change) gives its reference back too.
    catalog.InstantiateAsync("Game/Tower", nullptr, false, nullptr);
    w.Step();
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 2);
    w.world().ReplaceScenes("Other");
    w.Step();
    // What remains is the reference taken by `LoadNow` earlier in this test.
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 1);
}

TEST_F(AssetCatalogTest, AParentThatDiesWhileTheTemplateLoadsGetsNoInstance) {
    GameObject* parent = GameObject::Create("Parent");
    bool called = false;
    // Starts out non-null, so finding null later proves that the callback delivered it.
    GameObject* instance = parent;
    catalog.InstantiateAsync("Game/Tower", parent->transform(), true, [&](GameObject* go) {
        called = true;
        instance = go;
    });
    // The request is still waiting at this point, so the parent is gone by the time the template
    // arrives.
    GameObject::Destroy(parent);
    LogCapture log;
    w.Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Parent destroyed before the template finished loading: Game/Tower"), 1);
    // The tower must not end up without a parent in the scene instead.
    EXPECT_EQ(GameObject::Find("Tower"), nullptr);
    auto tmpl = catalog.LoadNow<Template>("Game/Tower");
    // The abandoned request gave its own reference back; otherwise the count would be 2.
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 1); // only this one
}
