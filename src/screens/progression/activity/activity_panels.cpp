/*
 * Gives the panel registry four classes, each under a string equal to its C++ class name: two
 * whole panels and two smaller components that work inside them.
 */
#include "screens/progression/activity/activity_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/progression/activity/acitvity_ui_page.h"
#include "screens/progression/activity/activity_ui.h"
#include "screens/progression/activity/seven_sign_in_ui.h"

namespace Scrapfur {

void RegisterActivityPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<SevenSignInUI>("SevenSignInUI");
    classes.Register<Eft_SignIn>("Eft_SignIn");
    classes.Register<ActivityUI>("ActivityUI");
    classes.Register<AcitvityUI_Page>("AcitvityUI_Page");
}

} // namespace Scrapfur
