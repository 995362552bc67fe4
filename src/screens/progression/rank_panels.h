#pragma once

namespace VantaFramework {
class PanelClasses;
} // namespace VantaFramework

namespace Scrapfur {

/// The talent tree and the military rank ladder.
void RegisterRankPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
