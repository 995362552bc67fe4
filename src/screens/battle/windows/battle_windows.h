#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// Registers the battle windows, the kill-feed entry and the start count-down panel under the
/// names their layouts give.
void RegisterBattleWindows(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
