#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Scrapfur {

/// What the battle windows need from the battle panel that holds them. The panel fills it once
/// and hands it to each window's Init before the battle calls anything.
struct PlayUILinks {
    /// The count-down digits: [k] shows the digit k + 1. The revive window counts down from five.
    std::vector<std::shared_ptr<Engine::Sprite>> commonSprite;
    /// Opens the leave-match confirmation (the score bar's return button).
    std::function<void()> openReturnWindow;
    /// Leaves the match for home without results (the leave and revive windows).
    std::function<void()> returnHome;
};

} // namespace Scrapfur
