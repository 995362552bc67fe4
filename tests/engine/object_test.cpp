/*
 * Follows objects and components through their lives in a test world, then checks transforms and
 * anchored layout. The components defined here write their hook calls to one shared list, which
 * the fixture clears before each test. Frames pass when a test calls Step, so reading the list
 * before and after a step tells what happens at once from what waits. Awake, OnEnable and a switch
 * of the active state act at once; Start, the frame hooks and the freeing of destroyed objects
 * wait for a step.
 */
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// One list for all components, so the order of calls across several of them can be compared. It
// outlives each test, which is why SetUp empties it.
std::vector<std::string> g_Calls;

// Writes down the life-cycle hooks by name but just counts the frame hooks. The last entry of the
// list is therefore the latest life-cycle call, however many frames have run.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : m_Tag(std::move(tag)) {}
    void Awake() override { g_Calls.push_back(m_Tag + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(m_Tag + ".OnEnable"); }
    void Start() override { g_Calls.push_back(m_Tag + ".Start"); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { g_Calls.push_back(m_Tag + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(m_Tag + ".OnDestroy"); }
    int fixedUpdates = 0, updates = 0, lateUpdates = 0;

private:
    std::string m_Tag;
};

/// Each has one frame hook of the three and notes its calls.
class Tagged : public Component {
public:
    explicit Tagged(std::string tag) : m_Tag(std::move(tag)) {}

protected:
    // The caller passes the dot along: tag "a" and ".Update" give "a.Update".
    void Note(const char* what) { g_Calls.push_back(m_Tag + what); }

private:
    std::string m_Tag;
};
struct FixedOnly : Tagged {
    using Tagged::Tagged;
    void FixedUpdate() override { Note(".Fixed"); }
};
struct UpdateOnly : Tagged {
    using Tagged::Tagged;
    void Update() override { Note(".Update"); }
};
struct LateOnly : Tagged {
    using Tagged::Tagged;
    void LateUpdate() override { Note(".Late"); }
};

/// Overrides no frame hook at all.
class Quiet : public Component {};

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
    Testing::TestWorld w;
};

} // namespace

TEST_F(ObjectTest, HooksRunInOrderAndStartWaitsForTheNextFrame) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // Both hooks ran inside AddComponent, with no step.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(r->updates, 0);
    w.Step();
    EXPECT_EQ(g_Calls.back(), "r.Start");
    // Start and the first Update fall into the same frame, Start first.
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->lateUpdates, 1);
    EXPECT_EQ(r->fixedUpdates, 1); // one 0.02 s frame is one fixed step
    w.Step(1, 0.05);               // 0.05 s: two more fixed steps, 0.01 s carried over
    EXPECT_EQ(r->fixedUpdates, 3);
    // The 0.01 s carried over and this 0.01 s make one full fixed step of 0.02 s.
    w.Step(1, 0.01);
    EXPECT_EQ(r->fixedUpdates, 4);
}

TEST_F(ObjectTest, ConstructionDefersAwakeUntilTheTreeIsBuilt) {
    // Looks in Awake for a component that is added to the object after it.
    struct NeedsSibling : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = gameObject()->GetComponent<Recorder>() != nullptr; }
    };
    NeedsSibling* probe;
    {
        // While this scope is open Awake is held back; leaving the block runs it. Without the
        // scope the probe would wake inside its own AddComponent, before the Recorder exists, and
        // find nothing.
        ConstructionScope scope(w.world());
        auto* go = GameObject::Create("template");
        probe = go->AddComponent<NeedsSibling>();
        go->AddComponent<Recorder>();
        EXPECT_TRUE(g_Calls.empty());
    }
    EXPECT_TRUE(probe->sawSibling);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ObjectTest, WeakReferencesReadEmptyAtOnceAndDestructionIsDeferred) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    auto* r = child->AddComponent<Recorder>("c");
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> recRef = r;
    // The step gets Start out of the way, so a later entry in the list can come from the
    // destruction alone.
    w.Step();
    size_t before = w.world().objectCount();

    GameObject::Destroy(parent);
    EXPECT_FALSE(parentRef);
    // Destroying the parent empties references to what hangs below it too, here a component on the
    // child.
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.get(), nullptr);
    EXPECT_EQ(w.world().objectCount(), before); // memory lives until the sweep
    EXPECT_EQ(g_Calls.back(), "c.Start");       // no hooks yet

    w.Step();
    // Two fewer for the parent and the child; their components are not part of this count.
    EXPECT_EQ(w.world().objectCount(), before - 2);
    // A component that was enabled is disabled before it is destroyed.
    EXPECT_EQ(g_Calls[g_Calls.size() - 2], "c.OnDisable");
    EXPECT_EQ(g_Calls.back(), "c.OnDestroy");
}

