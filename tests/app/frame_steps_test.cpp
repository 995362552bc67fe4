#include "app/fixed_frame_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

using Scrapfur::FrameSteps;

// Frames coming on time at each of the window's rates: game time keeps up with real time, a
// slower frame running the undrawn steps it needs.
TEST(FrameStepsTest, GameTimeFollowsRealTimeAtEveryRate) {
    struct Case {
        double fps;
        std::int64_t mostInOneFrame;
    };
    for (const Case c : {Case{50, 1}, Case{30, 2}, Case{10, 5}}) {
        FrameSteps steps;
        std::int64_t total = 0;
        std::int64_t most = 0;
        const int frames = static_cast<int>(c.fps * 10);
        for (int frame = 1; frame <= frames; ++frame) {
            const std::int64_t count = steps.Next((frame + 0.01) / c.fps, c.fps);
            total += count;
            most = std::max(most, count);
        }
        // Ten seconds are 500 steps.
        EXPECT_NEAR(static_cast<double>(total), 500.0, 1.0) << c.fps;
        EXPECT_EQ(most, c.mostInOneFrame) << c.fps;
    }
}

// A stall catches up a bounded amount per frame, then the game goes on from there instead of
// racing through everything it missed.
TEST(FrameStepsTest, AStallCatchesUpBoundedAndThenTheGameSlowsDown) {
    FrameSteps steps;
    EXPECT_EQ(steps.Next(0.021, 50), 1);
    EXPECT_EQ(steps.Next(3.01, 50), 1 + FrameSteps::kCatchUpSteps);
    EXPECT_EQ(steps.Next(3.03, 50), 1 + FrameSteps::kCatchUpSteps);
    // Caught up to the lag it is allowed, the next frame on time runs its one step again.
    std::int64_t count = 0;
    for (int frame = 2; frame < 10; ++frame) count = steps.Next(3.01 + frame * 0.02, 50);
    EXPECT_EQ(count, 1);
    // Hidden at 10 a second, a late frame still gets its five steps and the catch-up on top.
    EXPECT_EQ(steps.Next(10.01, 10), 5 + FrameSteps::kCatchUpSteps);
}

// A frame always moves the game: a display faster than the steps never shows a frame twice.
TEST(FrameStepsTest, EveryFrameRunsAtLeastOneStep) {
    FrameSteps steps;
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(steps.Next(0.001 * frame, 60), 1);
}

} // namespace
