/*
 * Checks that a LogCapture records messages with their text and level while it is alive, and that
 * a new one starts empty.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

using Engine::Log;
using Engine::LogCapture;
using Engine::LogLevel;

TEST(Log, CaptureSeesExactTextsAndLevelsOnlyWhileAlive) {
    Log::Info("before");
    {
        LogCapture capture;
        Log::Info("音频不存在");
        Log::Warning("careful");
        Log::Error("broken: 1");
        EXPECT_EQ(capture.Count(LogLevel::Info, "音频不存在"), 1);
        EXPECT_TRUE(capture.Has(LogLevel::Warning, "careful"));
        EXPECT_FALSE(capture.Has(LogLevel::Info, "careful"));
        // The text only has to occur within the entry: "broken" matches "broken: 1".
        EXPECT_EQ(capture.CountContaining(LogLevel::Error, "broken"), 1);
        EXPECT_FALSE(capture.Has(LogLevel::Info, "before"));
        EXPECT_EQ(capture.Entries().size(), 3u);
    }
    LogCapture later;
    EXPECT_TRUE(later.Entries().empty());
}
