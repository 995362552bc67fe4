/*
 * These tests drive PoolManager inside a world that advances only when a test steps it. The first
 * request for a kind makes its list and a whole batch of template copies, hands one out active and
 * leaves the rest parked inactive. Later requests take from the front of the list and returns go
 * to its back. Init must run and a step must pass before templates are there to copy, which
 * LoadedPoolTest does for its tests. The periodic trim and delayed returns also move on with the
 * stepped clock.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "framework/core/korvo.h"
#include "framework/pool/pool_manager.h"
#include "support/pool_templates.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using VantaFramework::PoolEnum;
using VantaFramework::PoolManager;

namespace {

class PoolManagerTest : public ::testing::Test {
protected:
    // Registers the templates but leaves Init to the test, so a test can place a request before
    // anything has loaded.
    PoolManagerTest() {
        catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
        Testing::RegisterPoolTemplates(catalog);
    }

    // Relies on GetObj running the callback before it returns, since the lambda writes to a local.
    // If nothing is handed out the callback never runs and the result stays null.
    GameObject* Take(PoolEnum type, const std::string& name = "") {
        GameObject* out = nullptr;
        pool->GetObj(
            type, [&](GameObject* go) { out = go; }, name);
        return out;
    }
    std::vector<GameObject*> Take(PoolEnum type, int count) {
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i) out.push_back(Take(type));
        return out;
    }
    // Gives 0 both for a kind without a list and for an empty list; tests that must tell these
    // apart call Parked directly.
    size_t ParkedCount(PoolEnum type) const {
        const PoolManager::ParkedList* parked = pool->Parked(type);
        return parked ? parked->size() : 0;
    }

    // Declared first because members are initialised in order: the catalog below is looked up in
    // this world.
    Testing::TestWorld w;
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    PoolManager* pool = VantaFramework::Korvo::Pool();
};

/// Initialised, with every template arrived.
class LoadedPoolTest : public PoolManagerTest {
protected:
    // The base constructor has already registered the templates, so Init can request them and the
    // single step lets them arrive.
    LoadedPoolTest() {
        pool->Init();
        w.Step();
    }
};

} // namespace

// Uses no fixture, because PoolManagerTest would register the templates and leave no failed loads
// to read the order from.
TEST(PoolManagerInit, LoadsTheThirteenTemplatesInStartUpOrder) {
    Testing::TestWorld w;
    AssetCatalog::Of(w.world()).SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
    LogCapture log;
    PoolManager::Instance()->Init();
    w.Step();
    std::vector<std::string> missing;
    for (const LogEntry& e : log.Entries()) {
        // Keeps errors only, so entries of other levels cannot upset the exact comparison below.
        if (e.level == LogLevel::Error) missing.push_back(e.text);
    }
    // None is registered here, so each load names its key.
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "Asset not found: UI/UIItem/Obj_ClickEffect.prefab",
                           "Asset not found: Game/Obj_C4Bomb.prefab",
                           "Asset not found: Game/Obj_Grenade.prefab",
                           "Asset not found: Effect/Eft_ExplosionRoundFire.prefab",
                           "Asset not found: Game/Obj_Bullet_Blue.prefab",
                           "Asset not found: Game/Obj_Bullet_Red.prefab",
                           "Asset not found: Game/Obj_RPGAmmo.prefab",
                           "Asset not found: Game/Obj_BulletShell.prefab",
                           "Asset not found: Game/Obj_BulletHit.prefab",
                           "Asset not found: Game/Obj_Sound3D.prefab",
                           "Asset not found: Game/Obj_JumpItem.prefab",
                           "Asset not found: Role/Role_SmallZombie.prefab",
                           "Asset not found: Role/Role_BigZombie.prefab",
                       }));
}

TEST_F(LoadedPoolTest, AKindsFirstRequestMakesItsWholeBatchAndHandsOneOut) {
    struct Case {
        PoolEnum type;
        size_t capacity;
        const char* name;
    };
    const Case cases[] = {
        {PoolEnum::Grenade, 5, "Obj_Grenade"},
        {PoolEnum::BulletBlue, 20, "Obj_Bullet_Blue"},
        {PoolEnum::BulletRed, 20, "Obj_Bullet_Red"},
        {PoolEnum::BulletHit, 20, "Obj_BulletHit"},
        {PoolEnum::BulletShell, 50, "Obj_BulletShell"},
        {PoolEnum::Sound3D, 50, "Obj_Sound3D"},
        {PoolEnum::JumpItem, 20, "Obj_JumpItem"},
        {PoolEnum::ClickEffect, 10, "Obj_ClickEffect"},
        {PoolEnum::SmallZombie, 20, "Role_SmallZombie"},
        {PoolEnum::BigZombie, 5, "Role_BigZombie"},
        {PoolEnum::ExplosionRoundFire, 5, "Eft_ExplosionRoundFire"},
        {PoolEnum::C4Bomb, 1, "Obj_C4Bomb"},
        {PoolEnum::RPGAmmo, 5, "Obj_RPGAmmo"},
    };
    Transform* root = pool->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(VantaFramework::NameOf(c.type));
        // All kinds share one root, so the batch size is the growth in children. For Grenade that
        // is 5 new children: 4 parked and the one handed out.
        int before = root->childCount();
        GameObject* out = Take(c.type);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->name(), c.name);
        EXPECT_TRUE(out->activeSelf());
        EXPECT_EQ(out->transform()->parent(), root);
        EXPECT_EQ(static_cast<size_t>(root->childCount() - before), c.capacity);
        ASSERT_EQ(ParkedCount(c.type), c.capacity - 1);
        for (const auto& parked : *pool->Parked(c.type)) {
            ASSERT_TRUE(parked);
            EXPECT_FALSE(parked->activeSelf());
            EXPECT_EQ(parked->name(), c.name);
        }
    }
}

TEST_F(LoadedPoolTest, ReuseIsOldestFirstAndOnlyANonEmptyNameRenames) {
    GameObject* first = Take(PoolEnum::Grenade, "Grenade_A");
    EXPECT_EQ(first->name(), "Grenade_A");
    // A snapshot of the four grenades left while first is out. Returning first puts it behind
    // them, so the next request must give the front of this copy.
    std::vector<Ref<GameObject>> parked(pool->Parked(PoolEnum::Grenade)->begin(),
                                        pool->Parked(PoolEnum::Grenade)->end());
    pool->RecycleObj(PoolEnum::Grenade, first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->Parked(PoolEnum::Grenade)->back(), first);

    GameObject* oldest = Take(PoolEnum::Grenade, "Grenade_B");
    EXPECT_EQ(oldest, parked.front().get());
    EXPECT_TRUE(oldest->activeSelf());
    EXPECT_EQ(oldest->name(), "Grenade_B");

    pool->RecycleObj(PoolEnum::C4Bomb, nullptr); // nothing
    GameObject* bomb = Take(PoolEnum::C4Bomb, "Bomb_1");
    GameObject* elsewhere = GameObject::Create("Carrier");
    // Moved out from under the pool so that the parent check after the return proves that
    // recycling brings it back.
    bomb->transform()->SetParent(elsewhere->transform());
    int cbCalls = 0;
    pool->RecycleObj(PoolEnum::C4Bomb, bomb, [&](GameObject* go) {
        ++cbCalls;
        EXPECT_TRUE(go->activeSelf()); // before it is parked
    });
    EXPECT_EQ(cbCalls, 1);
    EXPECT_EQ(bomb->transform()->parent(), pool->transform());
    // C4Bomb has a capacity of 1, so the returned bomb is the only one parked and must come out
    // again. The empty name leaves "Bomb_1" in place.
    EXPECT_EQ(Take(PoolEnum::C4Bomb, ""), bomb);
    EXPECT_EQ(bomb->name(), "Bomb_1");
}

TEST_F(LoadedPoolTest, AParkedInstanceDestroyedMeanwhileIsReplacedNotSkipped) {
    Take(PoolEnum::Grenade);
    // A reference to the live list, not a copy, so the size and front read below reflect the later
    // request.
    const PoolManager::ParkedList& parked = *pool->Parked(PoolEnum::Grenade);
    Ref<GameObject> second = parked[1];
    GameObject::Destroy(parked.front());
    GameObject* out = Take(PoolEnum::Grenade);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out, second.get()); // a new instance, not the next parked one
    // Five were made, one was taken and one destroyed. The request used up the destroyed one's
    // entry and made a new object, so three stay parked with second now at the front.
    EXPECT_EQ(parked.size(), 3u);
    EXPECT_EQ(parked.front(), second);
}

TEST_F(LoadedPoolTest, TheTrimKeepsTheOldestCapacityAndDestroysTheOnesReturnedLast) {
    std::vector<GameObject*> shells = Take(PoolEnum::BulletShell, 60); // the batch's 50, then 10 new
    ASSERT_EQ(ParkedCount(PoolEnum::BulletShell), 0u);
    // Refs rather than raw pointers, because the trim destroys some of these shells and IsAlive
    // must still be answerable afterwards.
    std::vector<Ref<GameObject>> refs(shells.begin(), shells.end());
    for (GameObject* shell : shells) pool->RecycleObj(PoolEnum::BulletShell, shell);
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 60u);

    // The 200 seconds stepped here exceed the trim interval, so an unchanged count shows that the
    // timer follows scaled time.
    w.world().clock().timeScale = 0.0f; // a paused game does not trim
    w.StepSeconds(200.0, 0.25);
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 60u);
    w.world().clock().timeScale = 1.0f;
    // With the 2 seconds further down this brackets the trim: nothing has happened after 179
    // scaled seconds, and by 181 it has run.
    w.StepSeconds(179.0, 0.25);
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 60u);

    LogCapture log;
    w.StepSeconds(2.0, 0.25);
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 50u);
    // Shells were returned in index order, so the index is also the place in the list: 0 to 49
    // survive and 50 to 59, the last returned, are destroyed.
    for (size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(refs[i].IsAlive(), i < 50) << i;
    // Pooled copies are not the catalogue's own instances: released with its warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "AssetManager has no record of this object:Obj_BulletShell"), 10);
}

TEST_F(LoadedPoolTest, ADelayedReturnWaitsItsMillisecondsAndIgnoresADestroyedObject) {
    GameObject* kept = Take(PoolEnum::BulletShell);
    // Held as a Ref because the object is destroyed while its delayed return is still pending.
    Ref<GameObject> gone = Take(PoolEnum::BulletShell);
    int cbCalls = 0;
    auto count = [&](GameObject*) { ++cbCalls; };
    pool->Recycle(PoolEnum::BulletShell, kept, 2000, count);
    pool->Recycle(PoolEnum::BulletShell, gone.get(), 2000, count);
    GameObject::Destroy(gone);
    // Stops just short of the 2000 ms delay; the 0.2 s step further down takes the total to 2.1 s
    // and past it.
    w.StepSeconds(1.9);
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 48u);
    w.StepSeconds(0.2);
    EXPECT_FALSE(kept->activeSelf());
    // The batch of 50 less two taken left 48, and only kept came back. The destroyed object adds
    // no entry and does not run its callback, hence the single call.
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 49u);
    EXPECT_EQ(pool->Parked(PoolEnum::BulletShell)->back(), kept);
    EXPECT_EQ(cbCalls, 1);
}

TEST_F(LoadedPoolTest, AfterClearReturnsAreDestroyedAndTheNextRequestMakesANewBatch) {
    Ref<GameObject> underPool = Take(PoolEnum::BulletShell);
    Ref<GameObject> carried = Take(PoolEnum::BulletShell);
    // Parented outside the pool so that Clear does not reach it, unlike underPool, which is still
    // a child of the pool.
    carried->transform()->SetParent(GameObject::Create("Gun")->transform());
    Ref<GameObject> parked = pool->Parked(PoolEnum::BulletShell)->front();

    pool->Clear();
    // Null rather than empty: Clear drops the list itself. That is why the return below destroys
    // the object instead of parking it.
    EXPECT_EQ(pool->Parked(PoolEnum::BulletShell), nullptr);
    EXPECT_FALSE(parked);
    EXPECT_FALSE(underPool); // handed out but still under the pool
    EXPECT_TRUE(carried);
    pool->RecycleObj(PoolEnum::BulletShell, carried.get());
    EXPECT_FALSE(carried);

    EXPECT_NE(Take(PoolEnum::BulletShell), nullptr);
    // The request after Clear counts as a first one again, so it makes the full 50 and hands one
    // out.
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 49u);

    // Never requested: no list, so a return destroys.
    Ref<GameObject> stray = GameObject::Create("Role_BigZombie");
    pool->RecycleObj(PoolEnum::BigZombie, stray.get());
    EXPECT_FALSE(stray);
}

// Built on PoolManagerTest, since LoadedPoolTest would already have stepped the world and let the
// templates arrive.
TEST_F(PoolManagerTest, ARequestBeforeTheTemplateHasLoadedHandsNothingOut) {
    pool->Init();
    EXPECT_EQ(Take(PoolEnum::BulletShell), nullptr);
    ASSERT_NE(pool->Parked(PoolEnum::BulletShell), nullptr); // the list exists, empty
    w.Step();
    // The batch belonged to the first request: later ones make single instances.
    EXPECT_NE(Take(PoolEnum::BulletShell), nullptr);
    EXPECT_EQ(ParkedCount(PoolEnum::BulletShell), 0u);
}

TEST_F(LoadedPoolTest, AnUnconfiguredKindLogsItsNameAndHandsNothingOut) {
    LogCapture log;
    EXPECT_EQ(Take(PoolEnum::None), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "不存在的Key:None"), 1);

    bool called = false;
    // GetTypeGo takes the direct path without a parked list, and an unconfigured kind must not
    // reach its callback either.
    pool->GetTypeGo(PoolEnum::None, [&](GameObject*) { called = true; });
    EXPECT_FALSE(called);

    pool->SetPoolConfig(PoolEnum::Grenade, 99, false, "Game/Obj_Other");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Pool kind configured twice, the first configuration stands: Grenade"), 1);
    Take(PoolEnum::Grenade);
    // Four parked means a batch of 5, the capacity set first; the second configuration's 99 had no
    // effect.
    EXPECT_EQ(ParkedCount(PoolEnum::Grenade), 4u);
}

TEST_F(LoadedPoolTest, GetTypeGoMakesAFreshNamedInstanceUnderThePool) {
    GameObject* made = nullptr;
    pool->GetTypeGo(
        PoolEnum::JumpItem, [&](GameObject* go) { made = go; }, "JumpItem_7");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "JumpItem_7");
    EXPECT_EQ(made->transform()->parent(), pool->transform());
    // A null list shows that GetTypeGo does not count as the kind's first request and leaves no
    // batch behind.
    EXPECT_EQ(pool->Parked(PoolEnum::JumpItem), nullptr); // no list is made by it
}
