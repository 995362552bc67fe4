/*
 * Connects the settings popup to the AudioManager, the stored bot difficulty and the saved user
 * info. Awake finds the widgets, shows the stored values and attaches the listeners that write
 * changes back. Switches and difficulty are written at the press, while the nickname stays in
 * _userName until OnBtnSaveName accepts it. ShowName sets that buffer and the visible text
 * together, whether the name came from the save or from the random draw.
 */
#include "screens/progression/setting_ui.h"

#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/platform/device_vibration.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/progression/bot_difficulty_setting.h"
#include "screens/progression/control_setting_ui.h"
#include "screens/progression/nickname_rule.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur {

using VantaFramework::AudioManager;
using VantaFramework::Korvo;

void SettingUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnMusic = Find<Engine::Toggle>("main/rowMusic/btnMusic");
    btnAudio = Find<Engine::Toggle>("main/rowAudio/btnAudio");
    btnShake = Find<Engine::Toggle>("main/rowShake/btnShake");
    const char* const difficultyButtons[] = {"main/rowDifficulty/btnEasy", "main/rowDifficulty/btnNormal",
                                             "main/rowDifficulty/btnHard"};
    for (int i = 0; i < 3; ++i) btnDifficulty[i] = Find<Engine::Button>(difficultyButtons[i]);
    btnRandomName = Find<Engine::Button>("main/btnRandomName");
    btnSaveName = Find<Engine::Button>("main/btnSaveName");
    btnControls = Find<Engine::Button>("main/btnControls");
    txtRandomName = Find<Engine::Text>("main/nameBox/txtRandomName");
    // Built before the save is loaded (the asset walk) it shows its layout and stores nothing.
    _saveUserInfo = DataMgr::IsInitialized() ? &DataMgr::userInfo() : nullptr;

    AudioManager* audio = Korvo::Audio();
    // Ties a toggle to its current state and to the AudioManager setter it drives, so one loop can
    // serve all three rows.
    struct Switch {
        Engine::Toggle* toggle;
        bool muted;
        void (AudioManager::*set)(bool);
    };
    const Switch switches[] = {{btnMusic.get(), audio->isMuteMusic(), &AudioManager::SetIsMuteMusic},
                               {btnAudio.get(), audio->isMuteAudio(), &AudioManager::SetIsMuteAudio},
                               {btnShake.get(), audio->isMuteShake(), &AudioManager::SetIsMuteShake}};
    for (const Switch& s : switches) {
        if (!s.toggle) continue;
        // Set without notification and before the listener is added, so showing the stored state
        // does not write it back. On means muted, hence no negation here or in the listener.
        s.toggle->SetIsOnWithoutNotify(s.muted);
        // The setter is copied into the lambda because the switches array is local and gone by the
        // time a toggle fires.
        s.toggle->onValueChanged().AddListener([set = s.set](bool on) { (Korvo::Audio()->*set)(on); });
    }
    // The vibration switch shows only while something can vibrate: a game controller with motors.
    // Its row takes the place of the name's caption (the hint under the box still explains it).
    const bool vibrates = Engine::DeviceVibration::CanVibrate(world());
    // The parent is the row, so the row goes as a whole and not just the toggle in it.
    SetActive(btnShake.get() ? btnShake->transform()->parent() : nullptr, vibrates);
    if (vibrates) SetActive(Find<Engine::Transform>("main/txtNameLabel"), false);

    if (Engine::Transform* box = Find<Engine::Transform>("main/nameBox")) {
        nameField = box->gameObject()->AddComponent<Engine::InputField>();
        nameField->characterLimit = kMaxNicknameLength * 2; // room to see what is refused
        nameField->SetTextComponent(txtRandomName.get());
        // Typing changes only the buffer; the stored name waits for the save button.
        nameField->onValueChanged().AddListener([this](const std::string& typed) { _userName = typed; });
    }
    // Comes after the input field is created, so that ShowName writes through the field and not
    // straight to the text under it.
    if (_saveUserInfo) ShowName(_saveUserInfo->userName.Value());

    for (int i = 0; i < 3; ++i) {
        // The index doubles as the enum value, so the order of difficultyButtons must follow
        // BotDifficulty. Each listener captures its own copy.
        const BotDifficulty difficulty = static_cast<BotDifficulty>(i);
        AddListener(btnDifficulty[i].get(), [this, difficulty] { OnBtnDifficulty(difficulty); });
    }
    ShowDifficulty(StoredBotDifficulty());

    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    AddListener(btnRandomName.get(), [this] { OnBtnRandomName(); });
    AddListener(btnSaveName.get(), [this] { OnBtnSaveName(); });
    AddListener(btnControls.get(), [this] {
        PlayClickSFX();
        Korvo::UI()->Open<ControlSettingUI>();
    });
}

void SettingUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    SdkExtension::ShowInters("SettingUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void SettingUI::OnClose() { Vanta::VantaSdk::Instance()->HideBanner(); }

void SettingUI::OnBtnClose() {
    PlayClickSFX();
    PopupAnimation::Close(this, imgMask.get(), main.get());
}

void SettingUI::OnBtnDifficulty(BotDifficulty difficulty) {
    PlayClickSFX();
    StoreBotDifficulty(difficulty);
    ShowDifficulty(difficulty);
}

void SettingUI::ShowDifficulty(BotDifficulty difficulty) {
    for (int i = 0; i < 3; ++i) {
        Engine::Button* button = btnDifficulty[i].get();
        Engine::Transform* lit = button ? button->transform()->Find("on") : nullptr;
        // All three are set on each call, so the old choice goes dark as the new one lights: value
        // 1 gives off, on, off.
        SetActive(lit, i == static_cast<int>(difficulty));
    }
}

void SettingUI::OnBtnRandomName() {
    PlayClickSFX();
    // The drawn name only replaces the one being edited; it still has to be saved. Without a store
    // there is nothing to draw from and the press only clicks.
    if (_saveUserInfo) ShowName(_saveUserInfo->GetRandomNick());
}

void SettingUI::OnBtnSaveName() {
    PlayClickSFX();
    // A filled optional holds the reason for refusal. The tip shows it, nothing is stored, and the
    // typed text stays for the player to correct.
    if (std::optional<std::string> problem = NicknameProblem(_userName)) {
        ShowTips(*problem);
        return;
    }
    if (!_saveUserInfo) return;
    _saveUserInfo->userName.SetValue(_userName);
    // Sent after the value is set, so a listener that reads the store on this message finds the
    // new name.
    SendEvent(VantaFramework::MessageName::UpdateName);
    ShowTips("保存成功");
}

void SettingUI::ShowName(const std::string& name) {
    _userName = name;
    // Once the field exists it drives txtRandomName, so the name goes through it; the direct write
    // serves a layout without a name box.
    if (Engine::InputField* field = nameField.get()) field->SetText(name);
    else SetText(txtRandomName.get(), name);
}

} // namespace Scrapfur
