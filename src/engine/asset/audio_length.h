#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Used for sounds whose length cannot be read from their headers (MP3, Ogg Opus): decoding them
/// needs an open audio device, which headless runs do not have. Seconds.
inline constexpr float kUnknownAudioLength = 1.0f;

/// Exact length in seconds of a WAV file from its header chunks. `head` is the start of the file
/// (the chunks before the samples), `fileSize` its full size, so a truncated file measures what
/// it holds. nullopt with `error` set when it is not a WAV file the engine understands.
std::optional<float> ParseWavLength(std::string_view head, uint64_t fileSize, std::string& error);
/// Exact length in seconds of an Ogg Vorbis stream: the last page's granule position over the
/// sample rate of the identification header. `tail` is the end of the file (at least one page).
/// nullopt when `head` does not start an Ogg Vorbis stream or `tail` has no finished page.
std::optional<float> ParseOggVorbisLength(std::string_view head, std::string_view tail);

struct AudioLength {
    float seconds = 0;
    bool measured = false; // false: kUnknownAudioLength stands in
};
/// Reads the file's headers. WAV (".wav") and Ogg Vorbis (".ogg") are measured exactly; other
/// formats, and Ogg streams that are not Vorbis, get kUnknownAudioLength. nullopt with `error`
/// set when the file cannot be read or a WAV file is corrupt.
std::optional<AudioLength> ReadAudioLength(const std::filesystem::path& path, std::string& error);

} // namespace Engine
