#pragma once

#include "app/options.h"

#include <functional>

namespace Engine {
class AssetCatalog;
}

namespace Scrapfur {

/// The windowed game: `scrapfur --quick-match MODE [--seed N]` opens the window straight into a
/// match of MODE with bots, the player on the keyboard, mouse or a game controller. Without
/// --quick-match (plain `scrapfur`) it starts a Team quick match until the home screens exist.
/// `--screenshot FILE --frames N` saves the N-th frame and exits. Returns the exit code.
int RunWindowApp(const AppOptions& options, const std::function<void(Engine::AssetCatalog&)>& registerContent);

} // namespace Scrapfur
