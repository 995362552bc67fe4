/*
 * Ties the three panel names to their classes, so that layouts and the UI manager can create them
 * from these strings alone.
 */
#include "screens/progression/hidden/hidden_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/progression/hidden/hidden_role_ui.h"
#include "screens/progression/hidden/obj_gem.h"
#include "screens/progression/hidden/pang_xie.h"

namespace Scrapfur {

void RegisterHiddenPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<HiddenRoleUI>("HiddenRoleUI");
    classes.Register<ObjGem>("ObjGem");
    classes.Register<PangXie>("PangXie");
}

} // namespace Scrapfur
