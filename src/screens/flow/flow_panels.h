#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The classes the flow's layouts name: the home panel and the loading screen.
void RegisterFlowPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
