/*
 * Checks how the three singleton bases come by their instance and when it goes away. Instance()
 * creates the object on first use, a component that wakes in a scene may claim the place first,
 * and the world's run decides whether a destroyed one may be made again. The probe classes count
 * their OnCreate calls, which tells the instance from a copy that merely exists.
 */
#include "engine/core/log.h"
#include "framework/core/mono_singleton.h"
#include "framework/core/scene_singleton.h"
#include "framework/core/singleton.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace VantaFramework;

namespace Probe {

class Service : public MonoSingleton<Service> {
public:
    void OnCreate() override { ++created; }
    int created = 0;
};

class WiredService : public MonoSingleton<WiredService> {
public:
    void OnCreate() override { ++created; }
    int created = 0;
};

class Bus : public Singleton<Bus> {
public:
    void OnCreate() override { ++created; }
    int created = 0;
};

class Setting : public SceneSingleton<Setting> {};

} // namespace Probe

TEST(MonoSingleton, FirstUseCreatesAKeptObjectNamedAfterTheTypeAndALateSceneCopyStandsBack) {
    Testing::TestWorld w;
    Probe::Service* s = Probe::Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), "Service");
    EXPECT_EQ(s->created, 1);
    EXPECT_EQ(Probe::Service::Instance(), s);

    // The place is taken by now, so this copy wakes without OnCreate being run on it.
    auto* sceneCopy = GameObject::Create("scene copy")->AddComponent<Probe::Service>();
    EXPECT_EQ(Probe::Service::Instance(), s);
    EXPECT_EQ(sceneCopy->created, 0);
    EXPECT_TRUE(sceneCopy->IsAlive()); // left alone, not the instance

    w.world().ReplaceScenes("Game");
    w.Step();
    EXPECT_EQ(Probe::Service::Instance(), s); // survived the scene load
    // After this Instance() gives null instead of a new object, so callers that run late must
    // expect null.
    GameObject::Destroy(s->gameObject());
    w.Step();
    EXPECT_EQ(Probe::Service::Instance(), nullptr); // never made twice in one run
}

TEST(MonoSingleton, ASceneCopyThatWakesFirstBecomesTheInstance) {
    Testing::TestWorld w;
    auto* wired = GameObject::Create("canvas root")->AddComponent<Probe::WiredService>();
    EXPECT_EQ(Probe::WiredService::Instance(), wired);
    EXPECT_EQ(wired->created, 1);
    // Scene id 0 marks an object that is kept across scene loads; becoming the instance moved the
    // whole object there.
    EXPECT_EQ(wired->gameObject()->sceneId(), 0);
}

TEST(MonoSingleton, ANewWorldStartsANewRun) {
    {
        Testing::TestWorld w;
        Probe::Service::Instance();
    }
    // The first world has ended with its instance, and the new one must not inherit the "already
    // made" state from it.
    Testing::TestWorld w;
    EXPECT_NE(Probe::Service::Instance(), nullptr);
}

TEST(Singleton, MadeOnceOnFirstUse) {
    Testing::TestWorld w;
    Probe::Bus* bus = Probe::Bus::Instance();
    EXPECT_EQ(Probe::Bus::Instance(), bus);
    EXPECT_EQ(bus->created, 1);
}

TEST(SceneSingleton, FindsTheSceneCopyOrMakesABareOneWithAnErrorLine) {
    Testing::TestWorld w;
    {
        LogCapture log;
        Probe::Setting* made = Probe::Setting::Instance();
        ASSERT_NE(made, nullptr);
        // The type name and "is nothing" are joined without a space, and the name carries its
        // namespace, unlike the object name of a MonoSingleton.
        EXPECT_EQ(log.Count(LogLevel::Error, "Probe.Settingis nothing"), 1);
        EXPECT_EQ(made->gameObject()->name(), "Probe.Setting");
        EXPECT_NE(made->gameObject()->sceneId(), 0); // dies with its scene
    }
    // Clears away the bare copy made above, so that the placed one can take over.
    w.world().ReplaceScenes("Home");
    w.Step();
    auto* placed = GameObject::Create("placed")->AddComponent<Probe::Setting>();
    EXPECT_EQ(Probe::Setting::Instance(), placed);
    auto* second = GameObject::Create("second")->AddComponent<Probe::Setting>();
    // Only the component goes; the object it sat on stays alive.
    EXPECT_FALSE(Ref<Probe::Setting>(second)); // removed itself
    EXPECT_TRUE(second->gameObject()->IsAlive());
}
