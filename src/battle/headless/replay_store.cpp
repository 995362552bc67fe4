/*
 * Moves replays between disk and memory, leaving the JSON itself to WriteReplay and ReadReplay,
 * and thins out a folder of them. Saving and loading report failure through `error`; a failed
 * removal is only logged.
 */
#include "battle/headless/replay_store.h"

#include "engine/asset/file_bytes.h"
#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"

#include <algorithm>
#include <vector>

namespace Scrapfur {

std::string ReplayFileName(GameModelType mode, std::uint64_t seed) {
    return std::string(NameOf(mode)) + "-" + std::to_string(seed) + ".json";
}

bool WriteReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error) {
    return Engine::WriteFileAtomically(file, WriteReplay(replay), error);
}

std::optional<Replay> LoadReplayFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // The error_code form turns a missing file into a message instead of an exception, and asking
    // first keeps an oversized file from being loaded.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read it (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > kLargestReplayBytes) {
        error = "larger than " + std::to_string(kLargestReplayBytes) + " bytes, not a replay";
        return std::nullopt;
    }
    std::optional<std::string> text = Engine::ReadFileBytes(file);
    if (!text) {
        error = "cannot read it";
        return std::nullopt;
    }
    return ReadReplay(*text, error);
}

void KeepNewestReplays(const std::filesystem::path& folder, std::size_t keep) {
    std::error_code ec;
    std::vector<std::filesystem::path> replays;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") replays.push_back(entry.path());
    }
    if (replays.size() <= keep) return;
    // Oldest first only where names sort by time; names from ReplayFileName would sort by mode and
    // seed.
    std::sort(replays.begin(), replays.end());
    // Adding `keep` on the left avoids an unsigned subtraction. With 23 files and 20 to keep,
    // indices 0, 1 and 2 go.
    for (std::size_t i = 0; i + keep < replays.size(); ++i) {
        if (!std::filesystem::remove(replays[i], ec))
            Engine::Log::Warning("Cannot remove the old replay " + replays[i].string() + ": " + ec.message());
    }
}

} // namespace Scrapfur
