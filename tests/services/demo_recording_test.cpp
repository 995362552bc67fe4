#include "engine/core/log.h"
#include "engine/video/screen_recorder.h"
#include "services/demo/demo_ad_presenter.h"
#include "services/demo/demo_recording.h"
#include "services_run.h"
#include "support/clip_probe.h"
#include "support/offscreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Engine::LogLevel;
using Vanta::DemoRecording;
using Vanta::VantaSdk;

namespace {

/// Shares and tells how it ended: "success", or "fail:" and the reason.
std::string Share(VantaSdk* sdk) {
    std::string answer = "none";
    sdk->ShareRecord([&] { answer = "success"; }, [&](const std::string& why) { answer = "fail:" + why; },
                     [&] { answer = "cancel"; }, "烽火突围", {"", ""});
    return answer;
}

/// The clips in the recordings folder (the one waiting to be shared is hidden).
std::vector<std::string> Clips() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(DemoRecording::Folder(), error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// The demo channel on a desktop: a screen the window would draw into (an offscreen software
/// renderer), recorded by the engine after each frame as the window's frame loop does.
class DemoRecordingTest : public ::testing::Test {
protected:
    DemoRecordingTest() : screen(320, 180) {}

    Engine::World& world() { return services.run.world().world(); }
    void GiveScreen() { Engine::ScreenRecorder::Install(world()); }
    /// Frames of 1/30 s for `seconds` of real time, each drawn and offered to the recorder.
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            SDL_SetRenderDrawColor(screen.renderer, static_cast<Uint8>(i * 3), 120, 60, 255);
            SDL_RenderClear(screen.renderer);
            services.run.world().Step(1, 1.0 / 30);
            Engine::ScreenRecorder::AfterDraw(world(), screen.renderer, {0, 0, 320, 180});
        }
    }
    std::string Share() { return ::Share(sdk()); }
    VantaSdk* sdk() { return services.sdk; }

    Testing::ServicesRun services;
    Offscreen screen;
};

} // namespace

TEST(DemoRecordingPathsTest, TheFacadesRecordStopAndSharePaths) {
    struct Case {
        const char* name;
        bool screen;
        double seconds;    // recorded before the stop
        bool clear;        // ClearRecord between stop and share
        bool canRecord;    // CanRecord
        bool started;      // StartRecord's answer
        bool canShare;     // CanShareRecord after the stop
        const char* share; // how sharing ends
        bool kept;         // a shared clip is in the folder afterwards
    };
    const Case cases[] = {
        {"headless: nothing to record", false, 3, false, false, false, false, "fail:no support", false},
        {"a clip is shared", true, 3, false, true, true, true, "success", true},
        {"a cleared clip cannot be shared", true, 3, true, true, true, false, "fail:no clip", false},
        {"a stop right after the start has no frame to share", true, 0, false, true, true, false, "fail:no clip",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::ServicesRun run;
        Offscreen frames(320, 180);
        if (c.screen) Engine::ScreenRecorder::Install(run.run.world().world());
        EXPECT_EQ(run.sdk->CanRecord(), c.canRecord);
        EXPECT_EQ(run.sdk->StartRecord(), c.started);
        for (int i = 0; i < static_cast<int>(c.seconds * 30); ++i) {
            run.run.world().Step(1, 1.0 / 30);
            Engine::ScreenRecorder::AfterDraw(run.run.world().world(), frames.renderer, {0, 0, 320, 180});
        }
        EXPECT_EQ(run.sdk->StopRecord(), c.started && c.seconds > 0);
        if (c.started) {
            EXPECT_NEAR(run.sdk->GetRecordDuration(), c.seconds, 0.05);
        }
        if (c.clear) {
            run.sdk->ClearRecord();
            EXPECT_EQ(run.sdk->GetRecordDuration(), 0.0f);
        }
        EXPECT_EQ(run.sdk->CanShareRecord(), c.canShare);
        EXPECT_EQ(Share(run.sdk), c.share);
        EXPECT_FALSE(run.sdk->CanShareRecord()) << "a clip is shared once";
        run.sdk->ClearRecord(); // what the panels do after sharing: it must not touch the kept clip
        const std::vector<std::string> clips = Clips();
        ASSERT_EQ(clips.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(clips[0].rfind(DemoRecording::kSharedPrefix, 0), 0u) << clips[0];
            std::optional<Testing::ClipInfo> info = Testing::ProbeClip(DemoRecording::Folder() / clips[0]);
            ASSERT_TRUE(info);
            EXPECT_NEAR(info->seconds, c.seconds, 0.05);
        }
    }
}

TEST_F(DemoRecordingTest, SharingTellsThePresenterWhereTheClipWasKeptUnderANameOfItsOwn) {
    GiveScreen();
    std::vector<std::filesystem::path> told;
    Vanta::DemoAdPresenter::Handlers handlers;
    handlers.recordSaved = [&](const std::filesystem::path& clip) { told.push_back(clip); };
    Vanta::DemoAdPresenter::Install(world(), std::move(handlers));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(sdk()->StartRecord());
        EXPECT_FALSE(sdk()->StartRecord()) << "one recording at a time";
        Play(2);
        ASSERT_TRUE(sdk()->StopRecord());
        EXPECT_FALSE(sdk()->StopRecord());
        ASSERT_EQ(Share(), "success");
    }
    ASSERT_EQ(told.size(), 2u);
    // Two clips in the same second of the clock still get two files.
    EXPECT_NE(told[0], told[1]);
    EXPECT_EQ(told[0].parent_path(), DemoRecording::Folder());
    EXPECT_EQ(Clips().size(), 2u);
    for (const auto& clip : told) EXPECT_TRUE(std::filesystem::exists(clip)) << clip;
}

TEST_F(DemoRecordingTest, ANewRecordingDropsTheClipThatWasNotShared) {
    GiveScreen();
    ASSERT_TRUE(sdk()->StartRecord());
    Play(1);
    ASSERT_TRUE(sdk()->StopRecord());
    const std::filesystem::path waiting = DemoRecording::Folder() / (std::string(DemoRecording::kClipStem) + ".mp4");
    EXPECT_TRUE(std::filesystem::exists(waiting));
    ASSERT_TRUE(sdk()->StartRecord());
    EXPECT_FALSE(sdk()->CanShareRecord());
    Play(3);
    ASSERT_TRUE(sdk()->StopRecord());
    EXPECT_NEAR(sdk()->GetRecordDuration(), 3.0, 0.05);
    std::optional<Testing::ClipInfo> info = Testing::ProbeClip(waiting);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->seconds, 3.0, 0.05);
    sdk()->ClearRecord();
    EXPECT_FALSE(std::filesystem::exists(waiting));
}

TEST_F(DemoRecordingTest, ARecordingThatCannotStartIsOneErrorAndNothingToShare) {
    GiveScreen();
    // A file where the recordings folder belongs.
    std::filesystem::create_directories(DemoRecording::Folder().parent_path());
    std::ofstream(DemoRecording::Folder()) << "in the way";
    Engine::LogCapture log;
    EXPECT_FALSE(sdk()->StartRecord());
    Play(1);
    EXPECT_FALSE(sdk()->StopRecord());
    EXPECT_FALSE(sdk()->CanShareRecord());
    EXPECT_EQ(Share(), "fail:no clip");
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Screen recording cannot start"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 1);
}
