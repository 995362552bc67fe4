#include "app/headless_runner.h"

#include "app/game_run.h"
#include "app/match_mode.h"

#include "battle/headless/match_session.h"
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
    explicit DataFolder(const std::optional<std::string>& given) {
        if (given) {
            m_Path = *given;
            return;
        }
        m_Path = std::filesystem::temp_directory_path() / ("scrapfur-headless-" + std::to_string(::getpid()));
        m_Temporary = true;
    }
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

int RunHeadlessMatches(const AppOptions& options, const std::function<void(Engine::AssetCatalog&)>& registerContent) {
    std::optional<GameModelType> mode = options.match ? ParseMatchMode(*options.match) : std::nullopt;
    if (!mode) {
        std::cerr << "--match needs one of " << kMatchModeChoices << "\n";
        return 2;
    }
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
    for (int i = 0; i < options.matches; ++i) {
        // A fresh run per match: a seed plays the same match whichever matches came before it.
        GameRun run(runSettings);
        MatchSettings settings;
        settings.mode = *mode;
        settings.seed = firstSeed + static_cast<uint64_t>(i);
        MatchSession session(run, settings);
        MatchReport report = session.Run();
        // The summary claimed the ordinary way: the saves grow match after match as in the window.
        report.rewards = session.PlayResults();
        simulated += session.Elapsed();
        std::cout << report.ToJsonLine() << '\n' << std::flush;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::ordered_json summary;
    summary["summary"]["matches"] = options.matches;
    summary["summary"]["simSecondsPerWallSecond"] = wall > 0 ? std::round(simulated / wall * 10.0) / 10.0 : 0.0;
    std::cout << summary.dump() << '\n';
    return 0;
}

int RunHeadlessWithoutMatch() {
    std::cerr << "--headless plays matches only: add --match MODE (" << kMatchModeChoices << ")\n";
    return 2;
}

} // namespace Scrapfur
