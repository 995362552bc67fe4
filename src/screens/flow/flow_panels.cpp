#include "screens/flow/flow_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/flow/home_ui.h"
#include "screens/flow/loading_ui.h"

namespace Scrapfur {

void RegisterFlowPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<HomeUI>("HomeUI");
    classes.Register<LoadingUI>("LoadingUI");
}

} // namespace Scrapfur
