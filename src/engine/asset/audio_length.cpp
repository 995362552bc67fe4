/*
 * Works out how long a sound lasts from its headers, without decoding samples. ReadAudioLength
 * reads the start of the file and chooses by extension: WAV data goes to ParseWavLength, Ogg data
 * to ParseOggVorbisLength together with the end of the file. Both parsers work on bytes already in
 * memory. An Ogg stream that cannot be measured, or an extension with no parser here, gets a
 * default length marked as not measured.
 */
#include "engine/asset/audio_length.h"

#include "engine/asset/file_bytes.h"

#include <algorithm>
#include <system_error>

namespace Engine {
namespace {

// Chunks before the samples and Ogg pages are far smaller than this.
constexpr size_t kHeadBytes = 64 * 1024;
constexpr size_t kOggTailBytes = 70 * 1024; // the largest Ogg page is 65,307 bytes

// Builds the value from its last byte down, so bytes 44 AC give 0xAC44, or 44100. The cast to
// unsigned char stops high bytes from sign-extending. Bounds are the caller's to check.
uint64_t LittleEndian(std::string_view b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

} // namespace

std::optional<float> ParseWavLength(std::string_view head, uint64_t fileSize, std::string& error) {
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    uint64_t sampleRate = 0, blockAlign = 0, factFrames = 0;
    // -1 means no fmt chunk has been seen; it must come before the data chunk for a length to be
    // worked out.
    int format = -1;
    size_t at = 12;
    while (at + 8 <= head.size()) {
        std::string_view id = head.substr(at, 4);
        uint64_t size = LittleEndian(head, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size()) break;
            format = static_cast<int>(LittleEndian(head, body, 2));
            sampleRate = LittleEndian(head, body + 4, 4);
            blockAlign = LittleEndian(head, body + 12, 2);
        } else if (id == "fact" && size >= 4 && body + 4 <= head.size()) {
            factFrames = LittleEndian(head, body, 4);
        } else if (id == "data") {
            if (format < 0 || sampleRate == 0) {
                error = "no usable fmt chunk before the samples";
                return std::nullopt;
            }
            // A streamed or truncated file declares more than it holds; measure what is there.
            uint64_t bytes = std::min<uint64_t>(size, fileSize > body ? fileSize - body : 0);
            bool pcm = format == 1 || format == 3 || format == 0xFFFE;
            // A block holds one sample for each channel, so 176400 bytes at 4 per block and 44100
            // Hz are 44100 blocks, or 1 second.
            if (pcm && blockAlign > 0) return static_cast<float>(static_cast<double>(bytes / blockAlign) / sampleRate);
            if (factFrames > 0) return static_cast<float>(static_cast<double>(factFrames) / sampleRate);
            error = "compressed samples without a frame count";
            return std::nullopt;
        }
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    error = "no data chunk";
    return std::nullopt;
}

std::optional<float> ParseOggVorbisLength(std::string_view head, std::string_view tail) {
    // First page: capture pattern, version, flags, granule (8), serial (4), sequence, checksum,
    // segment count, segment table, then the identification packet.
    if (head.size() < 28 || head.substr(0, 4) != "OggS") return std::nullopt;
    uint64_t serial = LittleEndian(head, 14, 4);
    // The segment table has one byte per segment, so with one segment the packet starts at 28. Its
    // sample rate lies 12 bytes in, after the type, name, version and channel count.
    size_t packet = 27 + static_cast<unsigned char>(head[26]);
    if (packet + 16 > head.size() || head.substr(packet, 7) != "\x01vorbis") return std::nullopt;
    uint64_t rate = LittleEndian(head, packet + 12, 4);
    if (rate == 0) return std::nullopt;

    constexpr auto npos = std::string_view::npos;
    // Searches backwards because the last page's granule is the total sample count: 480000 at
    // 48000 Hz is 10 seconds. Packed data may contain "OggS" by chance and other streams may share
    // the file, hence the version and serial checks.
    for (size_t at = tail.rfind("OggS"); at != npos; at = at > 0 ? tail.rfind("OggS", at - 1) : npos) {
        if (at + 27 > tail.size() || tail[at + 4] != 0 || LittleEndian(tail, at + 14, 4) != serial) continue;
        uint64_t granule = LittleEndian(tail, at + 6, 8);
        if (granule == ~uint64_t{0}) continue; // a page on which no packet ends
        return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
    }
    return std::nullopt;
}

std::optional<AudioLength> ReadAudioLength(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    uint64_t fileSize = std::filesystem::file_size(path, ec);
    std::optional<std::string> head = ec ? std::nullopt : ReadFileRange(path, 0, kHeadBytes);
    if (!head) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::string extension = path.extension().string();
    if (extension == ".wav") {
        auto seconds = ParseWavLength(*head, fileSize, error);
        if (!seconds) return std::nullopt;
        return AudioLength{*seconds, true};
    }
    if (extension == ".ogg") {
        if (head->substr(0, 4) != "OggS") {
            error = "not an Ogg file";
            return std::nullopt;
        }
        // The tail is longer than the largest page, so the start of a final page falls inside it;
        // a shorter file is read from its beginning.
        uint64_t tailStart = fileSize > kOggTailBytes ? fileSize - kOggTailBytes : 0;
        std::optional<std::string> tail = ReadFileRange(path, tailStart, kOggTailBytes);
        if (tail) {
            if (auto seconds = ParseOggVorbisLength(*head, *tail)) return AudioLength{*seconds, true};
        }
    }
    return AudioLength{kUnknownAudioLength, false};
}

} // namespace Engine
