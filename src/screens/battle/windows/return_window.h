#pragma once

#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"
#include "screens/battle/windows/play_ui_links.h"

#include <functional>

namespace Engine {
class Button;
class Image;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The leave-match confirmation over the running match: leave for home without results, or go
/// on playing. Its layout is "UI/PlayUI/ReturnWindow".
class ReturnWindow : public VantaFramework::SimpleMono {
public:
    static constexpr float kMaskAlpha = 0.8f;
    static constexpr float kMaskSeconds = 0.1f;
    static constexpr float kBodySeconds = 0.3f;

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Button> btnReturnHome;
    Engine::Ref<Engine::Button> btnContinue;

    /// Keeps the way home.
    void Init(const PlayUILinks& links);
    void Show();
    /// Whether the window is on screen (showing or closing).
    bool IsShown() const;

    void OnBtnReturnHomeClick();
    void OnBtnContinueClick();

    void Awake() override;

private:
    void SetShown(bool shown);

    std::function<void()> m_ReturnHome;
    bool m_Leaving = false;
};

} // namespace Scrapfur
