/*
 * Runs the fighter side of the shop: the details, the portrait on the stage and the buttons that
 * unlock, upgrade, equip or give a clue. RefreshRoleData redraws from the save and lets
 * ShopRules::RoleOfferFor choose the buttons, so an action changes the save first and refreshes
 * afterwards. Portraits load asynchronously and are cached by fighter id. Video rewards keep the
 * id from the moment of the press and check the save again when they arrive, because the panel or
 * the selection may have changed meanwhile.
 */
#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event/message_name.h"
#include "screens/progression/shop/shop_rules.h"
#include "screens/progression/shop/shop_ui.h"
#include "services/game/sdk_extension.h"

#include <string>

namespace Scrapfur {

namespace {

const char* const kUnlockRoleScene = "ShopUI_BtnUnlockRole";
const char* const kUpgradeRoleScene = "ShopUI_BtnUpgradeRole";
const char* const kUnlockHiddenRoleScene = "ShopUI_BtnUnlockHiddenRole";
const char* const kCluesScene = "ShopUI_BtnGetClues";

} // namespace

void ShopUI::RefreshRoleData() {
    const int id = RoleID();
    // The list entries registered these callbacks in their Init; each compares the id with its own
    // to light its frame.
    for (const auto& callback : m_OnSelectRoleCallBack) callback(id);
    // Undoes a drag: the stage goes back to the position that BuildRolePage recorded.
    if (Engine::RectTransform* stage = trsStage ? trsStage->gameObject()->rectTransform() : nullptr)
        stage->SetAnchoredPosition(m_StagePosition);

    SaveRole& roles = DataMgr::role();
    const Table::RoleTable* role = roles.GetRoleTable(id);
    const std::optional<Table::SaveRoleTable> saved = roles.GetSaveRoleTable(id);
    // A fighter not owned has no saved record and counts as 0 stars, so the hit points shown are
    // the base ones.
    const int stars = saved ? saved->star : 0;
    // The switch below only turns widgets on, so everything it can show is hidden first. The early
    // return for an unknown fighter then leaves no button of the previous fighter behind.
    for (Engine::Component* hidden : std::initializer_list<Engine::Component*>{
             objEquipedRole.get(), objHiddenRole.get(), btnUnlockRoleByDiamond.get(), btnUnlockRoleByAD.get(),
             btnUnlockHiddenRoleByAD.get(), btnEquipRole.get(), btnGetClues.get(), btnBuyRole.get(),
             btnUpgradeRoleByCoin.get(), btnUpgradeRoleByAD.get()})
        SetActive(hidden, false);
    LightStars(trsRoleStarRoot.get(), stars);
    if (!role) {
        Engine::Log::Error("ShopUI: fighter " + std::to_string(id) + " is not in the table");
        return;
    }
    SetText(txtRoleName.get(), role->Name);
    SetText(txtRoleBuyPrice.get(), role->Price);
    const int hp = ShopRules::RoleHp(*role, stars);
    SetText(txtRoleHp.get(), hp);
    if (!txtRoleAttributes.empty()) SetText(txtRoleAttributes[0].get(), hp);

    const bool equipped = roles.CurrentSelectRoleID() == id;
    // At most one case applies, and it decides the whole set of buttons. An owned fighter that is
    // not carried, for example, shows btnEquipRole alone, whatever its stars.
    switch (ShopRules::RoleOfferFor(*role, saved.has_value(), equipped, stars, roles.CanUnlockHiddenRole(id))) {
    case ShopRules::RoleOffer::None: break;
    case ShopRules::RoleOffer::Max: SetActive(objEquipedRole.get(), true); break;
    case ShopRules::RoleOffer::Upgrade:
        SetText(txtRoleUpgratePrice.get(), GetUpgradeRoleNeedCoin());
        SetActive(btnUpgradeRoleByCoin.get(), true);
        SetActive(btnUpgradeRoleByAD.get(), true);
        break;
    case ShopRules::RoleOffer::Equip: SetActive(btnEquipRole.get(), true); break;
    case ShopRules::RoleOffer::HiddenUnlock:
        // The two hidden cases both light objHiddenRole and differ only in the button beside it.
        SetActive(objHiddenRole.get(), true);
        SetActive(btnUnlockHiddenRoleByAD.get(), true);
        break;
    case ShopRules::RoleOffer::Clues:
        SetActive(objHiddenRole.get(), true);
        SetActive(btnGetClues.get(), true);
        break;
    case ShopRules::RoleOffer::Unlock:
        SetActive(btnUnlockRoleByDiamond.get(), true);
        SetActive(btnUnlockRoleByAD.get(), true);
        break;
    }
}

// Gives 0 both for a fighter not owned and at the top star, so a caller has to rule out those
// cases before it charges the result.
int ShopUI::GetUpgradeRoleNeedCoin() {
    const int id = RoleID();
    const std::optional<Table::SaveRoleTable> saved = DataMgr::role().GetSaveRoleTable(id);
    if (!saved) {
        Engine::Log::Error("未拥有角色" + std::to_string(id) + ".");
        return 0;
    }
    return ShopRules::UpgradeRolePrice(saved->star);
}

// The portrait ---------------------------------------------------------------------------------

void ShopUI::LoadRoleSpine() {
    const int id = RoleID();
    // An entry is in one of three states: a live controller is shown at once, a running load is
    // left to finish, and anything else, such as a controller that no longer exists, starts a new
    // load.
    auto cached = m_RoleSpineCacheDic.find(id);
    if (cached != m_RoleSpineCacheDic.end()) {
        if (RoleSpineController* portrait = cached->second.controller.get()) {
            ShowPortrait(portrait);
            return;
        }
        // OnPortraitLoaded will show the portrait if this fighter is still selected by then, so a
        // second request would only make a duplicate.
        if (cached->second.loading) return;
    }
    const Table::RoleTable* role = DataMgr::role().GetRoleTable(id);
    if (!role) return;
    // Marked as loading before the request goes out. Done afterwards, it would overwrite the
    // finished entry if the callback ran at once.
    m_RoleSpineCacheDic[id] = Portrait{{}, true};
    Engine::Ref<ShopUI> self(this);
    LoadTemplateAsync(std::string(Constants::Path_RoleSkeleton) + role->Res, trsRoleSpineRoot.get(),
                      [self, id](Engine::GameObject* portrait) {
                          if (ShopUI* shop = self.get()) {
                              shop->OnPortraitLoaded(id, portrait);
                          } else if (portrait) {
                              // With the panel gone nobody else holds the new instance, so the
                              // callback gives it back itself.
                              VantaFramework::Korvo::Asset()->ReleaseInstance(portrait);
                          }
                      });
}

void ShopUI::OnPortraitLoaded(int roleID, Engine::GameObject* portrait) {
    RoleSpineController* controller = portrait ? portrait->GetComponent<RoleSpineController>() : nullptr;
    if (!controller) {
        // Nothing cached, so the next selection tries again (the catalogue has named the key).
        m_RoleSpineCacheDic.erase(roleID);
        // A template without the controller still produced an instance, which has to be released.
        if (portrait) ReleaseInstance(portrait);
        return;
    }
    controller->SetScale(kPortraitScale);
    controller->m_RoleID = roleID;
    // Replaces the loading mark, so from now on LoadRoleSpine finds the controller and loads
    // nothing.
    m_RoleSpineCacheDic[roleID] = Portrait{controller, false};
    // A fighter selected while this one was loading wins; this one waits in the cache.
    if (roleID == RoleID()) ShowPortrait(controller);
    else SetActive(portrait, false);
}

void ShopUI::ShowPortrait(RoleSpineController* portrait) {
    RoleSpineController* shown = m_CurrentRoleSpineObj.get();
    // Only a different portrait is hidden; selecting the same one again does not switch it off and
    // on.
    if (shown && shown != portrait) SetActive(shown, false);
    m_CurrentRoleSpineObj = portrait;
    SetActive(portrait, true);
    SetSelectedGunOnPortrait();
}

// The actions ----------------------------------------------------------------------------------

void ShopUI::OnBtnUnlockRoleByDiamond() {
    if (!TakePress(Action::UnlockRoleByDiamond)) return;
    const int id = RoleID();
    SaveRole& roles = DataMgr::role();
    const Table::RoleTable* role = roles.GetRoleTable(id);
    // These checks come before the payment, so no diamonds are taken for a fighter already owned
    // or not sold for diamonds.
    if (!role || role->Unlock != Table::UnlockType::Diamond || roles.HasRole(id)) return;
    // Spend either takes the full price or leaves the wallet as it was, so a refusal needs no
    // refund.
    if (!Spend(Table::ResourcesType::diamond, role->Price)) {
        ShowTips(kNoDiamonds);
        OpenWallet(IWalletUI::kDiamondPage, "ShopUI_BtnUnlockRoleByDiamond");
        return;
    }
    PlayClickSFX();
    SendEvent(VantaFramework::MessageName::UpdateDiamond);
    roles.UnlockRole(id);
    // The new fighter is carried at once, so the refresh below goes past the Equip offer.
    roles.SetCurrentSelectRoleID(id);
    RefreshRoleData();
    ShowTips(kRoleUnlocked);
    SdkExtension::ReportResEvent(Table::ResourcesType::diamond, role->Price, SS_Res::use_BuyRole);
    SdkExtension::ReportRoleEvent(role->Name, SS_Role::get_Diamond);
}

void ShopUI::OnBtnUnlockRoleByAD() {
    if (!TakePress(Action::UnlockRoleByAD)) return;
    PlayClickSFX();
    SdkExtension::Report_RewardAd_BtnClick(kUnlockRoleScene);
    const int id = RoleID();
    // The callback captures the id and not the panel, which may be closed before the video ends.
    // It reaches the save through DataMgr and the panel through RefreshOpenShop.
    PlayVideo(kUnlockRoleScene, [id] {
        SaveRole& roles = DataMgr::role();
        const Table::RoleTable* role = roles.GetRoleTable(id);
        // The fighter may have been bought with diamonds in the meantime; then there is nothing
        // left to unlock.
        if (!role || roles.HasRole(id)) return;
        VantaFramework::Korvo::Audio()->PlayAudio(kBuySound);
        roles.UnlockRole(id);
        VantaFramework::Korvo::UI()->ShowTips(kRoleUnlocked);
        roles.SetCurrentSelectRoleID(id);
        RefreshOpenShop(false, true);
        SdkExtension::ReportRoleEvent(role->Name, SS_Role::get_Video);
    });
}

void ShopUI::OnBtnUpgradeRoleByCoin() {
    if (!TakePress(Action::UpgradeRoleByCoin)) return;
    PlayClickSFX();
    const int id = RoleID();
    SaveRole& roles = DataMgr::role();
    const std::optional<Table::SaveRoleTable> saved = roles.GetSaveRoleTable(id);
    if (!saved) return;
    const int price = GetUpgradeRoleNeedCoin();
    // At the top star the price is 0, which Spend accepts, so this check is what stops a further
    // upgrade.
    if (saved->star >= Constants::MaxRoleStar) return;
    if (!Spend(Table::ResourcesType::coin, price)) {
        ShowTips(kNoCoins);
        OpenWallet(IWalletUI::kCoinPage, "ShopUI_BtnUpgradeRoleByCoin");
        return;
    }
    SendEvent(VantaFramework::MessageName::UpdateCoin);
    roles.UpgradeRole(id, 1);
    RefreshRoleData();
}

void ShopUI::OnBtnUpgradeRoleByAD() {
    if (!TakePress(Action::UpgradeRoleByAD)) return;
    PlayClickSFX();
    const int id = RoleID();
    const std::optional<Table::SaveRoleTable> saved = DataMgr::role().GetSaveRoleTable(id);
    if (!saved || saved->star >= Constants::MaxRoleStar) return;
    // The star count at the press is compared again when the video ends. Pressed at 2 stars and
    // raised to 3 with coins meanwhile, the reward finds 3 instead of 2 and adds nothing.
    const int stars = saved->star;
    PlayVideo(kUpgradeRoleScene, [id, stars] {
        SaveRole& roles = DataMgr::role();
        const std::optional<Table::SaveRoleTable> now = roles.GetSaveRoleTable(id);
        if (!now || now->star != stars) return;
        roles.UpgradeRole(id, 1);
        RefreshOpenShop(false, true);
    });
}

void ShopUI::OnBtnEquipRole() {
    if (!TakePress(Action::EquipRole)) return;
    PlayClickSFX();
    const int id = RoleID();
    SaveRole& roles = DataMgr::role();
    const Table::RoleTable* role = roles.GetRoleTable(id);
    // Only an owned fighter can become the carried one.
    if (!role || !roles.HasRole(id)) return;
    roles.SetCurrentSelectRoleID(id);
    RefreshRoleData();
    SdkExtension::ReportRoleEvent(role->Name, SS_Role::role_Equip);
}

void ShopUI::OnBtnUnlockHiddenRoleByAD() {
    if (!TakePress(Action::UnlockHiddenRoleByAD)) return;
    PlayClickSFX();
    SdkExtension::Report_RewardAd_BtnClick(kUnlockHiddenRoleScene);
    const int id = RoleID();
    PlayVideo(kUnlockHiddenRoleScene, [id] {
        SaveRole& roles = DataMgr::role();
        const Table::RoleTable* role = roles.GetRoleTable(id);
        // Besides ownership, the hidden fighter's condition is tested again here, as the button
        // shown at the press reflects the save only at that moment.
        if (!role || roles.HasRole(id) || !roles.CanUnlockHiddenRole(id)) return;
        roles.UnlockRole(id);
        roles.SetCurrentSelectRoleID(id);
        RefreshOpenShop(false, true);
        SdkExtension::ReportRoleEvent(role->Name, SS_Role::get_Video);
    });
}

void ShopUI::OnBtnGetClues() {
    if (!TakePress(Action::GetClues)) return;
    PlayClickSFX();
    SdkExtension::Report_RewardAd_BtnClick(kCluesScene);
    const int id = RoleID();
    PlayVideo(kCluesScene, [id] {
        const Table::RoleTable* role = DataMgr::role().GetRoleTable(id);
        // ShowClueWnd takes its clue from the current selection, so it runs only if the shop is
        // open and still on the fighter the video was watched for. The event below is reported in
        // either case.
        if (ShopUI* shop = VantaFramework::Korvo::UI()->GetBase<ShopUI>(); shop && shop->RoleID() == id)
            shop->ShowClueWnd();
        if (role) SdkExtension::ReportRoleEvent(role->Name, SS_Role::hiddenRole_clues);
    });
}

void ShopUI::ShowClueWnd() {
    const SaveRole& roles = DataMgr::role();
    // The gem lookup is handed over as a function, which keeps ClueText independent of the save.
    ShowTipBox(ShopRules::ClueText(RoleID(), [&roles](int gem) { return roles.HasThanosGem(gem); }));
}

} // namespace Scrapfur
