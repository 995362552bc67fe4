#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The hidden fighters: the offer HiddenRoleUI and the easter eggs placed in other layouts,
/// ObjGem and PangXie.
void RegisterHiddenPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
