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
/// what it credited. Returns the exit code.
int RunHeadlessMatches(const AppOptions& options, const std::function<void(Engine::AssetCatalog&)>& registerContent);

/// `--headless` alone: there is nothing to run without a window but matches; says so, exit code 2.
int RunHeadlessWithoutMatch();

} // namespace Scrapfur
