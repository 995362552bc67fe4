/*
 * Finds the folder that holds the game's assets. ResolveAssetFolder takes the folder the user
 * chose or, when none was given, asks FindAssetFolder, which tries the candidates around the
 * program and keeps the first one IsAssetFolder accepts. Failure comes back as an empty result,
 * with a readable message from ResolveAssetFolder.
 */
#include "engine/asset/asset_folder.h"

#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

std::vector<fs::path> AssetFolderCandidates(const fs::path& programFolder) {
    // Where `cmake --install` puts the assets relative to the program; the build says so.
    const fs::path installed = fs::path(SCRAPFUR_INSTALLED_ASSETS);
    // lexically_normal folds any ".." segments by text alone, so a candidate that does not exist
    // still gives a tidy path for the error message.
    return {(programFolder / installed).lexically_normal(), programFolder / "assets"};
}

bool IsAssetFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "Config", error) && fs::is_directory(folder / "UI", error);
}

std::optional<fs::path> FindAssetFolder(const fs::path& programFolder) {
    // An empty program folder would make the second candidate a plain relative "assets", looked up
    // in the working folder.
    if (programFolder.empty()) return std::nullopt;
    for (const fs::path& candidate : AssetFolderCandidates(programFolder)) {
        // The build tree's link resolved, so paths beside the assets (docs/) are the sources'.
        std::error_code error;
        if (IsAssetFolder(candidate)) return fs::weakly_canonical(candidate, error);
    }
    return std::nullopt;
}

std::optional<fs::path> ResolveAssetFolder(const std::optional<fs::path>& chosen, const fs::path& programFolder,
                                           std::string& problem) {
    // A chosen folder that fails the test is an error; the search beside the program is not tried
    // in its place.
    if (chosen) {
        std::error_code error;
        if (IsAssetFolder(*chosen)) return fs::absolute(*chosen, error).lexically_normal();
        problem = "--assets-dir: " + chosen->string() + " holds no game assets (no Config and UI folders in it)";
        return std::nullopt;
    }
    if (auto found = FindAssetFolder(programFolder)) return found;
    std::string tried;
    for (const fs::path& candidate : AssetFolderCandidates(programFolder))
        tried += (tried.empty() ? "" : ", ") + candidate.string();
    problem = "Cannot find the game's assets (looked in " + tried + "); name their folder with --assets-dir DIR";
    return std::nullopt;
}

} // namespace Engine
