/*
 * Tests the event bus, which maps message names to ordered lists of listeners and calls them
 * synchronously during a send. The listeners write to one shared call log, so a test can compare
 * both who was called and in which order. Registration and removal work by comparing listeners,
 * and several tests change the lists in the middle of a send to fix what the running send still
 * does. The fixture empties the log and initialises the bus before each test.
 */
#include "engine/object/game_object.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace VantaFramework;

namespace {

// Global because the free function has no object to write to. It outlives a single test, so SetUp
// has to clear it.
std::vector<std::string> g_Calls;

void FreeListener(const MessageData*) { g_Calls.push_back("free"); }

/// A panel-like listener that records what it received.
struct Counter {
    explicit Counter(std::string tag) : tag(std::move(tag)) {}
    void OnMessage(const MessageData* data) {
        // Null data is recorded as "null", since a message may be sent without any.
        g_Calls.push_back(tag + ":" + (data ? std::to_string(data->valueInt) : "null"));
    }
    void OnOther(const MessageData*) { g_Calls.push_back(tag + ":other"); }
    std::string tag;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Calls.clear();
        bus->Init();
    }
    Testing::TestWorld w;
    EventManager* bus = Korvo::Event();
    Counter a{"a"}, b{"b"};
};

} // namespace

TEST_F(EventManagerTest, CallsListenersInOrderWithTheSameDataAndIgnoresUnknownKeys) {
    bus->Register(MessageName::UpdateAmmoCount, Listener(&a, &Counter::OnMessage));
    bus->Register(MessageName::UpdateAmmoCount, Listener(&b, &Counter::OnMessage));
    bus->Register(MessageName::UpdateAmmoCount, &FreeListener);
    MessageData data;
    data.valueInt = 7;
    bus->Send(MessageName::UpdateAmmoCount, &data);
    bus->Send(MessageName::UpdateCoin);
    bus->Send(MessageName::UpdateAmmoCount);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:7", "b:7", "free", "a:null", "b:null", "free"}));
    EXPECT_EQ(EventManager::Instance(), bus);
}

// A listener made from a method equals another with the same object and method. One made with a
// text tag is compared by object and tag, and its function is ignored, which is why two different
// lambdas under "ammo" count as equal.
TEST_F(EventManagerTest, ListenersCompareByTargetAndMethod) {
    Listener registered(&a, &Counter::OnMessage);
    EXPECT_EQ(registered, Listener(&a, &Counter::OnMessage));
    EXPECT_FALSE(registered == Listener(&b, &Counter::OnMessage));
    EXPECT_FALSE(registered == Listener(&a, &Counter::OnOther));
    EXPECT_EQ(Listener(&FreeListener), Listener(&FreeListener));

    auto lambda = [](const MessageData*) {};
    Listener bare(lambda);
    Listener copy = bare;
    EXPECT_EQ(bare, copy);
    EXPECT_FALSE(bare == Listener(lambda)); // a bare lambda has no identity beyond its copies
    EXPECT_EQ(Listener(&a, "ammo", lambda), Listener(&a, "ammo", [](const MessageData*) {}));
    EXPECT_FALSE(Listener(&a, "ammo", lambda) == Listener(&a, "coin", lambda));
    EXPECT_FALSE(Listener(&a, "ammo", lambda) == Listener(&b, "ammo", lambda));
}

// Registering the same listener twice is allowed and makes it run twice. Each removal takes away
// one entry, from the end: a, b, a becomes a, b and not b, a.
TEST_F(EventManagerTest, RemoveTakesTheLastEqualRegistrationAndKeepsTheKey) {
    bus->Register(MessageName::UpdateCoin, Listener(&a, &Counter::OnMessage));
    bus->Register(MessageName::UpdateCoin, Listener(&b, &Counter::OnMessage));
    bus->Register(MessageName::UpdateCoin, Listener(&a, &Counter::OnMessage));
    bus->Send(MessageName::UpdateCoin);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:null", "b:null", "a:null"}));

    g_Calls.clear();
    bus->Remove(MessageName::UpdateCoin, Listener(&a, &Counter::OnMessage)); // made separately
    bus->Send(MessageName::UpdateCoin);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:null", "b:null"}));

    bus->Remove(MessageName::UpdateCoin, Listener(&a, &Counter::OnOther));   // not registered
    bus->Remove(MessageName::UpdateName, Listener(&a, &Counter::OnMessage)); // missing key
    EXPECT_FALSE(bus->HasKey(MessageName::UpdateName));

    bus->Remove(MessageName::UpdateCoin, Listener(&a, &Counter::OnMessage));
    bus->Remove(MessageName::UpdateCoin, Listener(&b, &Counter::OnMessage));
    bus->Remove(MessageName::UpdateCoin, Listener(&b, &Counter::OnMessage)); // empty list
    g_Calls.clear();
    bus->Send(MessageName::UpdateCoin);
    EXPECT_TRUE(g_Calls.empty());
    // A key with an empty list still exists. Only deleting the key, clearing or initialising the
    // bus makes it disappear.
    EXPECT_TRUE(bus->HasKey(MessageName::UpdateCoin));
    bus->DelKey(MessageName::UpdateCoin);
    EXPECT_FALSE(bus->HasKey(MessageName::UpdateCoin));
    bus->DelKey(MessageName::UpdateCoin); // missing key
}

