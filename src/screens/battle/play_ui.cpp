/*
 * Runs the battle panel: it gathers its windows, gives some of them a shared set of links, and
 * then forwards the battle's calls to the window that shows them. Awake finds the two windows of
 * the panel's own layout and has to run before OnInit, which builds the other five, loads the
 * digit sprites and only then initialises windows. OnClose hands the digits back to the catalogue.
 * Forwarding calls test the window reference first, so a call for a window that could not be built
 * does nothing.
 */
#include "screens/battle/play_ui.h"

#include "engine/ui/button.h"

#include "battle/role/role.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/asset/template.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "screens/battle/hp_item_window.h"
#include "screens/battle/operator_window.h"
#include "screens/battle/windows/count_down_window.h"
#include "screens/battle/windows/play_ui_links.h"
#include "screens/battle/windows/return_window.h"
#include "screens/battle/windows/score_window.h"
#include "screens/battle/windows/tips_window.h"
#include "screens/battle/windows/zombie_mode_window.h"
#include "screens/flow/game_to_main_scene_command.h"
#include "services/channel/app_config.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur {

namespace {

bool IsChannel(Vanta::AppChannel channel) { return Vanta::AppConfig::CHANNEL() == channel; }

} // namespace

// The name does three jobs: it finds the placeholder, completes the asset key and labels the
// error. "ScoreWindow" loads "UI/PlayUI/ScoreWindow.prefab" and instantiates it into the
// placeholder "ScoreWindow". The result is null when the placeholder, the template or the
// component is missing, and OnInit stores that null as it is.
template <class T>
T* PlayUI::BuildPart(const std::string& name) {
    auto* placeholder = Find<Engine::Transform>(name);
    if (!placeholder) return nullptr;
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world());
    std::shared_ptr<Engine::Template> part = catalog.LoadNow<Engine::Template>(kPartKeyPrefix + name + ".prefab");
    if (!part) return nullptr; // the catalogue named the key
    Engine::GameObject* go = part->Instantiate(placeholder);
    // The instance is built; the layout is read again for the next match's panel.
    catalog.Release(part.get());
    T* window = go ? go->GetComponent<T>() : nullptr;
    // A failed instantiation ends here too, with the same message as an instance without the
    // component.
    if (!window) Engine::Log::Error(std::string(kPartKeyPrefix) + name + ": the part carries no " + name);
    return window;
}

// These two are already part of the panel's layout, so a lookup by name is enough. OnInit
// initialises them through these fields.
void PlayUI::Awake() {
    m_OperatorWindow = Find<OperatorWindow>("OperatorWindow");
    m_HpItemWindow = Find<HpItemWindow>("HpItemWindow");
}

// The order matters: windows are built first, then the digits are loaded, then the links are
// filled, and the Init calls come last because several of them receive the links.
void PlayUI::OnInit(const VantaFramework::ObjectArgs& args) {
    BaseUI::OnInit(args);
    m_ScoreWindow = BuildPart<ScoreWindow>("ScoreWindow");
    m_TipsWindow = BuildPart<TipsWindow>("TipsWindow");
    m_CountDownWindow = BuildPart<CountDownWindow>("CountDownWindow");
    m_ZombieModeWindow = BuildPart<ZombieModeWindow>("ZombieModeWindow");
    m_ReturnWindow = BuildPart<ReturnWindow>("ReturnWindow");

    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world());
    // Starting from an empty list keeps index k on digit k + 1 even if a previous set was still
    // held.
    commonSprite.clear();
    for (int digit = 1; digit <= kDigits; ++digit) {
        // The first pass puts "digit_1" at [0] and the fifth puts "digit_5" at [4]. The result is
        // pushed without a test, so a digit that fails to load leaves a null in its place and the
        // later ones keep their index.
        commonSprite.push_back(catalog.LoadNow<Engine::Sprite>(kDigitKeyPrefix + std::to_string(digit)));
    }
    PlayUILinks links;
    links.commonSprite = commonSprite;
    // The callbacks hold a reference to the panel instead of a bare this, so a window that calls
    // one after the panel is gone does nothing.
    Engine::Ref<PlayUI> self(this);
    links.openReturnWindow = [self] {
        if (self) self->OpenReturnWindow();
    };
    links.returnHome = [self] {
        if (self) self->ReturnHome();
    };

    // The controls and the health bars need no links. The tips window gets no Init here; it is
    // ready for use once built.
    if (OperatorWindow* controls = m_OperatorWindow.get()) controls->Init();
    if (ScoreWindow* score = m_ScoreWindow.get()) score->Init(links);
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->Init();
    if (CountDownWindow* countDown = m_CountDownWindow.get()) countDown->Init(links);
    if (ZombieModeWindow* revive = m_ZombieModeWindow.get()) revive->Init(links);
    if (ReturnWindow* leave = m_ReturnWindow.get()) leave->Init(links);

    // OnClose hides this icon under the same channel test, so the two conditions have to change
    // together.
    if (IsChannel(Vanta::AppChannel::WeChat_Lumen)) {
        Vanta::VantaSdk::Instance()->ShowNativeIcon("PlayUI", kNativeIconX, kNativeIconY);
    }
}

void PlayUI::OnShow() {
    BaseUI::OnShow();
    // The match starts without a banner advertisement.
    Engine::Log::Info("隐藏banner");
    Vanta::VantaSdk::Instance()->HideBanner();
}

