#pragma once

#include "battle/ai/bot_tuning.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <string>

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
class Transform;
} // namespace Engine

namespace Scrapfur {

class SaveUserInfo;

/// The settings popup: music, sound and vibration switches (a switch that is on mutes), the bots'
/// difficulty (three choices, the chosen one lit) and the nickname, which the player types or
/// draws at random and keeps only by saving it.
class SettingUI : public VantaFramework::BaseUI {
public:
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Toggle> btnAudio;
    Engine::Ref<Engine::Toggle> btnMusic;
    Engine::Ref<Engine::Toggle> btnShake;
    /// 简单, 普通, 困难, in BotDifficulty order.
    Engine::Ref<Engine::Button> btnDifficulty[3];
    Engine::Ref<Engine::Button> btnRandomName;
    Engine::Ref<Engine::Button> btnSaveName;
    /// Opens the desktop controls page (ControlSettingUI).
    Engine::Ref<Engine::Button> btnControls;
    Engine::Ref<Engine::Text> txtRandomName;
    /// Added over the name box so the player can type a name (an input method included).
    Engine::Ref<Engine::InputField> nameField;

    void Awake() override;
    void OnShow() override;
    void OnClose() override;

    /// The name being edited; stored only by the save button.
    const std::string& userName() const { return _userName; }

private:
    void OnBtnClose();
    void OnBtnDifficulty(BotDifficulty difficulty);
    void ShowDifficulty(BotDifficulty difficulty);
    void OnBtnRandomName();
    void OnBtnSaveName();
    void ShowName(const std::string& name);

    std::string _userName;
    SaveUserInfo* _saveUserInfo = nullptr;
};

} // namespace Scrapfur
