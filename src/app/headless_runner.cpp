/*
 * Plays matches without a window and prints each result as a JSON line on stdout, with messages on
 * stderr. Both ways of playing settle their options first, open the preference store inside a
 * DataFolder, then build a GameRun and let a MatchSession play the match and claim its results.
 * The folder is declared before any run: locals are destroyed in reverse order, so the store stays
 * open until the run is gone.
 */
#include "app/headless_runner.h"

#include "app/game_run.h"
#include "app/match_mode.h"

#include "battle/headless/match_session.h"
#include "battle/headless/replay_store.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace Scrapfur {

namespace {

/// The save folder: --data-dir, else a temp folder of this process, removed afterwards.
class DataFolder {
public:
    // A given folder is used as it is and is not removed at the end. The temporary one has the
    // process id in its name, so processes running side by side get different saves.
    explicit DataFolder(const std::optional<std::string>& given) {
        if (given) {
            m_Path = *given;
            return;
        }
        m_Path = std::filesystem::temp_directory_path() / ("scrapfur-headless-" + std::to_string(::getpid()));
        m_Temporary = true;
    }
    // The store closes before the folder goes, since its file lies in there. The error code
    // overload makes a failed removal fill a variable instead of throwing out of a destructor.
    ~DataFolder() {
        Engine::PreferenceStore::Current().Close();
        std::error_code ignored;
        if (m_Temporary) std::filesystem::remove_all(m_Path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    bool m_Temporary = false;
};

} // namespace

// Prints the message itself, so on an empty result the caller only has to pick its exit code.
std::optional<BotDifficulty> DifficultyOption(const AppOptions& options) {
    std::optional<BotDifficulty> difficulty = ParseBotDifficulty(options.difficulty);
    if (!difficulty)
        std::cerr << "--difficulty needs one of easy, normal, hard, not \"" << options.difficulty << "\"\n";
    return difficulty;
}

int RunHeadlessMatches(const AppOptions& options, const std::function<void(Engine::AssetCatalog&)>& registerContent) {
    // A missing option and an unknown mode name both end up empty here and share one message.
    std::optional<GameModelType> mode = options.match ? ParseMatchMode(*options.match) : std::nullopt;
    if (!mode) {
        std::cerr << "--match needs one of " << kMatchModeChoices << "\n";
        return 2;
    }
    std::optional<BotDifficulty> difficulty = DifficultyOption(options);
    if (!difficulty) return 2;
    // The report owns stdout; the log keeps to warnings and errors on stderr.
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    DataFolder folder(options.dataDir);
    Engine::PreferenceStore::Current().Open(folder.path() / Engine::PreferenceStore::kFileName);

    RunSettings runSettings;
    runSettings.registerContent = registerContent;
    runSettings.services.remoteConfig = options.remoteConfig;
    uint64_t firstSeed = options.seed.value_or(1);
    double simulated = 0;
    auto wallStart = std::chrono::steady_clock::now();
    // With zero matches the loop is skipped and just the summary line is printed.
    for (int i = 0; i < options.matches; ++i) {
        // A fresh run per match: a seed plays the same match whichever matches came before it.
        GameRun run(runSettings);
        MatchSettings settings;
        settings.mode = *mode;
        // Seed 7 with three matches plays 7, 8 and 9; without a seed option the count starts at 1.
        settings.seed = firstSeed + static_cast<uint64_t>(i);
        settings.difficulty = *difficulty;
        MatchSession session(run, settings);
        MatchReport report = session.Run();
        // The summary claimed the ordinary way: the saves grow match after match as in the window.
        report.rewards = session.PlayResults();
        simulated += session.Elapsed();
        // Kept in a variable because the replay stores exactly the line that was printed.
        const std::string line = report.ToJsonLine();
        std::cout << line << '\n' << std::flush;
        if (options.replayDir) {
            Replay replay = session.RecordedReplay();
            replay.reportLine = line;
            const std::filesystem::path file =
                std::filesystem::path(*options.replayDir) / ReplayFileName(settings.mode, settings.seed);
            std::string error;
            // A failed write is logged and the loop goes on, so it does not change the exit code.
            if (!WriteReplayFile(file, replay, error))
                Engine::Log::Error("Replay not written to " + file.string() + ": " + error);
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::ordered_json summary;
    summary["summary"]["matches"] = options.matches;
    // Rounded to one decimal: 600 simulated seconds in 7 real ones give 85.714, times ten and
    // rounded 857, so 85.7 is printed. The check keeps a zero duration out of the division.
    summary["summary"]["simSecondsPerWallSecond"] = wall > 0 ? std::round(simulated / wall * 10.0) / 10.0 : 0.0;
    std::cout << summary.dump() << '\n';
    return 0;
}

int RunHeadlessReplay(const AppOptions& options, const std::function<void(Engine::AssetCatalog&)>& registerContent) {
    std::string error;
    // The option is dereferenced untested, so call this only when a replay file was given.
    std::optional<Replay> replay = LoadReplayFile(*options.replay, error);
    if (!replay) {
        std::cerr << "Replay " << *options.replay << " refused: " << error << "\n";
        return 2;
    }
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    // Always a folder of its own: playing a match again credits nothing to the player's save.
    DataFolder folder(std::nullopt);
    Engine::PreferenceStore::Current().Open(folder.path() / Engine::PreferenceStore::kFileName);
    RunSettings runSettings;
    runSettings.registerContent = registerContent;
    runSettings.services.remoteConfig = options.remoteConfig;
    GameRun run(runSettings);
    MatchSettings settings;
    // The recording supplies all of these, so the mode, seed and difficulty options have no effect
    // on a replay.
    settings.mode = replay->mode;
    settings.seed = replay->seed;
    settings.difficulty = replay->difficulty;
    settings.participants = replay->roster;
    settings.replayInputs = replay->inputs;
    settings.replayRandom = replay->random;
    MatchSession session(run, settings);
    MatchReport report = session.Run();
    report.rewards = session.PlayResults();
    std::cout << report.ToJsonLine() << '\n' << std::flush;
    // The session records while it replays, which gives a new end text to hold against the stored
    // one. The JSON line is already out by now, so a mismatch still leaves the report to compare.
    const std::string end = session.RecordedReplay().end;
    if (end != replay->end) {
        Engine::Log::Error("Replay " + *options.replay + " ended differently: \"" + end + "\", recorded \"" +
                           replay->end + "\"");
        return 1;
    }
    return 0;
}

int RunHeadlessWithoutMatch() {
    std::cerr << "--headless plays matches only: add --match MODE (" << kMatchModeChoices << ")\n";
    return 2;
}

} // namespace Scrapfur
