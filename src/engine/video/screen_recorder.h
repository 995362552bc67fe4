#pragma once

#include "engine/scene/world.h"
#include "engine/video/video_recorder.h"

#include <SDL.h>

#include <filesystem>
#include <optional>

namespace Engine {

/// Records what the window shows into a clip: after each frame is drawn, while recording, the
/// game view is read back from the renderer at kFps and handed to a VideoRecorder, which encodes
/// it on its own thread. Only a run with a screen has one (the window app installs it); headless
/// runs have nothing to record.
///
/// Time is the world's real time, so a paused game records a still picture, and a game drawing
/// faster than kFps gives one frame per tick. A clip keeps the size it started with: a resized
/// window is scaled into it.
class ScreenRecorder final : public WorldSubsystem {
public:
    static constexpr int kFps = 30;
    /// Larger views are scaled down to this height (a 1080p window makes a 720p clip).
    static constexpr int kMaxClipHeight = 720;

    /// Marks the run as having a screen to record.
    static ScreenRecorder& Install(World& world);
    /// The world's recorder; nullptr when the run has no screen.
    static ScreenRecorder* Find(World& world);
    /// The frame loop's one call, right before the frame is presented: does nothing without a
    /// recorder or while not recording.
    static void AfterDraw(World& world, SDL_Renderer* renderer, const SDL_Rect& view);

    explicit ScreenRecorder(World& world) : m_World(world) {}

    /// Starts a clip at `file` (the encoder adds the extension). False, with one error line, when
    /// it cannot be made; the game goes on.
    bool Start(const std::filesystem::path& file);
    /// Finishes the clip. Nothing when not recording; a clip that failed on the way says why in
    /// its `error` (already logged).
    std::optional<VideoRecording> Stop();
    bool recording() const { return m_Recorder.recording(); }
    /// Real seconds since Start, and after Stop the length of the clip.
    double seconds() const;
    /// Frames the encoder was too busy to take during this recording.
    int64_t framesDropped() const { return m_Recorder.framesDropped(); }

    void AfterDraw(SDL_Renderer* renderer, const SDL_Rect& view);

private:
    double Now() const { return m_World.clock().realtimeSinceStartup; }

    World& m_World;
    VideoRecorder m_Recorder;
    /// The last view drawn: the size of the next clip.
    int m_ViewWidth = 0;
    int m_ViewHeight = 0;
    double m_StartedAt = 0;
    double m_Seconds = 0;
    int64_t m_LastIndex = -1;
    bool m_FailureLogged = false; // this recording's failure is said once
};

} // namespace Engine