TEST_F(ObjectTest, DestroyedObjectGetsNoFurtherCallsEvenWithinTheFrame) {
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override { GameObject::Destroy(victim); }
    };
    struct Victim : Component {
        explicit Victim(int& updates) : m_Updates(updates) {}
        void Update() override { ++m_Updates; }
        int& m_Updates; // outlives the victim, which is freed by the sweep of this very frame
    };
    int victimUpdates = 0;
    // The order of creation matters: the killer comes first and so updates first. The other way
    // round the victim would get one Update before it is destroyed.
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = GameObject::Create("victim");
    killer->victim->AddComponent<Victim>(victimUpdates);
    w.Step(); // Start for both, then the killer destroys the victim before its Update
    EXPECT_EQ(victimUpdates, 0);
}

TEST_F(ObjectTest, ActiveStateFollowsTheHierarchy) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>("c");
    w.Step();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent; activeInHierarchy also takes the parents
    // into account.
    EXPECT_TRUE(child->activeSelf());
    // OnDisable and, further down, OnEnable run within SetActive, without a step.
    EXPECT_EQ(g_Calls.back(), "c.OnDisable");
    int updates = r->updates;
    w.Step();
    EXPECT_EQ(r->updates, updates);
    parent->SetActive(true);
    EXPECT_EQ(g_Calls.back(), "c.OnEnable");
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), r);
}

TEST_F(ObjectTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    auto* go = GameObject::Create("inactive");
    // Switched off before the component is added, since on an active object AddComponent would run
    // Awake at once.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(g_Calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ObjectTest, SceneLoadDestroysAllButKeptObjects) {
    auto* kept = GameObject::Create("kept");
    auto* keptChild = GameObject::Create("keptChild", kept->transform());
    GameObject::DontDestroyOnLoad(keptChild); // keeps the whole tree
    Ref<GameObject> gone = GameObject::Create("gone");
    Ref<GameObject> keptRef = kept;
    w.world().ReplaceScenes("Home");
    w.Step();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(gone);
    // The root has scene id 0 although it was its child that was handed to DontDestroyOnLoad.
    EXPECT_EQ(kept->sceneId(), 0);
    auto* fresh = GameObject::Create("fresh");
    // Objects made after the change belong to the new active scene, not to the kept ones.
    EXPECT_EQ(fresh->sceneId(), w.world().activeSceneId());
    EXPECT_EQ(w.world().activeSceneName(), "Home");
}

TEST_F(ObjectTest, ComponentDestroyedAloneLeavesItsObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    GameObject::Destroy(r);
    // Lookups miss the component as soon as it is destroyed; it leaves the object's list with the
    // next step.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    w.Step();
    EXPECT_EQ(go->components().size(), 1u); // the transform
    EXPECT_EQ(g_Calls.back(), "r.OnDestroy");
}

TEST_F(ObjectTest, TransformsComposeAndKeepWorldPoseOnReparent) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    a->transform()->SetPosition({2, 1, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    b->transform()->SetLocalPosition({1, 0, 0});
    // The parent's scale applies to the child's offset: 2 + 2 * 1 = 4.
    EXPECT_FLOAT_EQ(b->transform()->position().x, 4);
    // Facing left is half a turn about the vertical axis: local +x maps to world -x.
    a->transform()->SetLocalEulerAngles({0, 180, 0});
    // Turned round, the same offset points the other way: 2 - 2 * 1 = 0. The rotation brings in
    // rounding, hence the tolerance from here on.
    EXPECT_NEAR(b->transform()->position().x, 0, 1e-5);
    Vector3 world = b->transform()->position();
    // Leaving the parent keeps the place in the world, so the local position has to change to make
    // up for the parent's move, turn and scale.
    b->transform()->SetParent(nullptr);
    EXPECT_NEAR(b->transform()->position().x, world.x, 1e-5);
    EXPECT_NEAR(b->transform()->position().y, world.y, 1e-5);
    EXPECT_EQ(a->transform()->childCount(), 0);

    auto* c = GameObject::Create("Gun", a->transform());
    GameObject::Create("Muzzle", c->transform());
    // A path is followed name by name from the children of the transform it is called on; one
    // missing name gives null.
    ASSERT_NE(a->transform()->Find("Gun/Muzzle"), nullptr);
    EXPECT_EQ(a->transform()->Find("Gun/Nope"), nullptr);
}

TEST_F(ObjectTest, SiblingOrderAndChangeCounts) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p->transform());
    auto* b = GameObject::Create("b", p->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    uint64_t before = a->transform()->changeCount();
    (void)a->transform()->position();
    // Moving the parent alone must raise the child's count, because the child's place in the world
    // has changed with it. By how much is left open.
    p->transform()->SetPosition({1, 0, 0});
    EXPECT_GT(a->transform()->changeCount(), before);
}

