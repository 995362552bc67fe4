/*
 * Reads a file in binary mode into a string, either whole or as one range, and gives nullopt when
 * the stream cannot be opened or goes bad.
 */
#include "engine/asset/file_bytes.h"

#include <fstream>
#include <iterator>

namespace Engine {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFileRange(const std::filesystem::path& path, uint64_t offset, size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) return std::nullopt;
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    if (in.bad()) return std::nullopt;
    // Reaching the end early sets failbit but not badbit, so a short read is kept and cut to the
    // bytes that arrived.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

} // namespace Engine
