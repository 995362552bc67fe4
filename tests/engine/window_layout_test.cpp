/*
 * Checks how a 16:9 view is fitted into an output of any size, and how long the frame pacer asks
 * to wait when vsync is off or does not hold the rate. WaitAfter takes the current time in seconds
 * and returns a wait, so the tests feed it made-up times, and each call depends on the ones
 * before.
 */
#include "engine/core/log.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/letterbox.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Letterbox, KeepsTheGameViewShapeWithBars) {
    struct Case {
        int width, height;
        PixelRect view;
    };
    // Bars split what is left over, rounded down: 1000x400 allows a width of 400 * 16 / 9 = 711,
    // and (1000 - 711) / 2 gives 144. A 1x1 output still keeps one pixel of height, while an
    // output without width gets an empty view.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {2560, 1440, {0, 0, 2560, 1440}}, // HiDPI: the output's pixels, not the window's points
        {1920, 1200, {0, 60, 1920, 1080}},
        {1000, 400, {144, 0, 711, 400}},
        {900, 700, {0, 97, 900, 506}},
        {1, 1, {0, 0, 1, 1}},
        {0, 720, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox(c.width, c.height), c.view) << c.width << "x" << c.height;
    }
}

TEST(FramePacer, LimitsWithoutVsyncAndKeepsTheSchedule) {
    FramePacer pacer(50, false); // 0.02 s frames
    EXPECT_TRUE(pacer.limiting());
    EXPECT_NEAR(pacer.WaitAfter(1.000), 0.020, 1e-9);
    // The first wait ends at 1.020, so the next frame is due at 1.040, 15 ms from now. Counting
    // from the schedule rather than from the call keeps the drawing time from adding up.
    EXPECT_NEAR(pacer.WaitAfter(1.025), 0.015, 1e-9); // 5 ms of drawing after the wait
    EXPECT_NEAR(pacer.WaitAfter(1.045), 0.015, 1e-9);
    // A stall: start again from now instead of rushing frames out.
    EXPECT_NEAR(pacer.WaitAfter(2.000), 0.020, 1e-9);
}

TEST(FramePacer, TakesOverWhenVsyncDoesNotWait) {
    LogCapture log;
    FramePacer held(50, true);
    double t = 0;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(held.WaitAfter(t += 0.02), 0.0);
    EXPECT_FALSE(held.limiting());

    FramePacer loose(50, true);
    t = 0;
    // Frames 1 ms apart against a 20 ms interval show that nothing holds them; only after
    // kFastFramesForProof of them does the pacer step in.
    for (int i = 0; i < FramePacer::kFastFramesForProof; ++i) EXPECT_EQ(loose.WaitAfter(t += 0.001), 0.0);
    EXPECT_GT(loose.WaitAfter(t += 0.001), 0.0);
    EXPECT_TRUE(loose.limiting());
    EXPECT_EQ(log.Count(LogLevel::Info, "Vsync does not hold the frame rate; the game limits it itself"), 1);
}