TEST_F(ObjectTest, RectTransformPlacesByAnchorsAndPivot) {
    auto* canvas = GameObject::CreateUI("canvas");
    canvas->rectTransform()->SetSizeDelta({1280, 720});
    auto* panel = GameObject::CreateUI("panel", canvas->transform());
    auto* rt = panel->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1}); // stretch
    rt->SetSizeDelta({-20, -20});
    // With anchors at opposite corners the size is the parent's plus the delta: 1280 - 20 and 720
    // - 20.
    EXPECT_EQ(rt->size(), (Vector2{1260, 700}));
    auto* corner = GameObject::CreateUI("corner", canvas->transform());
    auto* ct = corner->rectTransform();
    // Both anchors on one point: the size is then the delta itself, and the position is measured
    // from that corner to the pivot.
    ct->SetAnchors({1, 1}, {1, 1});
    ct->SetPivot({1, 1});
    ct->SetSizeDelta({100, 50});
    ct->SetAnchoredPosition({-10, -10});
    EXPECT_FLOAT_EQ(ct->localPosition().x, 630); // right edge (640) minus 10
    EXPECT_FLOAT_EQ(ct->localPosition().y, 350);
    ct->SetLocalPosition({600, 300, 0});
    // Setting the local position works the anchored one out backwards: 600 - 640 = -40 and 300 -
    // 360 = -60.
    EXPECT_EQ(ct->anchoredPosition(), (Vector2{-40, -60}));
    canvas->rectTransform()->SetSizeDelta({1000, 500}); // children follow their anchors
    // The offset of -40 from the right edge stays, and the edge is now at 500: 500 - 40 = 460.
    EXPECT_FLOAT_EQ(ct->localPosition().x, 460);
}

TEST_F(ObjectTest, FrameHooksReachTheirComponentsInOrderAsOthersComeAndGo) {
    // A frame hook that is not overridden leaves the frame loop; the others must not notice.
    GameObject* a = GameObject::Create("a");
    // Has no frame hook and comes first on the object, so dropping it from the loop would disturb
    // the ones after it if the loop lost its place.
    a->AddComponent<Quiet>();
    a->AddComponent<UpdateOnly>("a");
    GameObject* b = GameObject::Create("b");
    // Added before the UpdateOnly beside it, yet noted after it: the kind of hook decides first,
    // and the order of creation decides within one kind.
    b->AddComponent<LateOnly>("b");
    b->AddComponent<UpdateOnly>("b");
    GameObject::Create("c")->AddComponent<FixedOnly>("c");
    w.Step(2);
    const std::vector<std::string> frame = {"c.Fixed", "a.Update", "b.Update", "b.Late"};
    std::vector<std::string> twice = frame;
    // The second frame must repeat the first exactly, so a component that left the loop has taken
    // no other with it.
    twice.insert(twice.end(), frame.begin(), frame.end());
    EXPECT_EQ(g_Calls, twice);

    g_Calls.clear();
    // One object goes and two components join before the next step. In that frame nothing of b may
    // be heard, and the newcomers must already be in their places, a2 behind a.
    GameObject::Destroy(b);
    GameObject::Create("d")->AddComponent<LateOnly>("d");
    a->AddComponent<UpdateOnly>("a2");
    w.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.Fixed", "a.Update", "a2.Update", "d.Late"}));
}
