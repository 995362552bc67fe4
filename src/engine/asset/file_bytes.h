#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The whole file; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);
/// Up to `count` bytes from `offset` (fewer at the end of the file); nullopt when it cannot be read.
std::optional<std::string> ReadFileRange(const std::filesystem::path& path, uint64_t offset, size_t count);

} // namespace Engine
