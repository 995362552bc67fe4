#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The video offers: GoldWeaponUI, LimitedRoleUI, RecommendRoleUI.
void RegisterOfferPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
