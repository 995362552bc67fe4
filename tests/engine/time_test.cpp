/*
 * Checks that a hand-driven UTC clock adds up small steps without drift and can be set backwards.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

TEST(ManualTimeSource, ManySmallStepsReadWholeMilliseconds) {
    Engine::ManualTimeSource source(1'000'000);
    for (int i = 1; i <= 3000; ++i) {
        // 0.02 has no exact binary form, so rounding error must not build up.
        source.Advance(0.02);
        ASSERT_EQ(source.UtcMillis(), 1'000'000 + 20 * i) << "after step " << i;
    }
    source.SetUtcMillis(5'000);
    EXPECT_EQ(source.UtcMillis(), 5'000);
}
