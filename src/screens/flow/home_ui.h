#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <utility>
#include <vector>

namespace Engine {
class Button;
}

namespace Scrapfur {

/// The home panel, interim until the real home screen with its fighter, progression buttons and
/// mode menus is built: one button per mode, each starting a quick match of that mode straight
/// away (no matchmaking screen yet). Opened by the loading screen and by GameToMainSceneCommand.
class HomeUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kMenuMusic = "BGM/bgmMenu";

    /// The mode buttons in the order they are laid out.
    std::vector<std::pair<GameModelType, Engine::Ref<Engine::Button>>> modeButtons;

    void Awake() override;
    /// The menu music, the mode reset, and every other panel closed (the battle's included).
    void OnInit(const VantaFramework::ObjectArgs& args) override;

    /// What a mode button does: this panel closes and the match of `mode` starts.
    void OnBtnMode(GameModelType mode);
};

} // namespace Scrapfur
