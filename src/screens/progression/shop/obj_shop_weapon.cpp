/*
 * Fills one gun entry of the shop's list and reports presses on it to ShopUI. Init binds the entry
 * to its table record and adds RefreshButton to the panel's selection callbacks, so the entry
 * follows a choice made on another one. Ownership and the carried gun are read from the save at
 * each refresh, not stored here.
 */
#include "screens/progression/shop/obj_shop_weapon.h"

#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/progression/shop/shop_ui.h"

#include <fmt/format.h>

namespace Scrapfur {

void ObjShopWeapon::FindWidgets() {
    btnSelect = Find<Engine::Button>("btnSelect");
    imgBg = Find<Engine::Image>("imgBg");
    imgHight = Find<Engine::Transform>("imgBg/imgHight");
    imgWeapon = Find<Engine::Image>("imgWeapon");
    txtWeaponName = Find<Engine::Text>("txtWeaponName");
    objEquiped = Find<Engine::Transform>("objEquiped");
    objLock = Find<Engine::Transform>("objLock");
    ObjLockTip = Find<Engine::Transform>("objLock/ObjLockTip");
    objBuyTip = Find<Engine::Transform>("objLock/objBuyTip");
}

void ObjShopWeapon::Init(const Table::WeaponTable& record, ShopUI& shop) {
    FindWidgets();
    m_WeaponTable = &record;
    m_Shop = &shop;
    SetText(txtWeaponName.get(), record.Name);
    AddListener(btnSelect.get(), [this] { OnBtnSelect(); });
    Engine::Ref<ObjShopWeapon> self(this);
    // The panel keeps this callback, so it holds a reference to the entry and tests it before use.
    shop.AddSelectWeaponCallback([self](int weaponID) {
        if (ObjShopWeapon* item = self.get()) item->RefreshButton(weaponID);
    });
    // The gold look of a gun at the top level is chosen once, when the list is built.
    const bool gold = SaveWeaponTable().lv == Constants::MaxWeaponLevel;
    LoadSpriteAsync(imgWeapon.get(), fmt::format("{}{:02d}{}", Constants::Sprite_GunIcon, record.ID, gold ? "_1" : ""));
    // Starts from the carried gun; BuildWeaponList then refreshes again with the gun the panel
    // shows.
    RefreshButton(DataMgr::weapon().CurrentSelectWeaponID());
}

Table::SaveWeaponTable ObjShopWeapon::SaveWeaponTable() const { return DataMgr::weapon().GetSaveWeaponTable(id()); }

void ObjShopWeapon::RefreshButton(int currentClickWeaponID) {
    if (!m_WeaponTable) return;
    SetActive(imgHight.get(), currentClickWeaponID == id());
    // The marks all go off first, so a gun just bought does not keep its padlock.
    SetActive(objEquiped.get(), false);
    SetActive(objLock.get(), false);
    SetActive(ObjLockTip.get(), false);
    SetActive(objBuyTip.get(), false);
    const SaveWeapon& weapons = DataMgr::weapon();
    if (!weapons.HasWeapon(id())) {
        // Both tags are children of objLock and need it active to be seen. An unlock type other
        // than Diamond or AD leaves a bare padlock.
        SetActive(objLock.get(), true);
        if (m_WeaponTable->UnlockType == Table::UnlockType::Diamond) SetActive(objBuyTip.get(), true);
        else if (m_WeaponTable->UnlockType == Table::UnlockType::AD) SetActive(ObjLockTip.get(), true);
        return;
    }
    SetActive(objEquiped.get(), weapons.CurrentSelectWeaponID() == id());
}

void ObjShopWeapon::OnBtnSelect() {
    PlayClickSFX();
    if (ShopUI* shop = m_Shop.get()) shop->OnSelectWeapon(id());
}

void ObjShopWeapon::Dispose() { Release(imgWeapon.get()); }

} // namespace Scrapfur
