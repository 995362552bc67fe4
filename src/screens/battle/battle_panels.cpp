/*
 * Ties each battle component class to the string its layouts use. The compiler can't check these
 * strings, so renaming one in a layout means changing it here as well.
 */
#include "screens/battle/battle_panels.h"
#include "screens/battle/aim_crosshair.h"

#include "framework/ui/panel_classes.h"
#include "screens/battle/hp_item.h"
#include "screens/battle/hp_item_window.h"
#include "screens/battle/operator_window.h"
#include "screens/battle/play_ui.h"

namespace Scrapfur {

void RegisterBattlePanels(VantaFramework::PanelClasses& classes) {
    classes.Register<PlayUI>("PlayUI");
    classes.Register<AimCrosshair>("AimCrosshair");
    classes.Register<OperatorWindow>("OperatorWindow");
    classes.Register<HpItemWindow>("HpItemWindow");
    classes.Register<HpItem_Role>("HpItem_Role");
    classes.Register<HpItem_Zombie>("HpItem_Zombie");
}

} // namespace Scrapfur
