#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/simple_mono.h"
#include "screens/battle/windows/play_ui_links.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Sprite;
} // namespace Engine

namespace Scrapfur {

/// The player's rebirth count-down: a dimmed screen with the seconds left as a digit. Its layout
/// is "UI/PlayUI/CountDownWindow".
class CountDownWindow : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kIntersScene = "RoleDead2";

    Engine::Ref<Engine::GameObject> objNormalModeDeadCountdown;
    Engine::Ref<Engine::Image> imgNormalModeDeadCountdown;

    /// Keeps the digit pictures.
    void Init(const PlayUILinks& links);
    /// Counts `time` seconds (rounded up) down one digit a second, then hides. The rebirth
    /// itself is the match's; a new count-down replaces a running one.
    void ShowCountdownDeathWnd(float time);

    void Awake() override;

private:
    Engine::Routine CountDown(int seconds);

    std::vector<std::shared_ptr<Engine::Sprite>> m_Digits;
    Engine::RoutineHandle m_CountDown;
};

} // namespace Scrapfur
