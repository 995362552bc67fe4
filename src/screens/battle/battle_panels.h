#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// Registers the battle panel, its controls and health-overlay windows and the two overlay kinds
/// under the names their layouts give.
void RegisterBattlePanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
