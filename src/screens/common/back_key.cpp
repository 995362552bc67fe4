/*
 * Looks for the way out of the frontmost open panel and presses it in code. Both public functions
 * run the same search over the live hierarchy and nothing is cached, so their answers agree only
 * while the panels stay unchanged between the calls.
 */
#include "screens/common/back_key.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "framework/core/korvo.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_manager.h"

#include <string_view>

namespace Scrapfur {

namespace {

using VantaFramework::UIManager;

/// The names our layouts give the button that leaves a panel.
constexpr std::string_view kCloseNames[] = {"btnClose", "btnBack", "btnReturn"};

// Takes the first interactable match in the order the children are listed, whichever of the names
// it bears; a disabled close button counts as none.
Engine::Button* CloseButtonOf(const Engine::GameObject& panel) {
    for (Engine::Button* button : panel.GetComponentsInChildren<Engine::Button>()) {
        if (!button->interactable()) continue;
        for (std::string_view name : kCloseNames) {
            if (button->gameObject()->name() == name) return button;
        }
    }
    return nullptr;
}

Engine::Button* TopCloseButton() {
    UIManager* ui = VantaFramework::Korvo::UI();
    for (UIManager::Layer layer : {UIManager::Layer::Top, UIManager::Layer::Middle}) {
        Engine::Transform* root = ui->LayerRoot(layer);
        // Later siblings lie in front, so the walk starts at the last child. A missing root starts
        // at -1 and skips the layer.
        for (int i = root ? root->childCount() - 1 : -1; i >= 0; --i) {
            Engine::GameObject* panel = root->GetChild(i)->gameObject();
            if (!panel->activeInHierarchy() || !panel->GetComponent<VantaFramework::BaseUI>()) continue;
            // The topmost panel answers; one without a way out keeps the key from those below.
            return CloseButtonOf(*panel);
        }
    }
    return nullptr;
}

} // namespace

bool HasPanelToClose() { return TopCloseButton() != nullptr; }

bool CloseTopPanel() {
    Engine::Button* button = TopCloseButton();
    if (!button) return false;
    button->onClick().Invoke();
    return true;
}

} // namespace Scrapfur
