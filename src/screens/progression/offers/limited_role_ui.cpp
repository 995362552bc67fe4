/*
 * Runs an offer of several fighters, each unlocked by a rewarded video, with a count-down kept in
 * the save. m_LimitedRoleList is the panel's copy of the saved slots and m_RoleSpineDic holds the
 * portraits that have arrived for them. Refresh fills both when the panel is initialised; after a
 * video the save changes first, then OnReceived brings the copy and the portrait of that slot up
 * to date. Portraits load asynchronously, so each one is checked against the slot's current
 * fighter before it is kept. Dispose releases those still held.
 */
#include "screens/progression/offers/limited_role_ui.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "data/tables/operation_mgr.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/common/rewarded_video.h"
#include "screens/common/role_portrait.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

namespace Scrapfur {

using VantaFramework::Korvo;

namespace {

constexpr const char* kHomePanel = "HomeUI";
constexpr const char* kAwardSound = "Sfx/sfx_getAward";

} // namespace

void LimitedRoleUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    txtCountDown = Find<Engine::Text>("main/timer/txtCountDown");
    btnClose = Find<Engine::Button>("main/btnClose");
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    for (int i = 0; i < kSlots; ++i) {
        const std::string slot = fmt::format("main/slot{}", i);
        if (auto* character = Find<Engine::Transform>(slot)) objCharacters[i] = character->gameObject();
        trsRoleRoots[i] = Find<Engine::Transform>(slot + "/trsRoleRoot");
        txtNames[i] = Find<Engine::Text>(slot + "/namePlate/txtName");
        btnReceives[i] = Find<Engine::Button>(slot + "/btnReceive");
        if (auto* icon = Find<Engine::Transform>(slot + "/btnReceive/objAdIcon")) objAdIcons[i] = icon->gameObject();
        // The index is captured by value, giving each button its own slot number after the loop
        // has ended.
        AddListener(btnReceives[i].get(), [this, i] { OnBtnReceiveClick(i); });
    }
}

void LimitedRoleUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) { Refresh(); }

