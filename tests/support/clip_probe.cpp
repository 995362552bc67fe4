/*
 * Reads a clip's properties by running ffprobe through the shell, collecting its JSON output and
 * copying the first video stream into a ClipInfo.
 */
#include "support/clip_probe.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <memory>

namespace Testing {

namespace {

/// Single quotes for the shell; the test's own temp paths contain none, but a quote is still
/// closed and escaped rather than trusted.
std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    // A quote ends the quoted text, adds an escaped quote and opens a new one, so it's becomes
    // 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

std::optional<ClipInfo> ProbeClip(const std::filesystem::path& clip) {
    const std::string command = "ffprobe -v error -select_streams v:0 -count_frames "
                                "-show_entries stream=codec_name,width,height,r_frame_rate,nb_read_frames "
                                "-show_entries format=duration -of json " +
                                ShellQuoted(clip.string()) + " 2>/dev/null";
    // The pipe closes through pclose on each way out, which also waits for the child process.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string text;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) text.append(buffer.data(), n);
    // Parsing without exceptions gives a discarded value for bad text, including the empty output
    // left when ffprobe cannot be run.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.contains("streams") || json["streams"].empty()) return std::nullopt;
    const nlohmann::json& stream = json["streams"][0];
    ClipInfo info;
    info.codec = stream.value("codec_name", "");
    info.width = stream.value("width", 0);
    info.height = stream.value("height", 0);
    info.frameRate = stream.value("r_frame_rate", "");
    // The frame count and the duration are read as text and converted here, with "0" standing in
    // for an absent field.
    info.frames = std::stoi(stream.value("nb_read_frames", "0"));
    info.seconds = std::stod(json["format"].value("duration", "0"));
    return info;
}

} // namespace Testing