void PlayUI::OnClose() {
    BaseUI::OnClose();
    if (OperatorWindow* controls = m_OperatorWindow.get()) controls->UnInit();
    if (ScoreWindow* score = m_ScoreWindow.get()) score->UnInit();
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->UnInit();
    if (IsChannel(Vanta::AppChannel::WeChat_Lumen)) Vanta::VantaSdk::Instance()->HideNativeIcon();
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world());
    // Balances the LoadNow calls of OnInit, one release per loaded digit, and skips the nulls of
    // failed loads. The clear that follows drops the panel's own pointers, so closing again would
    // release nothing twice. The window templates are not handled here because BuildPart has
    // already released them.
    for (const std::shared_ptr<Engine::Sprite>& digit : commonSprite) {
        if (digit) catalog.Release(digit.get());
    }
    commonSprite.clear();
}

void PlayUI::OpenReturnWindow() {
    if (ReturnWindow* leave = m_ReturnWindow.get()) leave->Show();
}

// The first press shows the confirmation and the next one dismisses it, judged by whether the
// window is shown at that moment. Without a return window the key has no effect.
void PlayUI::OnBackKey() {
    ReturnWindow* leave = m_ReturnWindow.get();
    if (!leave) return;
    if (!leave->IsShown()) {
        OpenReturnWindow();
    } else if (Engine::Button* stay = leave->btnContinue.get()) {
        // Fires the button's own click event, so the key runs whatever a tap on the button would
        // run.
        stay->onClick().Invoke();
    }
}

// On the mini-game channel the recording is stopped and then cleared before the scene command
// runs. Other channels go straight to the command.
void PlayUI::ReturnHome() {
    if (IsChannel(Vanta::AppChannel::ByteDanceMiniGame)) {
        Vanta::VantaSdk* sdk = Vanta::VantaSdk::Instance();
        sdk->StopRecord();
        sdk->ClearRecord();
    }
    GameToMainSceneCommand().Excute({});
}

void PlayUI::SetPlayer(Role* role) {
    if (OperatorWindow* controls = m_OperatorWindow.get()) controls->SetPlayer(role);
}

void PlayUI::ShowInstallBtn() {
    if (OperatorWindow* controls = m_OperatorWindow.get()) controls->ShowInstallBtn();
}

void PlayUI::HideInstallBtn() {
    if (OperatorWindow* controls = m_OperatorWindow.get()) controls->HideInstallBtn();
}

void PlayUI::PlayReloadAni(float reloadTime) {
    if (OperatorWindow* controls = m_OperatorWindow.get()) controls->PlayReloadAni(reloadTime);
}

void PlayUI::LoadRoleHpItem(Role* role) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->LoadRoleHpItem(role);
}

void PlayUI::LoadZombieHpItem(Unit* unit) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->LoadZombieHpItem(unit);
}

void PlayUI::HideHpItem(Unit* unit) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->HideHpItem(unit);
}

void PlayUI::ShowHpItem(Unit* unit) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->ShowHpItem(unit);
}

void PlayUI::ShowReloadMark(Unit* unit) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->ShowReloadMark(unit);
}

// The value is passed on unscaled, here and in SetShieldBar, so its range is a matter between the
// caller and the health window.
void PlayUI::SetHpBar(Unit* unit, float value) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->SetHpBar(unit, value);
}

void PlayUI::SetShieldBar(Unit* unit, float value) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->SetShieldBar(unit, value);
}

void PlayUI::SetReloadGunStatus(Unit* unit, bool isShow) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->SetReloadGunStatus(unit, isShow);
}

void PlayUI::JumpHp(Unit* unit, float value, Engine::Vector3 pos) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->JumpHp(unit, value, pos);
}

void PlayUI::PlayGetItemTips(ItemType itemType, Unit* unit) {
    if (HpItemWindow* bars = m_HpItemWindow.get()) bars->PlayGetItemTips(itemType, unit);
}

void PlayUI::UpdateScore(int blueScore, int redScore) {
    if (ScoreWindow* score = m_ScoreWindow.get()) score->UpdateScore(blueScore, redScore);
}

void PlayUI::UpdateBlastCountDown(int count) {
    if (ScoreWindow* score = m_ScoreWindow.get()) score->UpdateBlastCountDown(count);
}

void PlayUI::UpdateZombieModeCountDown(int count) {
    if (ScoreWindow* score = m_ScoreWindow.get()) score->UpdateZombieModeCountDown(count);
}

void PlayUI::ShowZombieWarning() {
    if (ScoreWindow* score = m_ScoreWindow.get()) score->ShowZombieWarning();
}

void PlayUI::ShowRoleDeadMask(Role* role) {
    if (ScoreWindow* score = m_ScoreWindow.get()) score->ShowRoleDeadMask(role);
}

void PlayUI::HideRoleDeadMask(Role* role) {
    if (ScoreWindow* score = m_ScoreWindow.get()) score->HideRoleDeadMask(role);
}

void PlayUI::Notification(Role* kill, Role* killed) {
    if (TipsWindow* tips = m_TipsWindow.get()) tips->Notification(kill, killed);
}

void PlayUI::VoiceBroadcast(VoiceBroadcastType type) {
    if (TipsWindow* tips = m_TipsWindow.get()) tips->VoiceBroadcast(type);
}

void PlayUI::ShowGameOverTip() {
    if (TipsWindow* tips = m_TipsWindow.get()) tips->ShowGameOverTip();
}

void PlayUI::ShowCountdownDeathWnd(float rebirthTime) {
    if (CountDownWindow* countDown = m_CountDownWindow.get()) countDown->ShowCountdownDeathWnd(rebirthTime);
}

void PlayUI::ShowZombieModeDeadWindow() {
    if (ZombieModeWindow* revive = m_ZombieModeWindow.get()) revive->ShowZombieModeDeadWindow();
}

// The BaseUI qualifier is essential: a plain ShowTips(text) would call this override again without
// end. The text does not pass through m_TipsWindow.
void PlayUI::ShowTips(const std::string& text) { BaseUI::ShowTips(text); }

} // namespace Scrapfur
