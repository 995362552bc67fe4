#pragma once

#include "battle/headless/replay_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Scrapfur {

/// Replays in the window's data folder: the newest this many are kept.
inline constexpr std::size_t kKeptReplays = 20;
/// Larger files are refused unread: a full 15-minute match of inputs is a few hundred KiB.
inline constexpr std::uintmax_t kLargestReplayBytes = 64ull << 20;

/// "<Mode>-<seed>.json": the headless runner's name for a match's replay.
std::string ReplayFileName(GameModelType mode, std::uint64_t seed);

/// Writes the replay atomically (creating the folder); false with `error` set when it cannot.
bool WriteReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error);

/// The replay in `file`, or nullopt with `error` saying why not (unreadable, too large, or what
/// ReadReplay refuses).
std::optional<Replay> LoadReplayFile(const std::filesystem::path& file, std::string& error);

/// Removes the oldest "*.json" files of `folder` (by name: the window names them by time) until
/// `keep` are left; nothing else in the folder is touched.
void KeepNewestReplays(const std::filesystem::path& folder, std::size_t keep);

} // namespace Scrapfur
