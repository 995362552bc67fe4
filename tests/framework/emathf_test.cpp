/*
 * Tests the random helpers: one returns a shuffled range of integers, the other draws elements
 * from a list until it is empty. Both need a test world, and the shuffles take their randomness
 * from the engine's generator, so a fixed seed makes them repeatable.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/emathf.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using namespace VantaFramework;

TEST(EMathf, IndexRandomNumIsAPermutationOfTheRange) {
    Testing::TestWorld w;
    struct Case {
        int min, max;
    };
    // The upper bound is exclusive: {-3, 2} must give -3 to 1, and {7, 8} only 7.
    for (Case c : {Case{0, 5}, Case{1, 60}, Case{-3, 2}, Case{7, 8}}) {
        std::vector<int> got = EMathf::GetIndexRandomNum(c.min, c.max);
        std::vector<int> expected(c.max - c.min);
        std::iota(expected.begin(), expected.end(), c.min);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << c.min << ".." << c.max;
    }
}

TEST(EMathf, EmptyAndReversedRangesGiveNothing) {
    Testing::TestWorld w;
    EXPECT_TRUE(EMathf::GetIndexRandomNum(3, 3).empty());
    EXPECT_TRUE(EMathf::GetIndexRandomNum(5, 2).empty());
}

TEST(EMathf, ShufflesReachEveryOrderAndRepeatWithTheEngineSeed) {
    Testing::TestWorld w; // the clock stands still: only the engine's generator varies them
    std::set<std::vector<int>> orders;
    // Three values have 3! = 6 orders. With 600 draws, about 100 for each, a fair shuffle will
    // practically never miss one.
    for (int i = 0; i < 600; ++i) orders.insert(EMathf::GetIndexRandomNum(0, 3));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_NE(EMathf::GetIndexRandomNum(0, 20), EMathf::GetIndexRandomNum(0, 20));

    Engine::Random::InitState(7);
    std::vector<int> first = EMathf::GetIndexRandomNum(0, 20);
    Engine::Random::InitState(7);
    EXPECT_EQ(EMathf::GetIndexRandomNum(0, 20), first);
}

TEST(EMathf, RandomIndexRemovesAndReturnsOneElement) {
    Testing::TestWorld w;
    std::vector<int> one{42};
    EXPECT_EQ(EMathf::GetRandomIndex(one), 42);
    EXPECT_TRUE(one.empty());

    std::vector<int> slots{1, 2, 3, 4, 5};
    std::vector<int> drawn;
    while (!slots.empty()) drawn.push_back(EMathf::GetRandomIndex(slots));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5}));

    Engine::LogCapture log;
    // An empty list yields 0 and an error. Since 0 could also be a real element, callers should
    // check for emptiness first.
    EXPECT_EQ(EMathf::GetRandomIndex(slots), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "EMathf.GetRandomIndex: the list is empty"), 1);
}
