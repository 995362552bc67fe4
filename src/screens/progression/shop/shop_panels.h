#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The shop and its two list items.
void RegisterShopPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
