/*
 * Leads from a mode menu to matchmaking, directly or through the recommended-fighter offer; each
 * route ends in OpenMatch with the same count and report names.
 */
#include "screens/flow/mode_entry.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"
#include "framework/ui/panel_classes.h"
#include "screens/common/panel_seams.h"
#include "screens/flow/match_ui.h"
#include "services/game/sdk_extension.h"

namespace Scrapfur::ModeEntry {

namespace {

// The names are taken and captured by value because the panel's callback may run after the menu
// that supplied them has closed.
void OpenMatch(int roleCount, std::string uiName, std::string fromName) {
    VantaFramework::Korvo::UI()->Open<MatchUI>([roleCount, uiName, fromName](MatchUI* match) {
        match->Init(roleCount);
        VantaFramework::Korvo::UI()->CloseOther<MatchUI>(true);
        SdkExtension::ReportUIEvent(uiName, fromName, -1);
    });
}

} // namespace

void EnterGame(int roleCount, const std::string& uiName, const std::string& fromName, bool skipOffer) {
    const bool offerBuilt = VantaFramework::PanelClasses::Of(Engine::World::Current()).Has(kRecommendRoleUI);
    if (skipOffer || !offerBuilt) {
        OpenMatch(roleCount, uiName, fromName);
        return;
    }
    // A panel of the wrong type only logs an error and goes on to matchmaking, so the player is
    // not left stuck. Otherwise OpenMatch waits for the offer to call back.
    VantaFramework::Korvo::UI()->Open(kRecommendRoleUI, [roleCount, uiName, fromName](VantaFramework::BaseUI* panel) {
        auto* offer = dynamic_cast<IRecommendRoleUI*>(panel);
        if (!offer) {
            Engine::Log::Error("RecommendRoleUI does not offer IRecommendRoleUI; going on to matchmaking");
            OpenMatch(roleCount, uiName, fromName);
            return;
        }
        offer->Init([roleCount, uiName, fromName] { OpenMatch(roleCount, uiName, fromName); });
    });
}

} // namespace Scrapfur::ModeEntry