TEST_F(EventManagerTest, ChangesDuringASendTakeEffectFromTheNextSend) {
    Listener added(&b, &Counter::OnMessage);
    Listener self(&a, "self", [&](const MessageData*) {
        g_Calls.push_back("self");
        // An empty function is enough here, as the object and the tag alone identify the entry to
        // remove.
        bus->Remove(MessageName::ReloadDone, Listener(&a, "self", {}));
        bus->Remove(MessageName::ReloadDone, Listener(&a, &Counter::OnMessage));
        bus->Register(MessageName::ReloadDone, added);
    });
    // This listener must come first: it removes the one after it before that one has had its turn,
    // which shows that the send works through the list as it stood at the start.
    bus->Register(MessageName::ReloadDone, self);
    bus->Register(MessageName::ReloadDone, Listener(&a, &Counter::OnMessage));

    bus->Send(MessageName::ReloadDone);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"self", "a:null"})); // removed ones still run this send
    g_Calls.clear();
    bus->Send(MessageName::ReloadDone);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b:null"}));
}

TEST_F(EventManagerTest, ClearingDuringASendFinishesTheSend) {
    // The key is dropped while its list is being worked through, yet the second listener still
    // gets the message.
    bus->Register(MessageName::UnLockRole, Listener(&a, "clear", [&](const MessageData*) { bus->Clear(); }));
    bus->Register(MessageName::UnLockRole, Listener(&b, &Counter::OnMessage));
    bus->Send(MessageName::UnLockRole);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b:null"}));
    EXPECT_FALSE(bus->HasKey(MessageName::UnLockRole));
}

TEST_F(EventManagerTest, AListenersExceptionReachesTheSenderAndStopsTheSend) {
    bus->Register(MessageName::UpdateName,
                  Listener(&a, "throw", [](const MessageData*) { throw std::runtime_error("panel broke"); }));
    bus->Register(MessageName::UpdateName, Listener(&b, &Counter::OnMessage));
    // The bus lets the exception through to the sender, so listeners registered after the failing
    // one miss this message.
    EXPECT_THROW(bus->Send(MessageName::UpdateName), std::runtime_error);
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(EventManagerTest, ADestroyedComponentIsNoLongerCalled) {
    // Derives from the engine's component type, unlike the plain counter above, so the bus can
    // tell when the target has been destroyed.
    struct Panel : Engine::Component {
        void OnCoin(const MessageData*) { ++calls; }
        int calls = 0;
    };
    auto* go = Engine::GameObject::Create("panel");
    auto* panel = go->AddComponent<Panel>();
    bus->Register(MessageName::UpdateCoin, Listener(panel, &Panel::OnCoin));
    bus->Send(MessageName::UpdateCoin);
    EXPECT_EQ(panel->calls, 1);
    Engine::GameObject::Destroy(go);
    bus->Send(MessageName::UpdateCoin); // memory still there until the sweep: the call would count
    EXPECT_EQ(panel->calls, 1);
    // The step lets the sweep free the destroyed object. The send before it checks that a
    // destroyed component is skipped even while its memory is still readable.
    w.Step();
    bus->Send(MessageName::UpdateCoin); // freed: a call now would be a use after free
}

TEST_F(EventManagerTest, InitDropsEveryListener) {
    bus->Register(MessageName::UpdateDiamond, Listener(&a, &Counter::OnMessage));
    // Initialising again removes the keys as well as their listeners, so whoever registered before
    // must register again.
    bus->Init();
    EXPECT_FALSE(bus->HasKey(MessageName::UpdateDiamond));
}
