/*
 * Checks two pools: ObjectPool, which parks hidden instances of a template under a parent, and
 * ClassPool, which queues plain values. An ObjectPool can spawn only once PreLoad has brought in
 * its template, and it fills up over several frames, so the tests step the world between calls.
 * Spawning takes from the parked stack, unspawning puts back up to the capacity, and Dispose ends
 * the pool and returns the template. ClassPool works at once, without a world, and hands out the
 * oldest value first.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "framework/pool/class_pool.h"
#include "framework/pool/object_pool.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using VantaFramework::ClassPool;
using VantaFramework::ObjectPool;
using VantaFramework::PoolCfg;

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        // The template is made in code, so no asset file is needed; "Game/Obj_Missing" below is
        // left unregistered on purpose.
        catalog.RegisterTemplate("Game/Obj_Spark", [] { return GameObject::Create("Obj_Spark"); });
    }

    Testing::TestWorld w;
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    // Declared after the world, because an object can be created only once a world exists to hold
    // it.
    GameObject* parent = GameObject::Create("Sparks");
};

} // namespace

TEST_F(ObjectPoolTest, PreloadMakesTwentyInstancesPerFrameThenCompletes) {
    // 45 is no multiple of 20, so the last frame makes a partial batch: 20, 20, then 5.
    ObjectPool pool(PoolCfg("Game/Obj_Spark", 45), parent->transform());
    std::vector<GameObject*> created;
    pool.OnCreate.AddListener([&](GameObject* const& go) {
        EXPECT_TRUE(go->activeSelf()); // announced before it is hidden
        created.push_back(go);
    });
    int completed = 0;
    pool.PreLoad([&] { ++completed; });
    EXPECT_EQ(pool.parkedCount(), 0u);
    w.Step(); // the template arrives: first fragment
    EXPECT_EQ(pool.parkedCount(), 20u);
    w.Step();
    EXPECT_EQ(pool.parkedCount(), 40u);
    EXPECT_EQ(completed, 0);
    w.Step();
    EXPECT_EQ(pool.parkedCount(), 45u);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(created.size(), 45u);
    for (GameObject* go : created) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform()->parent(), parent->transform());
    }
    // Further frames must neither make more instances nor complete a second time.
    w.Step(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(ObjectPoolTest, SpawnTakesTheNewestAndWarnsWhenItMustCreate) {
    ObjectPool pool(parent->transform(), "Game/Obj_Spark", 2);
    LogCapture log;
    // Before its template is loaded the pool gives null and an information line, not a new
    // instance.
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "对象池资源未加载"), 1);

    pool.PreLoad();
    w.Step();
    int spawned = 0;
    pool.OnSpawn.AddListener([&](GameObject* const& go) {
        EXPECT_TRUE(go->activeSelf());
        ++spawned;
    });
    GameObject* a = pool.Spawn();
    GameObject* b = pool.Spawn();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "对象池容量设置太小"), 0);
    // Both parked instances are out, so this one is created on the spot; the warning names the
    // pool and its capacity of 2.
    GameObject* extra = pool.Spawn();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "对象池容量设置太小,建议提高容量,当前池子Obj_Spark,当前容量2"), 1);

    int unspawned = 0;
    pool.OnUnSpawn.AddListener([&](GameObject* const& go) {
        EXPECT_FALSE(go->activeSelf());
        ++unspawned;
    });
    // The reference turns false once its object is destroyed, which a raw pointer could not tell.
    Ref<GameObject> overflow = extra;
    // Taken off the pool's parent first, so the pool has to deal with it wherever it hangs.
    extra->transform()->SetParent(nullptr);
    pool.UnSpawn(a);
    pool.UnSpawn(b);
    pool.UnSpawn(extra); // the stack is full
    pool.UnSpawn(nullptr);
    // The overflowing instance is announced like the others before it is destroyed; the null is
    // ignored without an announcement.
    EXPECT_EQ(unspawned, 3);
    EXPECT_FALSE(overflow);
    EXPECT_EQ(pool.parkedCount(), 2u);
    EXPECT_EQ(pool.Spawn(), b); // last in, first out
}

TEST_F(ObjectPoolTest, DisposeDestroysTheParkedAndGivesTheTemplateBack) {
    // The test's own reference is the first; the pool's load makes it two, and Dispose must bring
    // it back to one.
    auto tmpl = catalog.LoadNow<Template>("Game/Obj_Spark");
    ObjectPool pool(parent->transform(), "Game/Obj_Spark", 3);
    pool.PreLoad();
    w.Step();
    ASSERT_EQ(catalog.ReferenceCount(tmpl.get()), 2);
    Ref<GameObject> parked = parent->transform()->GetChild(0)->gameObject();
    pool.Dispose();
    EXPECT_FALSE(parked);
    EXPECT_EQ(pool.parkedCount(), 0u);
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 1);
    LogCapture log;
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "对象池资源未加载"), 1);
    pool.Dispose(); // twice: the template is not released again
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 1);
}

TEST_F(ObjectPoolTest, APoolDisposedOrDroppedWhileLoadingMakesNothing) {
    auto tmpl = catalog.LoadNow<Template>("Game/Obj_Spark");
    {
        // 50 instances would take three frames, but the pool goes out of scope after one, without
        // Dispose.
        ObjectPool dropped(parent->transform(), "Game/Obj_Spark", 50);
        dropped.PreLoad();
        w.Step(); // first fragment made, then the pool goes
    }
    ObjectPool disposed(parent->transform(), "Game/Obj_Spark", 5);
    disposed.PreLoad();
    disposed.Dispose();
    // Four frames are more than the remaining 30 and the other pool's 5 would need, so an
    // unfinished preload would show up in the child count.
    w.Step(4);
    EXPECT_EQ(parent->transform()->childCount(), 20); // only the dropped pool's first fragment
    EXPECT_EQ(disposed.parkedCount(), 0u);
    EXPECT_EQ(catalog.ReferenceCount(tmpl.get()), 2); // ours and the dropped pool's, never given back
}

TEST_F(ObjectPoolTest, AMissingTemplateCompletesWithNothingMade) {
    ObjectPool pool(parent->transform(), "Game/Obj_Missing", 5);
    bool completed = false;
    LogCapture log;
    pool.PreLoad([&] { completed = true; });
    w.Step();
    // Completion is still reported, so a caller that waits for the preload is not held up by a
    // missing template.
    EXPECT_TRUE(completed);
    EXPECT_EQ(pool.parkedCount(), 0u);
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "对象池资源未加载"), 1);
}

TEST(ClassPool, QueuesOldestFirstUpToItsCapacity) {
    int made = 0;
    ClassPool<std::shared_ptr<int>> pool(2);
    // The counter numbers the values in the order they are made, so the order they come out in can
    // be read from them.
    pool.SetOnCreate([&] { return std::make_shared<int>(++made); });
    pool.PreLoad();
    EXPECT_EQ(pool.count(), 2u);
    EXPECT_EQ(*pool.Spawn(), 1);
    EXPECT_EQ(*pool.Spawn(), 2);
    EXPECT_EQ(*pool.Spawn(), 3); // empty: a new value

    pool.UnSpawn(std::make_shared<int>(10));
    pool.UnSpawn(std::make_shared<int>(11));
    std::weak_ptr<int> dropped;
    {
        // The only strong reference is moved into the pool, so the weak one expires only if the
        // pool lets the value go.
        auto extra = std::make_shared<int>(12);
        dropped = extra;
        pool.UnSpawn(std::move(extra)); // full: dropped
    }
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(pool.count(), 2u);
    EXPECT_EQ(*pool.Spawn(), 10);

    // With a capacity of 0 nothing is kept, and without a factory Spawn falls back to a
    // default-made value, here the empty string.
    ClassPool<std::string> plain; // no capacity, no factory
    plain.PreLoad();
    EXPECT_EQ(plain.count(), 0u);
    plain.UnSpawn("kept?");
    EXPECT_EQ(plain.count(), 0u);
    EXPECT_EQ(plain.Spawn(), "");
}
