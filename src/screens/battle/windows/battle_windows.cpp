/*
 * Makes the battle windows, the kill-feed entry and the start count-down creatable by name. Each
 * call pairs a class, given as the template argument, with the string the registry looks it up by,
 * so a renamed class can keep its string and existing layouts still find it.
 */
#include "screens/battle/windows/battle_windows.h"

#include "framework/ui/panel_classes.h"
#include "screens/battle/windows/count_down_ui.h"
#include "screens/battle/windows/count_down_window.h"
#include "screens/battle/windows/obj_kill_tips.h"
#include "screens/battle/windows/return_window.h"
#include "screens/battle/windows/score_window.h"
#include "screens/battle/windows/tips_window.h"
#include "screens/battle/windows/zombie_mode_window.h"

namespace Scrapfur {

void RegisterBattleWindows(VantaFramework::PanelClasses& classes) {
    classes.Register<ScoreWindow>("ScoreWindow");
    classes.Register<TipsWindow>("TipsWindow");
    classes.Register<ObjKillTips>("ObjKillTips");
    classes.Register<CountDownWindow>("CountDownWindow");
    classes.Register<ZombieModeWindow>("ZombieModeWindow");
    classes.Register<ReturnWindow>("ReturnWindow");
    classes.Register<CountDownUI>("CountDownUI");
}

} // namespace Scrapfur
