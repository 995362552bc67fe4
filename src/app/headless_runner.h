#pragma once

#include "app/options.h"

#include <functional>

namespace Engine {
class AssetCatalog;
}

namespace Scrapfur {

/// `scrapfur --headless --match MODE [--seed N] [--matches K] [--report json]`: plays K matches
/// of MODE with seeds N, N+1, ... (each in a fresh run, the player on the autopilot) at full
/// speed and prints one JSON line per match, then a summary line. Each match ends by claiming its
/// summary the ordinary way into the save folder (--data-dir, else a temp one); the line ends with
/// what it credited. --difficulty sets the bots (a wrong name: exit code 2); --replay-dir DIR
/// writes each match's replay there as "<Mode>-<seed>.json". Returns the exit code.
int RunHeadlessMatches(const AppOptions& options, const std::function<void(Engine::AssetCatalog&)>& registerContent);

/// `--headless --replay FILE`: plays the recorded match again in a fresh run and prints its JSON
/// line, the one the runner printed when it recorded it. A refused file is one message and exit
/// code 2; a replay that ends differently from its recording is an error line and exit code 1.
int RunHeadlessReplay(const AppOptions& options, const std::function<void(Engine::AssetCatalog&)>& registerContent);

/// `--headless` alone: there is nothing to run without a window but matches; says so, exit code 2.
int RunHeadlessWithoutMatch();

} // namespace Scrapfur
