/*
 * Puts the panels and smaller layout parts of the progression screens into the class registry,
 * each under a string equal to its class name. A class renamed here needs its string checked as
 * well, since the compiler does not tie the two together.
 */
#include "screens/progression/progression_panels.h"

#include "battle/presentation/role_spine_loader.h"
#include "framework/ui/panel_classes.h"
#include "screens/common/layout_components.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/control_setting_ui.h"
#include "screens/progression/obj_player_info.h"
#include "screens/progression/rank_panels.h"
#include "screens/progression/setting_ui.h"
#include "screens/progression/tip_box_ui.h"
#include "screens/progression/tips_ui.h"

namespace Scrapfur {

void RegisterProgressionPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<TipsUI>("TipsUI");
    classes.Register<TipBoxUI>("TipBoxUI");
    // Passes the same registry on, so one call to this function also covers IntensifyUI and
    // RankUI.
    RegisterRankPanels(classes);
    classes.Register<CoinAndDiamondUI>("CoinAndDiamondUI");
    classes.Register<SettingUI>("SettingUI");
    classes.Register<ControlSettingUI>("ControlSettingUI");
    classes.Register<ObjPlayerInfo>("ObjPlayerInfo");
    classes.Register<Adaption>("Adaption");
    classes.Register<HaloRoate>("HaloRoate");
    classes.Register<ObjStage>("ObjStage");
    // The fixed fighter portrait any panel may place (the wallet's mascot).
    classes.Register<RoleSpineLoader>("RoleSpineLoader");
}

} // namespace Scrapfur
