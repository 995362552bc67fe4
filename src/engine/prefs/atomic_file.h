#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string content;
    std::string error; // set when Failed
};

ReadResult ReadWholeFile(const std::filesystem::path& file);

/// Replaces `file` with `content` so that a crash at any moment leaves either the old or the
/// new file: write `<file>.tmp-<pid>`, fsync it, rename it over `file`, fsync the folder.
/// Creates a missing folder. On failure the old file is untouched and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content, std::string& error);

/// Removes `<file>.tmp-<pid>` files left by processes that died mid-write (pid no longer alive).
void RemoveStaleTempFiles(const std::filesystem::path& file);

struct MoveAsideResult {
    bool moved = false;
    std::filesystem::path target; // where the file went, or where it should have gone
    std::string error;
};

/// Renames `file` to `<file>.corrupt-<utcMillis>` (with -2, -3... if taken), never overwriting.
MoveAsideResult MoveAside(const std::filesystem::path& file, std::int64_t utcMillis);

/// Writes `content` (what `file` held) to a new `<file>.corrupt-<utcMillis>` (-2, -3... if
/// taken) and syncs it, leaving `file` in place to be replaced atomically afterwards.
MoveAsideResult CopyAside(const std::filesystem::path& file, std::string_view content, std::int64_t utcMillis);

} // namespace Engine
