#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

struct VideoEncoderSettings {
    /// The clip's path without its extension: Open adds the one of the codec it finds.
    std::filesystem::path file;
    /// Size of the clip in pixels; made even (4:2:0 video needs it). Frames of any other size
    /// are scaled to it.
    int width = 0;
    int height = 0;
    int fps = 30;
};

/// Encodes RGBA frames into a video file with FFmpeg's libraries: H.264 in MP4 when the build of
/// libavcodec has an H.264 encoder, else VP9 in WebM. Not thread-safe: one thread feeds it.
class VideoEncoder {
public:
    /// Nullptr with the reason in `error` when no encoder is available or the file cannot be
    /// made.
    static std::unique_ptr<VideoEncoder> Open(const VideoEncoderSettings& settings, std::string& error);
    /// Finishes the file when Finish was not called.
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    /// One frame of `width` × `height` RGBA pixels, rows `pitch` bytes apart, shown at
    /// `frameIndex` / fps seconds. Indices must grow; a skipped index leaves the previous
    /// picture on screen longer. False, with the reason in `error`, when encoding failed.
    bool Encode(const uint8_t* rgba, int width, int height, int pitch, int64_t frameIndex, std::string& error);
    /// Flushes the encoder and writes the file's index; the clip ends at `endIndex` / fps seconds
    /// (at least one frame after the last one given). False with the reason when that failed.
    bool Finish(int64_t endIndex, std::string& error);

    const std::filesystem::path& file() const;
    int width() const;
    int height() const;
    /// "h264" or "vp9".
    const char* codecName() const;

    struct State;

private:
    explicit VideoEncoder(std::unique_ptr<State> state);

    std::unique_ptr<State> m_State;
};

} // namespace Engine
