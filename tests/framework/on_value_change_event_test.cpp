/*
 * Checks the value-change event: listeners run in the order they were added and can be removed by
 * the id that AddListener returns or by their object and method. Removals made while an invocation
 * is running count only from the next one. Each listener writes a line with the value into a
 * vector, which the tests compare as a whole.
 */
#include "framework/persistence/on_value_change_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VantaFramework::OnValueChangeEvent;

namespace {

struct Panel {
    std::string name;
    std::vector<std::string>* calls;
    void OnCoin(const int& v) { calls->push_back(name + ".coin=" + std::to_string(v)); }
    void OnOther(const int& v) { calls->push_back(name + ".other=" + std::to_string(v)); }
};

} // namespace

TEST(OnValueChangeEvent, ListenersAreRemovedByIdOrByTheirObjectAndMethod) {
    std::vector<std::string> calls;
    Panel a{"a", &calls}, b{"b", &calls};
    OnValueChangeEvent<int> event;
    auto id = event.AddListener([&](const int& v) { calls.push_back("lambda=" + std::to_string(v)); });
    event.AddListener(&a, &Panel::OnCoin);
    event.AddListener(&a, &Panel::OnOther);
    event.AddListener(&b, &Panel::OnCoin);

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"lambda=1", "a.coin=1", "a.other=1", "b.coin=1"}));

    calls.clear();
    event.RemoveListener(&a, &Panel::OnCoin);
    event.RemoveListener(id);
    // b is registered, but with OnCoin; both parts of the pair must match, so b.coin stays.
    event.RemoveListener(&b, &Panel::OnOther); // never added: nothing happens
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.other=2", "b.coin=2"}));
}

TEST(OnValueChangeEvent, ADuplicatePairIsRemovedOnceAndChangesDuringInvokeWaitForTheNext) {
    std::vector<std::string> calls;
    Panel a{"a", &calls};
    OnValueChangeEvent<int> event;
    event.AddListener(&a, &Panel::OnCoin);
    event.AddListener(&a, &Panel::OnCoin);
    event.RemoveListener(&a, &Panel::OnCoin);
    EXPECT_EQ(event.ListenerCount(), 1u);

    // Declared before the listener so that the lambda can capture it by reference; the real id is
    // assigned once AddListener returns, well before Invoke reads it.
    OnValueChangeEvent<int>::ListenerId self = 0;
    self = event.AddListener([&](const int&) {
        event.RemoveListener(self);
        event.RemoveListener(&a, &Panel::OnCoin);
    });
    event.AddListener([&](const int& v) { calls.push_back("last=" + std::to_string(v)); });
    // The listeners are a.coin, self and last. The middle one removes itself and a.coin, so the
    // second Invoke reaches only last.
    event.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.coin=5", "last=5"}));
    calls.clear();
    event.Invoke(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"last=6"}));
}
