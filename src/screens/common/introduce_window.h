#pragma once

#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// An explanation box inside another panel (the leisure menu's mode descriptions): a dimming
/// mask and a card with the text and a close button. Its object starts hidden; ShowTip brings it
/// up, the close button takes it down again. Plays on real time, like the popups.
class IntroduceWindow : public VantaFramework::SimpleMono {
public:
    static constexpr float kMaskAlpha = 0.5f;
    static constexpr float kMaskSeconds = 0.1f;
    static constexpr float kScaleSeconds = 0.3f;

    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Text> txtIntroduce;

    void Awake() override;
    /// Shows the window with `message`: the mask fades to half, the card grows from nothing with
    /// a small overshoot.
    void ShowTip(const std::string& message);
    /// Fades the mask, shrinks the card, then hides the window.
    void HideTip();

private:
    void OnBtnClose();
};

} // namespace Scrapfur
