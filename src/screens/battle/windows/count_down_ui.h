#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Scrapfur {

/// The start count-down over the arena before the match runs: 3, 2, 1 and "开始", a second
/// each, every number bursting out of itself with a beep; then it calls back and closes. Its
/// layout, "UI/CountDownUI", shows the 3 first and lists the other pictures under "images".
class CountDownUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kCountSfx = "Sfx/sfx_gameStartCountDown";
    static constexpr const char* kStartSfx = "Sfx/sfx_gameStart";
    static constexpr float kSeconds = 4;

    /// [0] the start picture, [1] and [2] the digits 1 and 2 (the layout's "images" children).
    std::vector<std::shared_ptr<Engine::Sprite>> images;
    Engine::Ref<Engine::Image> imgCount;
    Engine::Ref<Engine::Image> imgCountBG;

    /// Counts down; `cb` runs once, four seconds on, just before the panel closes.
    void StartCountDown(std::function<void()> cb);
    /// Shows images[spriteIndex] on the number and its backdrop, with its beep.
    void SetSprite(int spriteIndex);

    void Awake() override;
};

/// Opens "CountDownUI" and counts down; `done` runs when it has. A panel that cannot be loaded
/// logs why and calls `done` at once, so the match still starts. What the battle's screens give
/// the match controller as its start count-down.
void OpenStartCountDown(std::function<void()> done);

} // namespace Scrapfur
