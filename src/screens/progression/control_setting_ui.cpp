/*
 * Edits the desktop controls and keeps them in PlayerOptions. A click on a slot goes to
 * StartBinding, which puts a handler on the world's InputCapture; OnCapturedEvent stores the key
 * or button that arrives and ends the wait through StopBinding. m_Waiting is the panel's record of
 * a wait in progress, and ShowBindings redraws the slots from the stored bindings, which also
 * clears a prompt.
 */
#include "screens/progression/control_setting_ui.h"

#include "data/settings/player_options.h"
#include "engine/input/input_capture.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/common/popup_animation.h"

#include <string>

namespace Scrapfur {

void ControlSettingUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnReset = Find<Engine::Button>("main/btnReset");
    tglAuto = Find<Engine::Toggle>("main/options/aimGroup/tglAuto");
    tglMouse = Find<Engine::Toggle>("main/options/aimGroup/tglMouse");
    btnColourBlind = Find<Engine::Toggle>("main/options/rowColourBlind/btnColourBlind");

    const bool mouse = PlayerOptions::aimMode() == AimMode::Mouse;
    if (Engine::Toggle* t = tglAuto.get()) {
        // Set silently, so that showing the stored mode does not count as a change by the player.
        t->SetIsOnWithoutNotify(!mouse);
        t->onValueChanged().AddListener([](bool on) {
            // Off events are ignored: the mode is written by whichever toggle goes on.
            if (on) PlayerOptions::SetAimMode(AimMode::Auto);
        });
    }
    if (Engine::Toggle* t = tglMouse.get()) {
        t->SetIsOnWithoutNotify(mouse);
        t->onValueChanged().AddListener([](bool on) {
            if (on) PlayerOptions::SetAimMode(AimMode::Mouse);
        });
    }
    if (Engine::Toggle* t = btnColourBlind.get()) {
        t->SetIsOnWithoutNotify(PlayerOptions::colourBlindTeams());
        t->onValueChanged().AddListener([](bool on) { PlayerOptions::SetColourBlindTeams(on); });
    }

    for (int i = 0; i < kBattleControlCount; ++i) {
        const auto control = static_cast<BattleControl>(i);
        // Row nodes are numbered by the control's enum value: for i = 2 the key slot is
        // "main/bindings/row2/btnKey".
        const std::string path = "main/bindings/row" + std::to_string(i) + "/";
        Row& row = rows[i];
        row.txtName = Find<Engine::Text>(path + "txtName");
        row.btnKey = Find<Engine::Button>(path + "btnKey");
        row.btnPad = Find<Engine::Button>(path + "btnPad");
        row.txtKey = Find<Engine::Text>(path + "btnKey/txt");
        row.txtPad = Find<Engine::Text>(path + "btnPad/txt");
        if (auto* wait = Find<Engine::Transform>(path + "btnKey/imgWait")) row.keyWait = wait->gameObject();
        if (auto* wait = Find<Engine::Transform>(path + "btnPad/imgWait")) row.padWait = wait->gameObject();
        SetText(row.txtName.get(), ControlBindings::LabelOf(control));
        AddListener(row.btnKey.get(), [this, control] { StartBinding(control, false); });
        AddListener(row.btnPad.get(), [this, control] { StartBinding(control, true); });
    }
    ShowBindings();

    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    AddListener(btnReset.get(), [this] {
        PlayClickSFX();
        ResetBindings();
    });
}

void ControlSettingUI::OnShow() { PopupAnimation::Open(imgMask.get(), main.get()); }

// Ends a wait however the panel is closed, so the capture does not outlast it. After OnBtnClose
// has already stopped the wait, this call does nothing.
void ControlSettingUI::OnClose() { StopBinding(); }

void ControlSettingUI::OnBtnClose() {
    PlayClickSFX();
    // Stopped before the closing animation begins, so that a key pressed during it is not bound.
    StopBinding();
    PopupAnimation::Close(this, imgMask.get(), main.get());
}

void ControlSettingUI::StartBinding(BattleControl control, bool pad) {
    PlayClickSFX();
    // Ends a wait on another slot and restores that slot's text. It has to come before m_Waiting
    // is set, since StopBinding resets it.
    StopBinding();
    m_Waiting = {control, pad};
    Row& row = rows[ControlBindings::Index(control)];
    SetActive((pad ? row.padWait : row.keyWait).get(), true);
    SetText((pad ? row.txtPad : row.txtKey).get(), pad ? kWaitButton : kWaitKey);
    // The handler holds a Ref instead of this and tests it on each event; once the page is gone it
    // returns false and takes nothing.
    Engine::Ref<ControlSettingUI> self(this);
    Engine::InputCapture::Of(world()).Start([self](const SDL_Event& event) {
        ControlSettingUI* page = self.get();
        return page && page->OnCapturedEvent(event);
    });
}

bool ControlSettingUI::OnCapturedEvent(const SDL_Event& event) {
    if (!m_Waiting) return false;
    const auto [control, pad] = *m_Waiting;
    // Checked before the binding branches, so Esc cancels a wait for a key or a button alike and
    // can never be bound here.
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
        StopBinding();
        return true;
    }
    ControlBindings bindings = PlayerOptions::bindings();
    // Auto-repeat is refused so that a key already held down when the wait began is not bound; its
    // event falls through to the last branch and is swallowed there.
    if (!pad && event.type == SDL_KEYDOWN && !event.key.repeat) {
        bindings.BindKey(control, event.key.keysym.scancode);
    } else if (pad && event.type == SDL_CONTROLLERBUTTONDOWN) {
        bindings.BindButton(control, static_cast<SDL_GameControllerButton>(event.cbutton.button));
    } else {
        // Keys while a button is awaited do nothing in the game either.
        return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    }
    PlayerOptions::SetBindings(bindings);
    // Must follow SetBindings: StopBinding redraws from the stored bindings and would otherwise
    // show the old key.
    StopBinding();
    return true;
}

void ControlSettingUI::ResetBindings() {
    StopBinding();
    PlayerOptions::SetBindings(ControlBindings::Defaults());
    // Needed even after StopBinding, which redraws only if a slot was waiting, and then before the
    // defaults were stored.
    ShowBindings();
}

void ControlSettingUI::StopBinding() {
    // Lets callers stop without asking first: with no wait in progress, neither the capture nor
    // the texts are touched.
    if (!m_Waiting) return;
    m_Waiting.reset();
    Engine::InputCapture::Of(world()).Stop();
    ShowBindings();
}

void ControlSettingUI::ShowBindings() {
    const ControlBindings bindings = PlayerOptions::bindings();
    for (int i = 0; i < kBattleControlCount; ++i) {
        const auto control = static_cast<BattleControl>(i);
        Row& row = rows[i];
        SetText(row.txtKey.get(), ControlBindings::KeyLabel(bindings.key(control)));
        SetText(row.txtPad.get(), ControlBindings::ButtonLabel(bindings.button(control)));
        SetActive(row.keyWait.get(), false);
        SetActive(row.padWait.get(), false);
    }
}

} // namespace Scrapfur
