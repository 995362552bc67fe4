/*
 * Records clips through VideoRecorder and ScreenRecorder, then reads them back with ProbeClip to
 * check size, rate, length and frame count. With VideoRecorder the caller borrows a buffer from
 * FrameToFill, paints it and hands it back with Submit; Stop closes the clip and returns its
 * counts. ScreenRecorder is driven by the game loop instead: the world steps, then AfterDraw
 * passes on what the renderer shows, and game time decides which frames are taken.
 */
#include "engine/core/log.h"
#include "engine/video/screen_recorder.h"
#include "engine/video/video_recorder.h"
#include "support/clip_probe.h"
#include "support/offscreen.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

using Engine::LogLevel;
using Engine::ScreenRecorder;
using Engine::VideoRecorder;
using Testing::ProbeClip;

namespace {

/// Fills a frame with a colour that changes every frame, so the encoder has motion to encode.
void Paint(Engine::VideoFrame& frame, int w, int h, int64_t index) {
    // Resize yields the start of w * h pixels of four bytes each, without padding between rows.
    uint8_t* p = frame.Resize(w, h);
    for (int i = 0; i < w * h; ++i) {
        // The cast wraps on purpose past 255: frame 40 gives 280, stored as 24.
        p[i * 4 + 0] = static_cast<uint8_t>(index * 7);
        p[i * 4 + 1] = static_cast<uint8_t>(i % w);
        p[i * 4 + 2] = static_cast<uint8_t>(200 - index);
        p[i * 4 + 3] = 255;
    }
}

} // namespace

TEST(VideoRecordingTest, AClipOfKnownFramesReadsBackWithItsLengthSizeAndRate) {
    struct Case {
        int width, height, fps, frames;
        int clipWidth, clipHeight; // odd sizes lose a pixel: 4:2:0 video needs even ones
    };
    const Case cases[] = {{320, 180, 30, 45, 320, 180}, {321, 181, 25, 50, 320, 180}, {640, 360, 30, 90, 640, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.fps);
        // Declared before the recorder, so it is destroyed after it and the folder outlives
        // everything that writes into it.
        TempDir dir;
        VideoRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Start({dir.Path() / "clip", c.width, c.height, c.fps}, error)) << error;
        for (int i = 0; i < c.frames; ++i) {
            std::unique_ptr<Engine::VideoFrame> frame;
            // The test waits for a buffer instead of dropping, so every frame reaches the clip.
            while (!(frame = recorder.FrameToFill(i))) std::this_thread::yield();
            Paint(*frame, c.width, c.height, i);
            recorder.Submit(std::move(frame));
        }
        std::optional<Engine::VideoRecording> clip = recorder.Stop();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->error, "");
        EXPECT_EQ(clip->framesWritten, c.frames);
        std::optional<Testing::ClipInfo> info = ProbeClip(clip->file);
        ASSERT_TRUE(info) << "ffprobe could not read " << clip->file;
        // The path given to Start has no extension; the recorder adds it.
        EXPECT_EQ(clip->file.extension(), ".mp4");
        EXPECT_EQ(info->codec, "h264");
        EXPECT_EQ(info->width, c.clipWidth);
        EXPECT_EQ(info->height, c.clipHeight);
        EXPECT_EQ(info->frameRate, std::to_string(c.fps) + "/1");
        EXPECT_EQ(info->frames, c.frames);
        // The expected length is frames over rate, such as 45 / 30 = 1.5 seconds. The tolerance is
        // a little more than one frame at the slowest rate, 1 / 25 = 0.04.
        EXPECT_NEAR(info->seconds, static_cast<double>(c.frames) / c.fps, 0.05);
    }
}

