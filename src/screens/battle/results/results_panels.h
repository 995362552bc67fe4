#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The end-of-match panels and the scoreboard row, under their class names.
void RegisterResultsPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
