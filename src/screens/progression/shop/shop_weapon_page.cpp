/*
 * Redraws the gun page's detail area and carries out its unlock, upgrade and equip buttons.
 * RefreshGunData derives the whole view from the save data, so handlers change the save first and
 * refresh afterwards. The handlers drop a repeated press in one frame, then check the save again
 * rather than trust which button was visible. The coin and diamond handlers finish within the
 * call, while the video ones hand a callback to PlayVideo that reads the save afresh before paying
 * out.
 */
#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/message_data.h"
#include "framework/event/message_name.h"
#include "screens/progression/shop/shop_rules.h"
#include "screens/progression/shop/shop_ui.h"
#include "services/game/sdk_extension.h"

#include <string>

namespace Scrapfur {

namespace {

// Each scene name goes to both the click report and PlayVideo, so the press and its video are
// reported under one name.
const char* const kUnlockWeaponScene = "ShopUI_BtnUnLockWeapon";
const char* const kUpgradeWeaponScene = "ShopUI_BtnUpgradeWeapon";

std::string UnlockedTip(const Table::WeaponTable& gun) { return "解锁武器:" + gun.Name + "."; }

} // namespace

// Listeners and the portrait are updated before the table lookup, so they follow the selection
// even when the gun has no table row.
void ShopUI::RefreshGunData() {
    const int id = WeaponID();
    for (const auto& callback : m_OnSelectWeaponCallBack) callback(id);
    SetSelectedGunOnPortrait();

    SaveWeapon& weapons = DataMgr::weapon();
    const Table::WeaponTable* gun = weapons.GetWeaponTable(id);
    const bool owned = weapons.HasWeapon(id);
    // An unowned gun has no saved level; 0 leaves its stars unlit and shows its attributes at
    // level 0.
    const int level = owned ? weapons.GetSaveWeaponTable(id).lv : 0;
    LightStars(trsWeaponStarRoot.get(), level);
    // Everything optional is hidden first, so the switch below only has to turn on what the
    // current offer needs. A missing table row then also leaves no button to press.
    for (Engine::Component* hidden : std::initializer_list<Engine::Component*>{
             btnUnlockWeaponByDiamond.get(), btnUnlockWeaponByAD.get(), btnUpgradeWeaponByCoin.get(),
             btnUpgradeWeaponByAD.get(), btnEquipWeapon.get(), btnBuyWeapon.get(), objMax.get(), objRank.get()})
        SetActive(hidden, false);
    if (!gun) {
        Engine::Log::Error("ShopUI: gun " + std::to_string(id) + " is not in the table");
        return;
    }
    SetText(txtWeaponName.get(), gun->Name);
    const ShopRules::WeaponAttributes attrs = ShopRules::WeaponAttributesAt(*gun, level);
    // The panel's image and text arrays hold six entries each, so kCount must not exceed 6.
    for (int i = 0; i < ShopRules::WeaponAttributes::kCount; ++i) {
        SetFill(imgWeaponAttrs[i].get(), attrs.fill[i]);
        SetText(txtWeaponAttrs[i].get(), attrs.value[i]);
    }
    switch (ShopRules::WeaponOfferFor(*gun, owned, weapons.CurrentSelectWeaponID() == id, level)) {
    case ShopRules::WeaponOffer::None: break;
    case ShopRules::WeaponOffer::Unlock:
        SetText(txtWeaponBuyPrice.get(), gun->Unlock);
        SetActive(btnUnlockWeaponByDiamond.get(), true);
        SetActive(btnUnlockWeaponByAD.get(), true);
        break;
    case ShopRules::WeaponOffer::Equip: SetActive(btnEquipWeapon.get(), true); break;
    case ShopRules::WeaponOffer::Max: SetActive(objMax.get(), true); break;
    case ShopRules::WeaponOffer::Upgrade:
        SetText(txtWeaponUpgratePrice.get(), GetUpgradeWeaponNeedCoin());
        SetActive(btnUpgradeWeaponByCoin.get(), true);
        SetActive(btnUpgradeWeaponByAD.get(), true);
        break;
    }
}

// Does nothing while no portrait is on show.
void ShopUI::SetSelectedGunOnPortrait() {
    if (RoleSpineController* portrait = m_CurrentRoleSpineObj.get()) portrait->SetWeaponSkin(WeaponID(), true);
}

// A result of 0 doesn't mean a free upgrade: it also stands for a gun that isn't owned or has no
// table row. Callers must check ownership and level themselves.
int ShopUI::GetUpgradeWeaponNeedCoin() {
    const int id = WeaponID();
    const SaveWeapon& weapons = DataMgr::weapon();
    Table::SaveWeaponTable saved;
    if (!weapons.TryGetSaveWeaponTable(id, saved)) {
        Engine::Log::Error("未拥有枪支" + std::to_string(id) + ".");
        return 0;
    }
    const Table::WeaponTable* gun = weapons.GetWeaponTable(id);
    return gun ? ShopRules::UpgradeWeaponPrice(*gun, saved.lv) : 0;
}

void ShopUI::OnBtnUnlockWeaponByDiamond() {
    if (!TakePress(Action::UnlockWeaponByDiamond)) return;
    PlayClickSFX();
    const int id = WeaponID();
    SaveWeapon& weapons = DataMgr::weapon();
    const Table::WeaponTable* gun = weapons.GetWeaponTable(id);
    // Unlock is spent as a diamond price, so guns with another unlock type leave here before the
    // balance is touched.
    if (!gun || weapons.HasWeapon(id) || gun->UnlockType != Table::UnlockType::Diamond) return;
    if (!Spend(Table::ResourcesType::diamond, gun->Unlock)) {
        ShowTips(kNoDiamonds);
        OpenWallet(IWalletUI::kDiamondPage, "");
        return;
    }
    PlayAudio(kBuySound);
    // Sent after Spend, so the message carries the reduced balance.
    VantaFramework::MessageData data;
    data.valueInt = DataMgr::resources().Diamond();
    SendEvent(VantaFramework::MessageName::UpdateDiamond, &data);
    // The bought gun is also equipped, and both changes precede the refresh, which picks the offer
    // from ownership and the carried gun.
    weapons.UnlockWeapon(id);
    weapons.SetCurrentSelectWeaponID(id);
    RefreshGunData();
    SdkExtension::ReportResEvent(Table::ResourcesType::diamond, gun->Unlock, SS_Res::use_BuyGun);
    SdkExtension::ReportGunEvent(id, SS_Gun::get_Diamond, 1);
    ShowTips(UnlockedTip(*gun));
}

void ShopUI::OnBtnUnlockWeaponByAD() {
    if (!TakePress(Action::UnlockWeaponByAD)) return;
    PlayClickSFX();
    SdkExtension::Report_RewardAd_BtnClick(kUnlockWeaponScene);
    const int id = WeaponID();
    // The callback captures the id and not the panel, which may have closed or selected another
    // gun by the time the video ends. That is why it goes through Korvo and the static
    // RefreshOpenShop.
    PlayVideo(kUnlockWeaponScene, [id] {
        SaveWeapon& weapons = DataMgr::weapon();
        const Table::WeaponTable* gun = weapons.GetWeaponTable(id);
        // Bought some other way while the video played: nothing more to give.
        if (!gun || weapons.HasWeapon(id)) return;
        VantaFramework::Korvo::Audio()->PlayAudio(kBuySound);
        weapons.UnlockWeapon(id);
        VantaFramework::Korvo::UI()->ShowTips(UnlockedTip(*gun));
        weapons.SetCurrentSelectWeaponID(id);
        RefreshOpenShop(true, false);
        SdkExtension::ReportGunEvent(id, SS_Gun::get_Video, 1);
    });
}

void ShopUI::OnBtnUpgradeWeaponByCoin() {
    if (!TakePress(Action::UpgradeWeaponByCoin)) return;
    PlayClickSFX();
    const int id = WeaponID();
    SaveWeapon& weapons = DataMgr::weapon();
    if (!weapons.HasWeapon(id)) return;
    // Read before the upgrade: afterwards the same call would give the next level's price, and the
    // report below needs the amount paid.
    const int price = GetUpgradeWeaponNeedCoin();
    // The price at the top level is 0, which a balance check alone would let through, so the level
    // is tested before Spend.
    if (weapons.GetSaveWeaponTable(id).lv >= Constants::MaxWeaponLevel) return;
    if (!Spend(Table::ResourcesType::coin, price)) {
        ShowTips(kNoCoins);
        OpenWallet(IWalletUI::kCoinPage, "ShopUI_BtnUpgradeWeaponByCoin");
        return;
    }
    SendEvent(VantaFramework::MessageName::UpdateCoin);
    weapons.UpgradeWeapon(id, 1);
    RefreshGunData();
    // The level is read again after the upgrade. Since a gun already at the top returned earlier,
    // this counts only the step that reaches it.
    if (weapons.GetSaveWeaponTable(id).lv == Constants::MaxWeaponLevel)
        DataMgr::activity().AddActivityCompleteCount(kMaxGunActivity);
    SdkExtension::ReportResEvent(Table::ResourcesType::coin, price, SS_Res::use_UpgradeGun);
    SdkExtension::ReportGunEvent(id, SS_Gun::lvUp_ByCoin, 1);
}

void ShopUI::OnBtnUpgradeWeaponByAD() {
    if (!TakePress(Action::UpgradeWeaponByAD)) return;
    PlayClickSFX();
    SdkExtension::Report_RewardAd_BtnClick(kUpgradeWeaponScene);
    const int id = WeaponID();
    SaveWeapon& weapons = DataMgr::weapon();
    if (!weapons.HasWeapon(id)) return;
    // Kept for the payout to compare. If the video starts at level 2 and coins raise the gun to 3
    // meanwhile, 3 differs from 2 and the video adds nothing.
    const int level = weapons.GetSaveWeaponTable(id).lv;
    if (level >= Constants::MaxWeaponLevel) return;
    PlayVideo(kUpgradeWeaponScene, [id, level] {
        SaveWeapon& saved = DataMgr::weapon();
        // One level for the level the video was watched at; a second answer finds it raised.
        if (!saved.HasWeapon(id) || saved.GetSaveWeaponTable(id).lv != level) return;
        saved.UpgradeWeapon(id, 1);
        RefreshOpenShop(true, false);
        SdkExtension::Report_RewardAd_VideoSuccess("ShopUI_UpgradeWeapon");
        SdkExtension::ReportGunEvent(id, SS_Gun::lvUp_ByAD, 1);
    });
}

void ShopUI::OnBtnEquipWeapon() {
    if (!TakePress(Action::EquipWeapon)) return;
    PlayClickSFX();
    const int id = WeaponID();
    if (!DataMgr::weapon().HasWeapon(id)) return;
    // Must come before the refresh, which compares the carried gun with the shown one to decide
    // whether Equip is still offered.
    DataMgr::weapon().SetCurrentSelectWeaponID(id);
    RefreshGunData();
    SdkExtension::ReportGunEvent(id, SS_Gun::gun_Equip, 1);
}

} // namespace Scrapfur
