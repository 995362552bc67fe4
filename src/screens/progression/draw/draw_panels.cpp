/*
 * Makes the lucky wheel's panel class available to the registry under its own name.
 */
#include "screens/progression/draw/draw_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/progression/draw/draw_ui.h"

namespace Scrapfur {

void RegisterDrawPanels(VantaFramework::PanelClasses& classes) { classes.Register<DrawUI>("DrawUI"); }

} // namespace Scrapfur
