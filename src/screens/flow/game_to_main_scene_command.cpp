#include "screens/flow/game_to_main_scene_command.h"

#include "battle/match/game_manager.h"
#include "framework/core/korvo.h"
#include "screens/flow/home_ui.h"
#include "services/game/sdk_extension.h"
#include "services/run_services.h"

namespace Scrapfur {

void GameToMainSceneCommand::Excute(const std::vector<std::any>& /*args*/) {
    VantaFramework::Korvo::UI()->Open<HomeUI>([](HomeUI*) {
        // Every way out of a match counts as coming back from the summary.
        SdkExtension::ReportUIEvent("HomeUI", "SummarizeUI", -1);
        ReturnToHomeScene([] {
            // The controller went with its scene; nothing may reach it through the old handle.
            // Unreferenced assets have left the catalogue with their last reference.
            GameManager::Instance.Reset();
        });
    });
}

} // namespace Scrapfur