void LimitedRoleUI::OnShow() {
    // This must be cleared before the ShowSlots check below, because Dismiss does nothing while
    // the flag is set.
    m_Closing = false;
    // Starting from the current time puts the first tick a full second after opening, so time
    // spent with the panel closed is not counted.
    m_LastTime = Engine::Time::unscaledTime();
    PopupAnimation::Open(imgMask.get(), main.get());
    // The remote switch hides every video icon of the offer, not one of them.
    for (const Engine::Ref<Engine::GameObject>& icon : objAdIcons) SetActive(icon.get(), OperationMgr::rc_show_ad_icon);
    SdkExtension::ShowInters("LimitedRoleUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
    // Every fighter of the offer owned by now: nothing to show.
    if (!ShowSlots()) Dismiss();
}

void LimitedRoleUI::Refresh() {
    SaveRole& roles = DataMgr::role();
    m_LimitedRoleList = roles.GetLimitedRoleList();
    // A fighter bought elsewhere since it was drawn would cost a video for nothing: draw again.
    for (int i = 0; i < kSlots; ++i) {
        const int id = m_LimitedRoleList[i];
        // Slots already at -1 are skipped. This pass finishes before any portrait is requested, so
        // loading starts only for the fighters that stay.
        if (id != -1 && roles.HasRole(id)) m_LimitedRoleList[i] = roles.UpdateLimitedRoleList(i);
    }
    SetCountDownText(roles.LimitedRoleRemainTime());
    for (int i = 0; i < kSlots; ++i) {
        if (SlotOnOffer(i)) LoadRoleSpine(i, m_LimitedRoleList[i]);
    }
    ShowSlots();
}

// The one test for a usable slot, shared by drawing, clicks and arriving portraits. With a list of
// 7, -1, 12, slot 1 is off, and slots 0 and 2 are on as long as the role table has rows for 7 and
// 12. An index outside the list is simply not on offer.
bool LimitedRoleUI::SlotOnOffer(int index) const {
    if (index < 0 || index >= static_cast<int>(m_LimitedRoleList.size())) return false;
    const int id = m_LimitedRoleList[index];
    return id != -1 && DataMgr::role().GetRoleTable(id) != nullptr;
}

void LimitedRoleUI::SetCountDownText(int countDownTime) { SetTimeStamp(txtCountDown.get(), countDownTime); }

void LimitedRoleUI::LoadRoleSpine(int stageIndex, int roleID) {
    // The old portrait goes first, so the slot has no map entry while the new one loads; the
    // callback relies on that to tell whether the slot is still waiting.
    ReleaseRoleSpine(stageIndex);
    if (const Table::RoleTable* role = DataMgr::role().GetRoleTable(roleID))
        SetText(txtNames[stageIndex].get(), role->Name);
    Engine::Ref<LimitedRoleUI> self(this);
    RolePortrait::Load(this, roleID, trsRoleRoots[stageIndex].get(), kPortraitScale,
                       [self, stageIndex, roleID](RoleSpineController* portrait) {
                           LimitedRoleUI* panel = self.get();
                           // The slot was taken and drawn again while this portrait was on its way.
                           if (!panel->SlotOnOffer(stageIndex) || panel->m_LimitedRoleList[stageIndex] != roleID ||
                               panel->m_RoleSpineDic.contains(stageIndex)) {
                               // A portrait that is not kept has no other owner here, so it is
                               // released at once. If the same fighter was requested twice for one
                               // slot, the first arrival stays and the second ends here.
                               RolePortrait::Release(portrait);
                               return;
                           }
                           panel->m_RoleSpineDic[stageIndex] = portrait;
                       });
}

void LimitedRoleUI::ReleaseRoleSpine(int stageIndex) {
    auto it = m_RoleSpineDic.find(stageIndex);
    if (it == m_RoleSpineDic.end()) return;
    RolePortrait::Release(it->second.get());
    m_RoleSpineDic.erase(it);
}

bool LimitedRoleUI::ShowSlots() {
    bool any = false;
    for (int i = 0; i < kSlots; ++i) {
        // The loop does not stop at the first filled slot, because the empty ones after it still
        // have to be hidden.
        SetActive(objCharacters[i].get(), SlotOnOffer(i));
        any = any || SlotOnOffer(i);
    }
    return any;
}

void LimitedRoleUI::Update() {
    SaveRole& roles = DataMgr::role();
    const int remain = roles.LimitedRoleRemainTime();
    if (remain <= 0) return;
    const float now = Engine::Time::unscaledTime();
    // Unscaled time keeps the count going when the game's time scale changes. At most one second
    // is taken off per call: if the last tick was at 10.0 and this frame comes at 13.4, the
    // remainder drops by 1 and the next tick is due at 14.4.
    if (now - m_LastTime < 1.0f) return;
    m_LastTime = now;
    roles.SetLimitedRoleRemainTime(remain - 1);
    SetCountDownText(roles.LimitedRoleRemainTime());
}

void LimitedRoleUI::OnBtnReceiveClick(int index) {
    PlayClickSFX();
    if (!SlotOnOffer(index)) return;
    // The fighter is fixed at the press, so the reward is the one the player chose even if the
    // slot changes during the video.
    const int roleID = m_LimitedRoleList[index];
    Engine::Ref<LimitedRoleUI> self(this);
    RewardedVideo::Request(kScene, [self, index, roleID] {
        SaveRole& roles = DataMgr::role();
        // A second answer for the same video, or a second press: the fighter is owned already.
        if (roles.HasRole(roleID)) return;
        Korvo::Audio()->PlayAudio(kAwardSound);
        roles.UnlockRole(roleID);
        roles.SetCurrentSelectRoleID(roleID);
        // The slot is drawn again only if the save still offers this fighter there; otherwise a
        // different fighter's offer would be replaced. Unlocking comes earlier so that the fighter
        // already counts as owned at the draw.
        if (roles.GetLimitedRoleList()[index] == roleID) roles.UpdateLimitedRoleList(index);
        Korvo::UI()->ShowTips(kUnlockedTip);
        if (const Table::RoleTable* role = roles.GetRoleTable(roleID))
            SdkExtension::ReportRoleEvent(role->Name, SS_Role::get_Video);
        // The panel comes last, since OnReceived copies the list from the save. If the panel has
        // gone, the unlock stands without it.
        if (LimitedRoleUI* panel = self.get()) panel->OnReceived(index, roleID);
    });
}

void LimitedRoleUI::OnReceived(int index, int roleID) {
    // The panel's copy still holds the old fighter at this point. A mismatch means it was
    // refreshed in the meantime and already shows something else.
    if (m_LimitedRoleList[index] != roleID) return;
    // LoadRoleSpine would release the portrait too, but it is not called when the slot ends up
    // empty.
    ReleaseRoleSpine(index);
    m_LimitedRoleList = DataMgr::role().GetLimitedRoleList();
    if (SlotOnOffer(index)) LoadRoleSpine(index, m_LimitedRoleList[index]);
    if (!ShowSlots()) Dismiss();
}

void LimitedRoleUI::OnBtnClose() {
    PlayClickSFX();
    Dismiss();
}

void LimitedRoleUI::Dismiss() {
    // The close button and the last reward can both arrive here; the flag lets only the first
    // start the animation and show the home screen.
    if (m_Closing) return;
    m_Closing = true;
    PopupAnimation::Close(this, imgMask.get(), main.get(), [] { Korvo::UI()->ShowUI(kHomePanel); });
}

void LimitedRoleUI::Dispose() {
    for (auto& [slot, portrait] : m_RoleSpineDic) RolePortrait::Release(portrait.get());
    m_RoleSpineDic.clear();
}

} // namespace Scrapfur
