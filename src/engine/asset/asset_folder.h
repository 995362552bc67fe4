#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The folder of the running program (from /proc/self/exe); empty when it cannot be told.
std::filesystem::path ProgramFolder();

/// Where a program in `programFolder` finds the game's assets, in the order they are tried:
/// an installed copy (`<prefix>/bin` → `<prefix>/share/scrapfur/assets`), then `assets` beside
/// the program (the build tree links it to the sources' folder next to each of its programs).
std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& programFolder);

/// A folder holds the game's assets when it has their tables (Config/) and panels (UI/).
bool IsAssetFolder(const std::filesystem::path& folder);

/// The first candidate that holds the assets, links resolved; none when no candidate does.
std::optional<std::filesystem::path> FindAssetFolder(const std::filesystem::path& programFolder);

/// The folder the run uses: `chosen` (the command line's) when given and it holds the assets,
/// else the one found beside the program. On failure `problem` says, in one line, what was
/// wrong and what to do.
std::optional<std::filesystem::path> ResolveAssetFolder(const std::optional<std::filesystem::path>& chosen,
                                                        const std::filesystem::path& programFolder,
                                                        std::string& problem);

} // namespace Engine
