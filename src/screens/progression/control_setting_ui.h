#pragma once

#include "data/settings/control_bindings.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The settings panel's second page, the desktop controls: the aim mode (自动 / 鼠标), the
/// colour-blind team look and one row per battle control with its key and its controller
/// button. Clicking a slot waits for the next key (or button) and binds it; one that another
/// control holds swaps with it; Esc stops waiting. Every change is stored and applies at once.
class ControlSettingUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kWaitKey = "请按键…";
    static constexpr const char* kWaitButton = "请按手柄键…";

    /// One row: the control's name and its two slots.
    struct Row {
        Engine::Ref<Engine::Text> txtName;
        Engine::Ref<Engine::Button> btnKey;
        Engine::Ref<Engine::Button> btnPad;
        Engine::Ref<Engine::Text> txtKey;
        Engine::Ref<Engine::Text> txtPad;
        Engine::Ref<Engine::GameObject> keyWait;
        Engine::Ref<Engine::GameObject> padWait;
    };

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnReset;
    Engine::Ref<Engine::Toggle> tglAuto;
    Engine::Ref<Engine::Toggle> tglMouse;
    Engine::Ref<Engine::Toggle> btnColourBlind;
    std::array<Row, kBattleControlCount> rows;

    void Awake() override;
    void OnShow() override;
    void OnClose() override;

    /// Waits for the key (`pad` false) or the controller button to bind to `control`.
    void StartBinding(BattleControl control, bool pad);
    /// The waiting slot, if any.
    std::optional<std::pair<BattleControl, bool>> waiting() const { return m_Waiting; }
    /// The raw event while waiting: true when it was taken.
    bool OnCapturedEvent(const SDL_Event& event);
    /// Every control back to its default key and button.
    void ResetBindings();

private:
    void OnBtnClose();
    void StopBinding();
    /// The slots' texts from the stored bindings.
    void ShowBindings();

    std::optional<std::pair<BattleControl, bool>> m_Waiting;
};

} // namespace Scrapfur
