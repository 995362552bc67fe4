/*
 * Shows one fighter as a selectable card in the shop. A press goes to the shop, and selections the
 * shop announces come back through the callback registered in Init and end in RefreshButton.
 * Ownership and the equipped fighter are read from the save at each refresh, not kept in the card.
 */
#include "screens/progression/shop/obj_shop_role.h"

#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/role_head.h"
#include "screens/progression/shop/shop_ui.h"

#include <string>

namespace Scrapfur {

void ObjShopRole::FindWidgets() {
    btnSelect = Find<Engine::Button>("btnSelect");
    imgBg = Find<Engine::Image>("imgBg");
    imgHight = Find<Engine::Transform>("imgBg/imgHight");
    imgRoleBg = Find<Engine::Image>("imgRoleBg");
    imgRole = Find<Engine::Image>("imgRoleBg/imgRole");
    txtRoleName = Find<Engine::Text>("txtRoleName");
    objEquiped = Find<Engine::Transform>("objEquiped");
    objLock = Find<Engine::Transform>("objLock");
    ObjLockTips = Find<Engine::Transform>("objLock/ObjLockTips");
    ObjHiddenTips = Find<Engine::Transform>("objLock/ObjHiddenTips");
    ObjBuyTips = Find<Engine::Transform>("objLock/ObjBuyTips");
}

void ObjShopRole::Init(const Table::RoleTable& record, ShopUI& shop) {
    FindWidgets();
    // Only the address is kept, so the table row has to outlive the card.
    m_RoleTable = &record;
    m_Shop = &shop;
    SetText(txtRoleName.get(), record.Name);
    AddListener(btnSelect.get(), [this] { OnBtnSelect(); });
    Engine::Ref<ObjShopRole> self(this);
    // The shop may hold this callback longer than the card lives; the Ref then makes it do
    // nothing.
    shop.AddSelectRoleCallback([self](int roleID) {
        if (ObjShopRole* item = self.get()) item->RefreshButton(roleID);
    });
    LoadSpriteAsync(imgRoleBg.get(), kQualityPrefix + std::to_string(static_cast<int>(record.Quality)));
    LoadSpriteAsync(imgRole.get(), RoleHeadPicture(record));
    RefreshButton(DataMgr::role().CurrentSelectRoleID());
}

void ObjShopRole::RefreshButton(int currentClickRoleID) {
    if (!m_RoleTable) return;
    // The highlight follows the click, the equipped mark the saved choice: clicking 7 while owned
    // fighter 3 is equipped highlights 7 and leaves the mark on 3.
    SetActive(imgHight.get(), currentClickRoleID == id());
    // Everything goes off first, so the branches below only switch on what applies.
    SetActive(objLock.get(), false);
    SetActive(objEquiped.get(), false);
    SetActive(ObjLockTips.get(), false);
    SetActive(ObjHiddenTips.get(), false);
    SetActive(ObjBuyTips.get(), false);
    const SaveRole& roles = DataMgr::role();
    if (roles.HasRole(id())) {
        SetActive(objEquiped.get(), roles.CurrentSelectRoleID() == id());
        return;
    }
    SetActive(objLock.get(), true);
    switch (m_RoleTable->Unlock) {
    case Table::UnlockType::Hide: SetActive(ObjHiddenTips.get(), true); break;
    case Table::UnlockType::Diamond: SetActive(ObjBuyTips.get(), true); break;
    default: SetActive(ObjLockTips.get(), true); break;
    }
}

void ObjShopRole::OnBtnSelect() {
    PlayClickSFX();
    if (ShopUI* shop = m_Shop.get()) shop->OnSelectRole(id());
}

void ObjShopRole::Dispose() {
    Release(imgRole.get());
    Release(imgRoleBg.get());
}

} // namespace Scrapfur