TEST(VideoRecordingTest, WhileEveryBufferIsWithTheEncoderTheNextFrameIsDroppedAndCounted) {
    TempDir dir;
    VideoRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Start({dir.Path() / "clip", 64, 64, 30}, error)) << error;
    std::vector<std::unique_ptr<Engine::VideoFrame>> held;
    // Taking every buffer and submitting none leaves the recorder with nothing to lend.
    for (size_t i = 0; i < VideoRecorder::kFramesInFlight; ++i) held.push_back(recorder.FrameToFill(i));
    for (const auto& frame : held) ASSERT_TRUE(frame);
    // A null result is the drop itself: the call must return at once instead of waiting, so that a
    // slow encoder cannot stall the caller.
    EXPECT_EQ(recorder.FrameToFill(99), nullptr);
    EXPECT_EQ(recorder.framesDropped(), 1);
    for (size_t i = 0; i < held.size(); ++i) {
        Paint(*held[i], 64, 64, static_cast<int64_t>(i));
        recorder.Submit(std::move(held[i]));
    }
    std::optional<Engine::VideoRecording> clip = recorder.Stop();
    ASSERT_TRUE(clip);
    // The refused frame never entered the clip, so only the held ones count as written.
    EXPECT_EQ(clip->framesWritten, static_cast<int64_t>(VideoRecorder::kFramesInFlight));
    EXPECT_EQ(clip->framesDropped, 1);
}

TEST(VideoRecordingTest, TheScreenRecordsTheGameViewAtItsOwnRateWhateverTheFrameRate) {
    TempDir dir;
    Testing::TestWorld world;
    Offscreen screen(400, 300);
    ASSERT_NE(screen.renderer, nullptr);
    ScreenRecorder& recorder = ScreenRecorder::Install(world.world());
    // A width of 400 asks for a height of 225 at 16:9; 224 is the even size below it, and (300 -
    // 224) / 2 = 38 centres it.
    const SDL_Rect view{0, 38, 400, 224}; // a letterboxed 16:9 view
    // One turn of the game loop: clear to a colour that changes with the frame count, advance the
    // clock by dt, then offer the drawn picture to the recorder.
    auto frame = [&](double dt) {
        SDL_SetRenderDrawColor(screen.renderer, 40, static_cast<Uint8>(world.clock().frameCount % 255), 90, 255);
        SDL_RenderClear(screen.renderer);
        world.Step(1, dt);
        ScreenRecorder::AfterDraw(world.world(), screen.renderer, view);
    };
    frame(1.0 / 60); // the recorder learns the view's size from the frames drawn
    ASSERT_TRUE(recorder.Start(dir.Path() / "match"));
    for (int i = 0; i < 120; ++i) frame(1.0 / 60); // two seconds at 60 frames a second
    std::optional<Engine::VideoRecording> clip = recorder.Stop();
    ASSERT_TRUE(clip);
    // The recorded time stays readable after Stop.
    EXPECT_NEAR(recorder.seconds(), 2.0, 1e-6);
    // How many frames are dropped depends on the encoder's speed, so only the sum is fixed: 120
    // frames at 60 a second last 2 seconds, which is 60 frames at 30.
    EXPECT_EQ(clip->framesWritten + clip->framesDropped, 60) << "one frame per thirtieth of a second";
    std::optional<Testing::ClipInfo> info = ProbeClip(clip->file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 400);
    EXPECT_EQ(info->height, 224);
    EXPECT_EQ(info->frameRate, "30/1");
    EXPECT_NEAR(info->seconds, 2.0, 0.05);
}

TEST(VideoRecordingTest, AClipThatCannotBeWrittenIsOneClearLineAndTheGameGoesOn) {
    TempDir dir;
    // Not a folder: a file stands where the clip's folder should be (root may write anywhere).
    std::ofstream(dir.Path() / "taken") << "x";
    Testing::TestWorld world;
    Offscreen screen(320, 180);
    ScreenRecorder& recorder = ScreenRecorder::Install(world.world());
    Engine::LogCapture log;
    EXPECT_FALSE(recorder.Start(dir.Path() / "taken" / "clip"));
    EXPECT_FALSE(recorder.recording());
    // Frames drawn after the failed start must neither revive the recording nor log again; the
    // count of one entry below covers them too.
    for (int i = 0; i < 10; ++i) {
        world.Step();
        ScreenRecorder::AfterDraw(world.world(), screen.renderer, {0, 0, 320, 180});
    }
    // With no recording under way, Stop has no clip to return.
    EXPECT_EQ(recorder.Stop(), std::nullopt);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Screen recording cannot start: cannot write "), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "the game goes on without it"), 1);
}
