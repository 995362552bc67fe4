#include "screens/progression/progression_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/progression/rank_panels.h"
#include "screens/progression/tip_box_ui.h"
#include "screens/progression/tips_ui.h"

namespace Scrapfur {

void RegisterProgressionPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<TipsUI>("TipsUI");
    classes.Register<TipBoxUI>("TipBoxUI");
    RegisterRankPanels(classes);
}

} // namespace Scrapfur
