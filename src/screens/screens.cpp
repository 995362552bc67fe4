/*
 * Gathers the panel registrations of the separate screen areas into one call, so start-up code
 * needs no knowledge of the individual areas. A new area needs its include and its call here.
 */
#include "screens/screens.h"

#include "framework/ui/panel_classes.h"
#include "screens/battle/battle_panels.h"
#include "screens/battle/results/results_panels.h"
#include "screens/battle/windows/battle_windows.h"
#include "screens/flow/flow_panels.h"
#include "screens/platform/demo_ad_panels.h"
#include "screens/progression/activity/activity_panels.h"
#include "screens/progression/draw/draw_panels.h"
#include "screens/progression/hidden/hidden_panels.h"
#include "screens/progression/offers/offer_panels.h"
#include "screens/progression/progression_panels.h"
#include "screens/progression/shop/shop_panels.h"

namespace Scrapfur {

void RegisterScreens(Engine::World& world) {
    // Every call below fills this one registry, which is looked up from the given world, so
    // registering for one world doesn't stand in for another.
    VantaFramework::PanelClasses& classes = VantaFramework::PanelClasses::Of(world);
    RegisterBattlePanels(classes);
    RegisterBattleWindows(classes);
    RegisterFlowPanels(classes);
    RegisterProgressionPanels(classes);
    RegisterDrawPanels(classes);
    RegisterActivityPanels(classes);
    RegisterPlatformPanels(classes);
    RegisterResultsPanels(classes);
    RegisterShopPanels(classes);
    RegisterOfferPanels(classes);
    RegisterHiddenPanels(classes);
}

} // namespace Scrapfur
