/*
 * Makes the end-of-match panels creatable by name: the class registry passed in receives each
 * class as a template argument together with the string it is looked up by.
 */
#include "screens/battle/results/results_panels.h"

#include "framework/ui/panel_classes.h"
#include "screens/battle/results/game_over_ui.h"
#include "screens/battle/results/obj_score.h"
#include "screens/battle/results/score_ui.h"
#include "screens/battle/results/summarize_ui.h"

namespace Scrapfur {

void RegisterResultsPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<GameOverUI>("GameOverUI");
    classes.Register<ScoreUI>("ScoreUI");
    classes.Register<ObjScore>("ObjScore");
    classes.Register<SummarizeUI>("SummarizeUI");
}

} // namespace Scrapfur
