#pragma once

#include "engine/video/video_encoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// One picture on its way to the encoder: RGBA rows, `pitch` bytes apart.
struct VideoFrame {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int64_t index = 0;

    /// Sizes the buffer for `w` × `h`; keeps its memory when it is large enough already.
    uint8_t* Resize(int w, int h);
};

/// What a finished recording left.
struct VideoRecording {
    std::filesystem::path file;
    int64_t framesWritten = 0;
    int64_t framesDropped = 0;
    /// Empty when the clip is complete; otherwise why it is not (the file may be unusable).
    std::string error;
};

/// Encodes frames on a worker thread so that the game's thread only copies pixels. The frames in
/// flight are bounded (kFramesInFlight buffers, reused): when the encoder falls behind, the game
/// gets no buffer and the frame is dropped and counted, so recording never holds the game up.
/// Start, FrameToFill, Submit and Stop belong to one thread (the game's).
class VideoRecorder {
public:
    static constexpr size_t kFramesInFlight = 4;

    VideoRecorder() = default;
    /// Stops a recording still running.
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    /// Opens the encoder on this thread, so a clip that cannot be made is known at once: false
    /// with the reason in `error`.
    bool Start(const VideoEncoderSettings& settings, std::string& error);
    bool recording() const { return m_Worker.joinable(); }

    /// A buffer for frame `index`, or nullptr (counted as dropped) while every buffer is still
    /// with the encoder or the encoder has failed.
    std::unique_ptr<VideoFrame> FrameToFill(int64_t index);
    /// Hands a filled buffer to the encoder.
    void Submit(std::unique_ptr<VideoFrame> frame);
    /// Gives back a buffer that could not be filled; the frame counts as dropped.
    void Discard(std::unique_ptr<VideoFrame> frame);
    /// The encoder's failure, once: the recording goes on dropping frames until it is stopped.
    std::optional<std::string> TakeFailure();

    /// Encodes what is queued, finishes the file and joins the worker. The clip lasts until frame
    /// `endIndex` (default: one frame after the last submitted), so frames dropped at the end
    /// still count. Nothing when not recording.
    std::optional<VideoRecording> Stop(int64_t endIndex = -1);

    int64_t framesDropped() const { return m_Dropped; }

private:
    void Work();

    std::unique_ptr<VideoEncoder> m_Encoder;
    std::thread m_Worker;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::unique_ptr<VideoFrame>> m_Queue; // filled, waiting for the encoder
    std::vector<std::unique_ptr<VideoFrame>> m_Free; // encoded, ready for reuse
    size_t m_Made = 0;                               // buffers that exist, at most kFramesInFlight
    bool m_Closing = false;
    std::string m_Error; // the worker's first failure
    bool m_ErrorTaken = false;
    int64_t m_Written = 0; // worker's count, read under the lock
    int64_t m_Dropped = 0; // game thread only
};

} // namespace Engine
