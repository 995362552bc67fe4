/*
 * Connects the battle panel's touch widgets to the world's shared PlayerControls and animates the
 * buttons when a press is accepted. Awake finds the widgets, Init reads the layout and hooks
 * pointer events, messages and the reload callback, and UnInit removes the message and reload
 * hooks, so the three must run in that order. Pointer events go through BindHold or BindPress, or
 * straight to the stick handlers, and carry the finger's id where a release matters. m_BombHolders
 * remembers which fingers are on the bomb control, for when its button is hidden under them.
 */
#include "screens/battle/operator_window.h"

#include "battle/hud/player_controls.h"
#include "battle/role/role.h"
#include "data/settings/player_options.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "services/channel/app_config.h"
#include "services/sdk/vanta_sdk.h"

#include <algorithm>
#include <vector>

namespace Scrapfur {

using Engine::Image;
using VantaFramework::Listener;
using VantaFramework::MessageName;

void OperatorWindow::Awake() {
    imgTouch = Find<Image>("imgTouch");
    imgDirBg = Find<Image>("imgTouch/imgDirBg");
    imgDirPoint = Find<Image>("imgTouch/imgDirBg/imgDirPoint");
    imgShoot = Find<Image>("imgShoot");
    imgReload = Find<Image>("imgReload");
    imgReloadFill = Find<Image>("imgReload/imgReloadFill");
    imgGrenade = Find<Image>("imgGrenade");
    imgGrenadeFill = Find<Image>("imgGrenade/imgGrenadeFill");
    imgJump = Find<Image>("imgJump");
    imgInstallBomb = Find<Image>("imgInstallBomb");
    imgUnInstallBomb = Find<Image>("imgUnInstallBomb");
    txtBulletCount = Find<Engine::Text>("imgShoot/bulletCount/txtBulletCount");
    txtGrenadeCount = Find<Engine::Text>("imgGrenade/grenadeCount/txtGrenadeCount");
    btnStartRecord = Find<Engine::Button>("btnStartRecord");
    btnStopRecord = Find<Engine::Button>("btnStopRecord");
    ShowBoundKeys();
}

PlayerControls& OperatorWindow::controls() const { return PlayerControls::Of(world()); }

Role* OperatorWindow::player() const { return controls().player(); }

void OperatorWindow::Init() {
    // At a height of 1440 pixels this is 1440 / 720 = 2, and OnDirDown turns a press at (300, 400)
    // into a base position of (150, 200).
    _radio = Engine::UISystem::Of(world()).screenSize().y / kReferenceHeight;
    // Read before any press, because OnDirDown moves the base and OnDirUp needs this spot to put
    // it back.
    if (Image* base = imgDirBg.get()) _defaultPos = base->gameObject()->rectTransform()->anchoredPosition();

    using Event = Engine::PointerEventData;
    using Args = VantaFramework::ObjectArgs;
    if (Image* touch = imgTouch.get()) {
        Engine::Ref<OperatorWindow> self(this);
        OnClickDown(touch->gameObject(), [self](Event& e, const Args&) {
            if (self) self->OnDirDown(e);
        });
        OnClickUp(touch->gameObject(), [self](Event& e, const Args&) {
            if (self) self->OnDirUp(e);
        });
        OnDrag(touch->gameObject(), [self](Event& e, const Args&) {
            if (self) self->OnDirDrag(e);
        });
    }
    // Fire and bomb need the release as well as the press; jump, grenade and reload act on the
    // press alone.
    BindHold(imgShoot.get(), &OperatorWindow::OnShootDown, &OperatorWindow::OnShootUp);
    BindPress(imgJump.get(), &OperatorWindow::OnJumpDown);
    BindPress(imgGrenade.get(), &OperatorWindow::OnGrenadeDown);
    BindPress(imgReload.get(), &OperatorWindow::OnReloadDown);
    BindHold(imgInstallBomb.get(), &OperatorWindow::OnInstallBomb, &OperatorWindow::OnCancelInstanllBomb);
    BindHold(imgUnInstallBomb.get(), &OperatorWindow::OnInstallBomb, &OperatorWindow::OnCancelInstanllBomb);

    // The keyboard's reload answers here too: one counter for every way of pressing reload.
    Engine::Ref<OperatorWindow> self(this);
    // A reload that starts hides the counter and false brings it back, except in the grenades
    // mode, where ShowBulletCount keeps it hidden.
    controls().onReload = [self](bool started) {
        if (OperatorWindow* window = self.get()) window->ShowBulletCount(!started);
    };

    if (CanRecord()) {
        SetActive(btnStopRecord.get(), true);
        AddListener(btnStartRecord.get(), [self] {
            if (self) self->OnBtnStartRecord();
        });
        AddListener(btnStopRecord.get(), [self] {
            if (self) self->OnBtnStopRecord();
        });
    }

    // Each of these needs its twin in UnInit, with the same message and method.
    RegistEvent(MessageName::UpdateAmmoCount, Listener(this, &OperatorWindow::OnUpdateAmmoCount));
    RegistEvent(MessageName::ReloadDone, Listener(this, &OperatorWindow::OnReloadDone));
    RegistEvent(MessageName::UpdateGrenadeCount, Listener(this, &OperatorWindow::OnUpdateGrenadeCount));
    RegistEvent(MessageName::RecoverGrenade, Listener(this, &OperatorWindow::OnRecoverGrenade));
}

void OperatorWindow::UnInit() {
    RemoveEvent(MessageName::UpdateAmmoCount, Listener(this, &OperatorWindow::OnUpdateAmmoCount));
    RemoveEvent(MessageName::ReloadDone, Listener(this, &OperatorWindow::OnReloadDone));
    RemoveEvent(MessageName::UpdateGrenadeCount, Listener(this, &OperatorWindow::OnUpdateGrenadeCount));
    RemoveEvent(MessageName::RecoverGrenade, Listener(this, &OperatorWindow::OnRecoverGrenade));
    // The controls outlive the panel: a finger still down on fire, the stick or the bomb button
    // must not keep holding them into the next match.
    PlayerControls& shared = controls();
    // Only pointer holders are released; a key held on the keyboard keeps its hold.
    shared.ReleaseIf(PlayerControls::IsPointer);
    shared.onReload = nullptr;
    // Left true, this would make OnDirDown turn away presses after the next Init, as the old
    // finger's release may never arrive.
    m_StickHeld = false;
    m_BombHolders.clear();
}

void OperatorWindow::ShowBoundKeys() {
    struct Cap {
        const char* path;
        BattleControl control;
    };
    // The paths only locate the labels: keyA shows whatever key is bound to WalkLeft. Both bomb
    // buttons carry a cap, as either may be shown.
    static constexpr Cap kCaps[] = {{"imgTouch/imgDirBg/keyA/txtKey", BattleControl::WalkLeft},
                                    {"imgTouch/imgDirBg/keyD/txtKey", BattleControl::WalkRight},
                                    {"imgJump/keyW/txtKey", BattleControl::Jump},
                                    {"imgGrenade/keyK/txtKey", BattleControl::Grenade},
                                    {"imgShoot/keyJ/txtKey", BattleControl::Fire},
                                    {"imgReload/keyR/txtKey", BattleControl::Reload},
                                    {"imgInstallBomb/keyE/txtKey", BattleControl::Bomb},
                                    {"imgUnInstallBomb/keyE/txtKey", BattleControl::Bomb}};
    const ControlBindings bindings = PlayerOptions::bindings();
    for (const Cap& cap : kCaps)
        SetText(Find<Engine::Text>(cap.path), ControlBindings::CapLabel(bindings.key(cap.control)));
}

void OperatorWindow::SetPlayer(Role* role) { controls().SetPlayer(role); }

// The holder is built from the pointer id on both events, so a finger's release matches its own
// press and leaves other fingers and keys alone. A null button is simply not hooked.
void OperatorWindow::BindHold(Image* button, void (OperatorWindow::*onDown)(ControlHolder),
                              void (OperatorWindow::*onUp)(ControlHolder)) {
    if (!button) return;
    Engine::Ref<OperatorWindow> self(this);
    OnClickDown(button->gameObject(), [self, onDown](Engine::PointerEventData& e, const VantaFramework::ObjectArgs&) {
        if (OperatorWindow* window = self.get()) (window->*onDown)(PlayerControls::Pointer(e.pointerId));
    });
    OnClickUp(button->gameObject(), [self, onUp](Engine::PointerEventData& e, const VantaFramework::ObjectArgs&) {
        if (OperatorWindow* window = self.get()) (window->*onUp)(PlayerControls::Pointer(e.pointerId));
    });
}

void OperatorWindow::BindPress(Image* button, void (OperatorWindow::*onDown)()) {
    if (!button) return;
    Engine::Ref<OperatorWindow> self(this);
    OnClickDown(button->gameObject(), [self, onDown](Engine::PointerEventData&, const VantaFramework::ObjectArgs&) {
        if (OperatorWindow* window = self.get()) (window->*onDown)();
    });
}

// Plays 1 to 1.1 and back in two steps of 0.1 seconds. The return aims at 1 rather than at the
// size found on entry, so a press during a running pop still ends at normal size; the ref covers a
// button destroyed between the steps.
void OperatorWindow::Pop(Image* button) {
    if (!button) return;
    Engine::Transform* target = button->transform();
    Engine::Tween::KillTweensOf(target);
    Engine::Ref<Engine::Transform> back(target);
    Engine::Tween::Scale(target, kPopScale, kPopSeconds).SetEase(Engine::Ease::OutBack).OnComplete([back] {
        if (Engine::Transform* live = back.get())
            Engine::Tween::Scale(live, 1.0f, kPopSeconds).SetEase(Engine::Ease::OutBack);
    });
}

// Unlike Pop, the button stays at 1.1 for as long as fire is held and shrinks on the release. The
// controls are told first, so press and release reach them even without a button image.
void OperatorWindow::OnShoot(bool isShoot, ControlHolder holder) {
    const bool passed = controls().OnShoot(isShoot, holder);
    Image* button = imgShoot.get();
    // A release always lets the button back, even when the match ended while it was held.
    if (!button || (isShoot && !passed)) return;
    Engine::Tween::KillTweensOf(button->transform());
    Engine::Tween::Scale(button->transform(), isShoot ? kPopScale : 1.0f, kPopSeconds).SetEase(Engine::Ease::OutBack);
}

void OperatorWindow::OnJumpDown() {
    if (controls().OnJumpDown()) Pop(imgJump.get());
}

void OperatorWindow::OnGrenadeDown() {
    if (controls().OnGrenadeDown()) Pop(imgGrenade.get());
}

void OperatorWindow::OnReloadDown() {
    // The counter follows the fighter's answer through onReload.
    if (controls().OnReloadDown()) Pop(imgReload.get());
}

void OperatorWindow::OnInstallBomb(ControlHolder holder) {
    // A holder is listed once however often it presses, and whether or not the controls accept it,
    // so HideInstallBtn can let go for it.
    if (std::find(m_BombHolders.begin(), m_BombHolders.end(), holder) == m_BombHolders.end())
        m_BombHolders.push_back(holder);
    controls().OnInstallBomb(holder);
}

void OperatorWindow::OnCancelInstanllBomb(ControlHolder holder) {
    std::erase(m_BombHolders, holder);
    controls().OnCancelInstallBomb(holder);
}

// Without a player this falls to the defuse button. The choice is made afresh on each call, so
// showing and hiding reach the same button only while the player and its side stay the same.
Image* OperatorWindow::InstallButton() const {
    const Role* role = player();
    return role && role->blastTeamType == BlastTeamType::Loader ? imgInstallBomb.get() : imgUnInstallBomb.get();
}

void OperatorWindow::ShowInstallBtn() { SetActive(InstallButton(), true); }

// The loop runs over a copy because OnCancelInstanllBomb erases from m_BombHolders.
void OperatorWindow::HideInstallBtn() {
    SetActive(InstallButton(), false);
    // A hidden button hears no release: let go for the fingers still on it, or they would keep
    // holding the bomb control and block the next press.
    for (ControlHolder holder : std::vector<ControlHolder>(m_BombHolders)) OnCancelInstanllBomb(holder);
}

// The channel is tested first, so the SDK is not asked on other channels.
bool OperatorWindow::CanRecord() const {
    return Vanta::AppConfig::CHANNEL() == Vanta::AppChannel::ByteDanceMiniGame &&
           Vanta::VantaSdk::Instance()->CanRecord();
}

void OperatorWindow::OnBtnStartRecord() {
    if (!CanRecord()) return;
    SetActive(btnStartRecord.get(), false);
    SetActive(btnStopRecord.get(), true);
    Vanta::VantaSdk::Instance()->StartRecord();
    Engine::Log::Info("开始录制");
}

void OperatorWindow::OnBtnStopRecord() {
    if (!CanRecord()) return;
    SetActive(btnStopRecord.get(), false);
    SetActive(btnStartRecord.get(), true);
    Vanta::VantaSdk* sdk = Vanta::VantaSdk::Instance();
    sdk->StopRecord();
    Engine::Log::Info("停止录制");
    // The duration is read after the stop. The test is strict: 9.9 clears the recording and shows
    // the tip, exactly 10 keeps it.
    if (sdk->GetRecordDuration() < kShortestRecordSeconds) {
        sdk->ClearRecord();
        ShowTips(kRecordTooShortTip);
        Engine::Log::Info("录制时长小于10秒,清除录制");
    }
}

} // namespace Scrapfur
