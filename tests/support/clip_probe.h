#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Testing {

/// What ffprobe reads back from a recorded clip's video stream.
struct ClipInfo {
    std::string codec;
    int width = 0;
    int height = 0;
    /// The stream's frame rate, "30/1".
    std::string frameRate;
    int frames = 0;
    double seconds = 0;
};

/// Runs ffprobe on `clip` (it counts the frames by decoding them). Empty when ffprobe is missing
/// or cannot read the file.
std::optional<ClipInfo> ProbeClip(const std::filesystem::path& clip);

} // namespace Testing
