#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/simple_mono.h"
#include "screens/battle/windows/play_ui_links.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class Sprite;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// Zombie survival's knock-out window: five seconds to revive at once by watching a video, or
/// the match is left for home (at once with the close or cancel button). A match that ends
/// (survived on the clock) while it counts closes it instead: the results follow as for every
/// end. Its layout is "UI/PlayUI/ZombieModeWindow".
class ZombieModeWindow : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kRebirthScene = "ZombieMode_Rebirth";
    static constexpr const char* kNoVideoTip = "暂无广告";
    static constexpr int kSeconds = 5;
    static constexpr float kMaskAlpha = 0.8f;
    static constexpr float kMaskSeconds = 0.1f;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.1f;

    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Image> imgNumber;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnPlayAD;
    Engine::Ref<Engine::Button> btnCancel;
    Engine::RoutineHandle m_CountDown;

    /// Keeps the digit pictures and the way home.
    void Init(const PlayUILinks& links);
    /// Opens the window and starts the five-second count-down.
    void ShowZombieModeDeadWindow();
    /// Closes the window (after a revive).
    void Hide();
    /// Leaves the match for home, without results. Once.
    void ExitGame();

    void OnBtnCloseClick();
    void OnBtnPlayADClick();

    /// Whether the window is on screen (counting down or closing).
    bool IsShown() const;
    bool IsCountingDown() const { return m_CountDown.IsRunning(); }

    void Awake() override;

private:
    Engine::Routine CountDown();
    static bool MatchHasEnded();
    void OnRevived();
    void SetShown(bool shown);

    std::vector<std::shared_ptr<Engine::Sprite>> m_Digits;
    std::function<void()> m_ReturnHome;
    bool m_VideoOpen = false;
    bool m_Left = false;
};

} // namespace Scrapfur
