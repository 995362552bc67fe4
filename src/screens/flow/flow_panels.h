#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The classes the flow's layouts name: the loading screen, the home panel with its news strip, the
/// mode menus with their parts, and matchmaking with its arrow pulses.
void RegisterFlowPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
