#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/i_tips_panel.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The message box: a popup with the message and a close button. Opened by the UI manager's
/// ShowTipBox.
class TipBoxUI : public VantaFramework::BaseUI, public VantaFramework::ITipsPanel {
public:
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Text> txtMessage;

    void Awake() override;
    void OnShow() override;
    void ShowTips(const std::string& message) override;

private:
    void OnBtnClose();
};

} // namespace Scrapfur
