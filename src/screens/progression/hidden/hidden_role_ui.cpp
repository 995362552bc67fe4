/*
 * Offers one hidden fighter for a rewarded video. Opening the panel does not fill it: Init must
 * follow to set the fighter, its name and its portrait, which arrives through a callback. The
 * video's answer unlocks and selects the fighter, runs the success callback, sends
 * UpdateHiddenRole and then closes the panel through Dismiss. The portrait and video callbacks
 * keep the fighter's id they were started with, since the panel may have moved on to another by
 * the time they run.
 */
#include "screens/progression/hidden/hidden_role_ui.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/common/rewarded_video.h"
#include "screens/common/role_portrait.h"
#include "services/game/sdk_extension.h"

namespace Scrapfur {

using VantaFramework::Korvo;
using VantaFramework::MessageName;

namespace {

constexpr const char* kAwardSound = "Sfx/sfx_getAward";

void SendUpdateHiddenRole() { Korvo::Event()->Send(MessageName::UpdateHiddenRole); }

} // namespace

void HiddenRoleUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    trsHiddenRoleRoot = Find<Engine::Transform>("main/trsHiddenRoleRoot");
    txtName = Find<Engine::Text>("main/namePlate/txtName");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnCancel = Find<Engine::Button>("main/btnCancel");
    btnGetHiddenRoleByAD = Find<Engine::Button>("main/btnGetHiddenRoleByAD");
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    AddListener(btnCancel.get(), [this] { OnBtnClose(); });
    AddListener(btnGetHiddenRoleByAD.get(), [this] { OnBtnGetHiddenRoleByAD(); });
}

void HiddenRoleUI::OnShow() {
    m_Closing = false;
    PopupAnimation::Open(imgMask.get(), main.get());
    SdkExtension::ShowInters("HiddenRoleUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void HiddenRoleUI::Init(int hiddenRoleID, std::function<void()> succCallback) {
    m_HiddenRoleID = hiddenRoleID;
    m_SuccCallback = std::move(succCallback);
    if (const Table::RoleTable* role = DataMgr::role().GetRoleTable(hiddenRoleID)) SetText(txtName.get(), role->Name);
    ShowRoleSpine();
}

void HiddenRoleUI::ShowRoleSpine() {
    // Emptying m_RoleSpine matters as much as the release: the load callback takes a set reference
    // as a sign that a portrait has already arrived.
    if (RoleSpineController* old = m_RoleSpine.get()) RolePortrait::Release(old);
    m_RoleSpine.Reset();
    Engine::Ref<HiddenRoleUI> self(this);
    const int roleID = m_HiddenRoleID;
    RolePortrait::Load(this, roleID, trsHiddenRoleRoot.get(), kPortraitScale,
                       [self, roleID](RoleSpineController* portrait) {
                           HiddenRoleUI* panel = self.get();
                           // A slow load can be out of date: after Init(18) and then Init(21), the
                           // portrait of 18 finds 21 in m_HiddenRoleID and is released instead of
                           // shown.
                           if (panel->m_HiddenRoleID != roleID || panel->m_RoleSpine) {
                               RolePortrait::Release(portrait);
                               return;
                           }
                           panel->m_RoleSpine = portrait;
                       });
}

void HiddenRoleUI::OnBtnClose() {
    PlayClickSFX();
    Dismiss();
}

void HiddenRoleUI::OnBtnGetHiddenRoleByAD() {
    PlayClickSFX();
    if (m_Closing) return;
    const int roleID = m_HiddenRoleID;
    Engine::Ref<HiddenRoleUI> self(this);
    RewardedVideo::Request(kScene, [self, roleID] {
        SaveRole& roles = DataMgr::role();
        // A second answer for the same video, or a second press: nothing more to give.
        if (roles.HasRole(roleID)) return;
        Korvo::Audio()->PlayAudio(kAwardSound);
        roles.UnlockRole(roleID);
        roles.SetCurrentSelectRoleID(roleID);
        Korvo::UI()->ShowTips(kUnlockedTip);
        HiddenRoleUI* panel = self.get();
        if (panel && panel->m_SuccCallback) {
            // The callback is moved out and cleared first, so it runs once and stays alive in this
            // local even if it destroys the panel.
            std::function<void()> succ = std::move(panel->m_SuccCallback);
            panel->m_SuccCallback = nullptr;
            succ();
        }
        // Sent after UnlockRole, because listeners such as PangXie ask HasRole when it arrives.
        SendUpdateHiddenRole();
        if (const Table::RoleTable* role = roles.GetRoleTable(roleID))
            SdkExtension::ReportRoleEvent(role->Name, SS_Role::get_Video);
        // Asked again, since the callback or a listener may have removed the panel.
        if (HiddenRoleUI* live = self.get()) live->Dismiss();
    });
}

void HiddenRoleUI::Offer(int hiddenRoleID) {
    Korvo::UI()->Open<HiddenRoleUI>([hiddenRoleID](HiddenRoleUI* panel) { panel->Init(hiddenRoleID, nullptr); });
}

void HiddenRoleUI::Dismiss() {
    if (m_Closing) return;
    m_Closing = true;
    // The message goes out on a refusal too, and a second time after an unlock, so listeners must
    // check ownership themselves and bear repeats.
    PopupAnimation::Close(this, imgMask.get(), main.get(), [] { SendUpdateHiddenRole(); });
}

void HiddenRoleUI::OnClose() { SdkExtension::HideBanner(); }

void HiddenRoleUI::Dispose() {
    if (RoleSpineController* portrait = m_RoleSpine.get()) RolePortrait::Release(portrait);
    m_RoleSpine.Reset();
}

} // namespace Scrapfur
