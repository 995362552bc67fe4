/*
 * Binds the three offer panel classes to the strings the class registry knows them by, so that
 * each can be looked up by its name.
 */
#include "screens/progression/offers/offer_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/progression/offers/gold_weapon_ui.h"
#include "screens/progression/offers/limited_role_ui.h"
#include "screens/progression/offers/recommend_role_ui.h"

namespace Scrapfur {

void RegisterOfferPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<GoldWeaponUI>("GoldWeaponUI");
    classes.Register<LimitedRoleUI>("LimitedRoleUI");
    classes.Register<RecommendRoleUI>("RecommendRoleUI");
}

} // namespace Scrapfur
