#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The panel and part classes of the progression screens, under their class names.
void RegisterProgressionPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
