/*
 * Ties each name used in the flow's layouts to the class that implements it. The strings are also
 * the keys by which panels open, hide and look each other up, as HomeUI does with "AthleticsUI",
 * so a name changed here must change in the layouts and those calls too.
 */
#include "screens/flow/flow_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/common/idle_bounce.h"
#include "screens/common/introduce_window.h"
#include "screens/flow/arrow_ani.h"
#include "screens/flow/athletics_ui.h"
#include "screens/flow/home_ui.h"
#include "screens/flow/leisure_ui.h"
#include "screens/flow/loading_ui.h"
#include "screens/flow/match_ui.h"
#include "screens/flow/obj_broadcast.h"

namespace Scrapfur {

void RegisterFlowPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<HomeUI>("HomeUI");
    classes.Register<LoadingUI>("LoadingUI");
    classes.Register<AthleticsUI>("AthleticsUI");
    classes.Register<LeisureUI>("LeisureUI");
    classes.Register<MatchUI>("MatchUI");
    classes.Register<ArrowAni>("ArrowAni");
    classes.Register<ObjBroadcast>("ObjBroadcast");
    classes.Register<IntroduceWindow>("IntroduceWindow");
    classes.Register<IdleBounce>("IdleBounce");
}

} // namespace Scrapfur
