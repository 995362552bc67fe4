/*
 * Ties the names of the shop panel and its two list entries to their classes, in the registry that
 * the caller passes in.
 */
#include "screens/progression/shop/shop_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/progression/shop/obj_shop_role.h"
#include "screens/progression/shop/obj_shop_weapon.h"
#include "screens/progression/shop/shop_ui.h"

namespace Scrapfur {

void RegisterShopPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<ShopUI>("ShopUI");
    classes.Register<ObjShopWeapon>("ObjShopWeapon");
    classes.Register<ObjShopRole>("ObjShopRole");
}

} // namespace Scrapfur
