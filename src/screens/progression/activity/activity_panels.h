#pragma once

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// The seven-day sign-in (SevenSignInUI, Eft_SignIn) and the activities (ActivityUI,
/// AcitvityUI_Page).
void RegisterActivityPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
