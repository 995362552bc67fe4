/*
 * Offers one gun for a rewarded video and raises it to the top level. OnInit copies the gun's ID
 * from the save into m_WeaponID, which decides the icons and which widgets show. A watched video
 * changes the save through the static RaiseToGold, and only then touches the panel if it still
 * exists. Both the reward and the close button end in Dismiss, which brings the home screen back
 * after the closing animation.
 */
#include "screens/progression/offers/gold_weapon_ui.h"

#include "data/save/data_mgr.h"
#include "data/save/today.h"
#include "data/tables/constants.h"
#include "data/tables/operation_mgr.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/common/rewarded_video.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {

constexpr const char* kHomePanel = "HomeUI";

} // namespace

void GoldWeaponUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnFullLevel = Find<Engine::Button>("main/btnFullLevel");
    btnLook = Find<Engine::Button>("main/btnLook");
    imgWeapon1 = Find<Engine::Image>("main/btnLook/imgWeapon1");
    imgWeapon2 = Find<Engine::Image>("main/btnLook/imgWeapon2");
    // These three references hold game objects, not components, so the lookup is tested before
    // gameObject() is called on it.
    if (auto* icon = Find<Engine::Transform>("main/btnFullLevel/objAdIcon")) objAdIcon = icon->gameObject();
    if (auto* glow = Find<Engine::Transform>("main/vfx")) vfx = glow->gameObject();
    if (auto* tip = Find<Engine::Transform>("main/objTip")) objTip = tip->gameObject();
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    AddListener(btnFullLevel.get(), [this] { OnBtnFullLevel(); });
    // The gun itself is only there to look at.
    AddListener(btnLook.get(), [] {});
}

void GoldWeaponUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    // The ID must be read before the next two calls, since both work from m_WeaponID.
    m_WeaponID = DataMgr::weapon().GoldWeaponID();
    LoadWeaponSprite();
    UpdateFace();
}

void GoldWeaponUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    SetActive(objAdIcon.get(), OperationMgr::rc_show_ad_icon);
    SdkExtension::ShowInters("GoldWeaponUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void GoldWeaponUI::LoadWeaponSprite() {
    // This also catches -1, the value for no offer, and leaves the images as they are.
    if (m_WeaponID < kFirstWeaponID || m_WeaponID > kLastWeaponID) return;
    // The number is padded to two digits: gun 7 gives the prefix followed by "07", and the second
    // image adds "_1" to that.
    const std::string key = fmt::format("{}{:02d}", Constants::Sprite_GunIcon, m_WeaponID);
    auto native = [](Engine::Image* image) { image->SetNativeSize(); };
    if (imgWeapon1) LoadSpriteAsync(imgWeapon1.get(), key, native);
    if (imgWeapon2) LoadSpriteAsync(imgWeapon2.get(), key + "_1", native);
}

void GoldWeaponUI::UpdateFace() {
    const bool onOffer = m_WeaponID != -1;
    SetActive(vfx.get(), onOffer);
    SetActive(btnFullLevel.get(), onOffer);
    SetActive(btnLook.get(), onOffer);
    SetActive(objTip.get(), !onOffer);
}

void GoldWeaponUI::OnBtnFullLevel() {
    PlayClickSFX();
    // The ID is copied because the answer may come after the panel has gone or its m_WeaponID has
    // changed; the reward goes to the gun that was on offer at the press.
    const int weaponID = m_WeaponID;
    Engine::Ref<GoldWeaponUI> self(this);
    RewardedVideo::Request(kScene, [self, weaponID] {
        RaiseToGold(weaponID);
        VantaFramework::Korvo::UI()->ShowTips(kFullLevelTip);
        if (GoldWeaponUI* panel = self.get()) {
            // The offer is used up: a second press while the panel shrinks asks for nothing.
            panel->m_WeaponID = -1;
            panel->UpdateFace();
            panel->Dismiss();
        }
    });
}

void GoldWeaponUI::RaiseToGold(int weaponID) {
    SaveWeapon& weapons = DataMgr::weapon();
    if (!weapons.HasWeapon(weaponID)) return;
    // The level is taken before the upgrade because the report needs the difference: with a
    // maximum of 5, a gun at level 2 reports 3 levels gained. Both early returns come before any
    // write, so a gun that cannot be raised leaves the offer, the day and the activity count
    // untouched.
    const int lv = weapons.GetSaveWeaponTable(weaponID).lv;
    if (lv >= Constants::MaxWeaponLevel) return;
    weapons.SetGoldWeaponID(-1);
    weapons.SetLastRefreshGoldWeaponDay(Today());
    weapons.UpgradeWeaponToMax(weaponID);
    DataMgr::activity().AddActivityCompleteCount(kGoldGunActivity);
    SdkExtension::ReportGunEvent(weaponID, SS_Gun::lvUp_GoldenGunPanel, Constants::MaxWeaponLevel - lv);
}

void GoldWeaponUI::OnBtnClose() {
    PlayClickSFX();
    Dismiss();
}

void GoldWeaponUI::Dismiss() {
    // The callback captures nothing, so it can run without the panel.
    PopupAnimation::Close(this, imgMask.get(), main.get(), [] { VantaFramework::Korvo::UI()->ShowUI(kHomePanel); });
}

} // namespace Scrapfur
