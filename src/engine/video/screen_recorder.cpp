/*
 * Records the drawn view into a video clip, picking frames by the time elapsed since Start rather
 * than by the number of draws. AfterDraw has to run after each draw: it remembers the view size
 * for the next Start and, while recording, reads the pixels into a frame borrowed from m_Recorder.
 * Failures are logged and the game continues.
 */
#include "engine/video/screen_recorder.h"

#include "engine/core/log.h"
#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ScreenRecorder& ScreenRecorder::Install(World& world) { return world.GetOrAddSubsystem<ScreenRecorder>(world); }

ScreenRecorder* ScreenRecorder::Find(World& world) { return world.GetSubsystem<ScreenRecorder>(); }

void ScreenRecorder::AfterDraw(World& world, SDL_Renderer* renderer, const SDL_Rect& view) {
    if (ScreenRecorder* recorder = Find(world)) recorder->AfterDraw(renderer, view);
}

bool ScreenRecorder::Start(const std::filesystem::path& file) {
    VideoEncoderSettings settings;
    settings.file = file;
    settings.fps = kFps;
    // The size comes from the last AfterDraw; the reference size stands in until a view has been
    // seen.
    const int viewWidth = m_ViewWidth > 0 ? m_ViewWidth : kReferenceWidth;
    const int viewHeight = m_ViewHeight > 0 ? m_ViewHeight : kReferenceHeight;
    // Only ever shrinks, with one factor for both sides so that the proportions hold.
    const double scale = std::min(1.0, static_cast<double>(kMaxClipHeight) / viewHeight);
    settings.width = static_cast<int>(std::lround(viewWidth * scale));
    settings.height = static_cast<int>(std::lround(viewHeight * scale));
    std::string error;
    if (!m_Recorder.Start(settings, error)) {
        Log::Error("Screen recording cannot start: " + error + "; the game goes on without it");
        return false;
    }
    m_StartedAt = Now();
    m_Seconds = 0;
    m_LastIndex = -1;
    m_FailureLogged = false;
    return true;
}

std::optional<VideoRecording> ScreenRecorder::Stop() {
    if (!recording()) return std::nullopt;
    // Taken before the recorder stops, because seconds() returns this stored value once recording
    // has ended.
    m_Seconds = Now() - m_StartedAt;
    std::optional<VideoRecording> clip = m_Recorder.Stop(std::llround(m_Seconds * kFps));
    if (clip && !clip->error.empty() && !m_FailureLogged)
        Log::Error("Screen recording failed: " + clip->error + "; the game goes on without it");
    return clip;
}

double ScreenRecorder::seconds() const { return recording() ? Now() - m_StartedAt : m_Seconds; }

void ScreenRecorder::AfterDraw(SDL_Renderer* renderer, const SDL_Rect& view) {
    m_ViewWidth = view.w;
    m_ViewHeight = view.h;
    if (!recording()) return;
    if (std::optional<std::string> failure = m_Recorder.TakeFailure()) {
        // Said once here; Stop does not say it again.
        Log::Error("Screen recording failed: " + *failure + "; the game goes on without it");
        m_FailureLogged = true;
    }
    // At 30 frames per second, 0.05 s falls in slot 1 and so does 0.06 s, which is skipped; a next
    // draw at 0.11 s takes slot 3 and leaves 2 unfilled.
    const auto index = static_cast<int64_t>(std::floor((Now() - m_StartedAt) * kFps));
    if (index <= m_LastIndex || view.w <= 0 || view.h <= 0) return;
    // Marked before the attempt, so a slot that fails is not tried again.
    m_LastIndex = index;
    std::unique_ptr<VideoFrame> frame = m_Recorder.FrameToFill(index);
    // Without a frame to fill, this picture is dropped.
    if (!frame) return;
    uint8_t* pixels = frame->Resize(view.w, view.h);
    if (SDL_RenderReadPixels(renderer, &view, SDL_PIXELFORMAT_RGBA32, pixels, frame->pitch) != 0) {
        if (!m_FailureLogged) Log::Error(std::string("Screen recording cannot read the frame: ") + SDL_GetError());
        m_FailureLogged = true;
        // A borrowed frame goes back either here or through Submit.
        m_Recorder.Discard(std::move(frame));
        return;
    }
    m_Recorder.Submit(std::move(frame));
}

} // namespace Engine
