#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The lucky wheel (DrawUI).
void RegisterDrawPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
