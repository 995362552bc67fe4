#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// What the data folder depends on, read once from the process environment.
struct DataDirEnvironment {
    std::string xdgDataHome; // $XDG_DATA_HOME, may be empty
    std::string home;        // $HOME, or the passwd entry when unset
};

DataDirEnvironment ReadDataDirEnvironment();

/// The folder that holds the saves: `dataDirOverride` (--data-dir) when given, else
/// $XDG_DATA_HOME/scrapfur (only if absolute, as XDG asks), else ~/.local/share/scrapfur.
/// With no home at all, "scrapfur" under the working folder.
std::filesystem::path ResolveDataDir(const std::filesystem::path& dataDirOverride, const DataDirEnvironment& env);

} // namespace Engine
