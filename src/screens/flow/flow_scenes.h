#pragma once

#include "content/content.h"
#include "services/run_services.h"

#include <functional>

namespace Engine {
class AssetCatalog;
}

namespace Scrapfur {

/// The scenes around the matches as the game has them. "Launch": the UI manager's object with its
/// layers, the flow hooks, the loading screen and Lunch, which starts the run's services with
/// `services` after the platform login. "Home": the home screen's backdrop (its panels live on
/// the UI manager's layers).
Content::FlowScenes GameFlowScenes(ServiceSettings services);

/// The run's content registration for the whole game: everything of Content::RegisterAllWith
/// with the scenes above.
std::function<void(Engine::AssetCatalog&)> GameContent(ServiceSettings services);

} // namespace Scrapfur
