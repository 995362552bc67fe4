/*
 * Offers one unowned diamond fighter before a match and then hands control back through a stored
 * continuation. Init draws the fighter and, if there is one, starts loading its portrait. From
 * then on either the close path or the video path takes the continuation out of m_Callback and
 * runs it. Both empty the field as they take it, so whichever comes second finds nothing to run.
 * Awake has to come before Init, which fills the widgets found there.
 */
#include "screens/progression/offers/recommend_role_ui.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "data/tables/operation_mgr.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/emathf.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/common/rewarded_video.h"
#include "screens/common/role_portrait.h"
#include "services/game/sdk_extension.h"

#include <vector>

namespace Scrapfur {

using VantaFramework::Korvo;

namespace {

constexpr const char* kAwardSound = "Sfx/sfx_getAward";

/// A fighter of the shop's list that is on sale for diamonds and not owned, drawn uniformly.
int DrawRecommendRole(const SaveRole& roles) {
    std::vector<int> candidates;
    for (const Table::RoleTable* role : roles.GetAllRoleTable()) {
        if (role->IsValid && role->Unlock == Table::UnlockType::Diamond && !roles.HasRole(role->ID))
            candidates.push_back(role->ID);
    }
    // The empty list is caught before the draw. Init tests for -1 before it treats the result as a
    // role ID.
    return candidates.empty() ? -1 : VantaFramework::EMathf::GetRandomIndex(candidates);
}

} // namespace

void RecommendRoleUI::Awake() {
    // A layout built before the save is loaded (the asset walk) has no store to keep.
    if (DataMgr::IsInitialized()) _saveRole = &DataMgr::role();
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    trsRecommendRoleRoot = Find<Engine::Transform>("main/trsRecommendRoleRoot");
    txtName = Find<Engine::Text>("main/namePlate/txtName");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnGetRecommendRoleByAD = Find<Engine::Button>("main/btnGetRecommendRoleByAD");
    btnNormalGame = Find<Engine::Button>("main/btnNormalGame");
    if (auto* icon = Find<Engine::Transform>("main/btnGetRecommendRoleByAD/objAdIcon")) objAdIcon = icon->gameObject();
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    // Declining with this button is the same as closing: both lead on to the continuation.
    AddListener(btnNormalGame.get(), [this] { OnBtnClose(); });
    AddListener(btnGetRecommendRoleByAD.get(), [this] { OnBtnGetRecommendRoleByAD(); });
}

void RecommendRoleUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    SetActive(objAdIcon.get(), OperationMgr::rc_show_ad_icon);
    SdkExtension::ShowInters("RecommendRoleUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void RecommendRoleUI::Init(std::function<void()> callback) {
    m_Callback = std::move(callback);
    // Clears the flag an earlier close left set; otherwise both button handlers would return early
    // for the new offer.
    m_Closing = false;
    // Awake leaves the store unset when it ran before the save was loaded, and the draw below
    // dereferences it.
    if (!_saveRole) _saveRole = &DataMgr::role();
    _recommendRoleID = DrawRecommendRole(*_saveRole);
    if (_recommendRoleID == -1) {
        // Every diamond fighter is owned while a normal one is missing: nothing to offer, and
        // the player should not wait on an empty popup.
        m_Closing = true;
        Hide();
        // Runs last because the continuation may close this panel; no member is touched after it.
        Continue();
        return;
    }
    if (const Table::RoleTable* role = _saveRole->GetRoleTable(_recommendRoleID)) SetText(txtName.get(), role->Name);
    ShowRoleSpine();
}

void RecommendRoleUI::ShowRoleSpine() {
    if (RoleSpineController* old = m_RoleSpine.get()) RolePortrait::Release(old);
    m_RoleSpine.Reset();
    Engine::Ref<RecommendRoleUI> self(this);
    const int roleID = _recommendRoleID;
    RolePortrait::Load(this, roleID, trsRecommendRoleRoot.get(), kPortraitScale,
                       [self, roleID](RoleSpineController* portrait) {
                           RecommendRoleUI* panel = self.get();
                           // The load may finish after the offer has changed or another load has
                           // filled the slot. If fighter 5 was requested and 7 is on offer now,
                           // the portrait of 5 is released instead of kept.
                           if (panel->_recommendRoleID != roleID || panel->m_RoleSpine) {
                               RolePortrait::Release(portrait);
                               return;
                           }
                           panel->m_RoleSpine = portrait;
                       });
}

void RecommendRoleUI::OnBtnClose() {
    PlayClickSFX();
    // Swallows a second press while the shrink animation is still running.
    if (m_Closing) return;
    m_Closing = true;
    Engine::Ref<RecommendRoleUI> self(this);
    // The continuation belongs to the panel: take it along, the panel is gone when it runs.
    std::function<void()> callback = std::move(m_Callback);
    m_Callback = nullptr;
    PopupAnimation::Shrink(imgMask.get(), main.get(), [self, callback] {
        if (RecommendRoleUI* panel = self.get()) panel->Hide();
        if (callback) callback();
    });
}

void RecommendRoleUI::OnBtnGetRecommendRoleByAD() {
    PlayClickSFX();
    if (m_Closing || _recommendRoleID == -1) return;
    // Copied, because another Init could change the member while the video plays; the player gets
    // the fighter that was on offer at the press.
    const int roleID = _recommendRoleID;
    Engine::Ref<RecommendRoleUI> self(this);
    RewardedVideo::Request(kScene, [self, roleID] {
        Korvo::Audio()->PlayAudio(kAwardSound);
        SaveRole& roles = DataMgr::role();
        // Ownership is checked again after the video. A fighter obtained meanwhile skips the
        // unlock, selection, tip and report, but the match still goes ahead.
        if (!roles.HasRole(roleID)) {
            roles.UnlockRole(roleID);
            roles.SetCurrentSelectRoleID(roleID);
            Korvo::UI()->ShowTips(kUnlockedTip);
            if (const Table::RoleTable* role = roles.GetRoleTable(roleID))
                SdkExtension::ReportRoleEvent(role->Name, SS_Role::get_PreMatch_Video);
        }
        // Only the continuation needs the live panel; the reward above goes through the save and
        // does not depend on it.
        if (RecommendRoleUI* panel = self.get()) panel->Continue();
    });
}

void RecommendRoleUI::Continue() {
    std::function<void()> callback = std::move(m_Callback);
    // Cleared before the call, so a Continue reached from inside the callback finds nothing to
    // run.
    m_Callback = nullptr;
    if (callback) callback();
}

void RecommendRoleUI::OnHide() { SdkExtension::HideBanner(); }

void RecommendRoleUI::OnClose() { SdkExtension::HideBanner(); }

void RecommendRoleUI::Dispose() {
    if (RoleSpineController* portrait = m_RoleSpine.get()) RolePortrait::Release(portrait);
    m_RoleSpine.Reset();
}

} // namespace Scrapfur
