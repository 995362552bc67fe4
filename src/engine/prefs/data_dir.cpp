/*
 * Finds the folder for the saves in two steps: one function gathers the environment into a struct,
 * and the other picks a path from that struct without touching the system.
 */
#include "engine/prefs/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Engine {
namespace fs = std::filesystem;

DataDirEnvironment ReadDataDirEnvironment() {
    DataDirEnvironment env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) {
        env.xdgDataHome = xdg;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        env.home = home;
    } else {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        // A user without an entry gives a return of 0 and a null result, so both are checked. The
        // entry's strings live in buffer, so the home path must be copied before it goes.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
            env.home = found->pw_dir;
        }
    }
    return env;
}

fs::path ResolveDataDir(const fs::path& dataDirOverride, const DataDirEnvironment& env) {
    if (!dataDirOverride.empty()) {
        return dataDirOverride;
    }
    // Unset, empty and relative values all fail this test and fall through to the home folder.
    if (fs::path xdg(env.xdgDataHome); xdg.is_absolute()) {
        return xdg / "scrapfur";
    }
    if (!env.home.empty()) {
        return fs::path(env.home) / ".local" / "share" / "scrapfur";
    }
    return "scrapfur";
}

} // namespace Engine
