/*
 * Adds the two rank panel classes to the registry; RegisterProgressionPanels calls it as part of
 * its own list.
 */
#include "screens/progression/rank_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/progression/intensify_ui.h"
#include "screens/progression/rank_ui.h"

namespace Scrapfur {

void RegisterRankPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<IntensifyUI>("IntensifyUI");
    classes.Register<RankUI>("RankUI");
}

} // namespace Scrapfur
