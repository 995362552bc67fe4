/*
 * Sets up the shop panel, switches between its gun and fighter pages, and holds what both rely on:
 * the selected ids, the lists, payment and video rewards. Awake finds the widgets, and OnInit
 * wires them up and starts two routines that load the list entries one by one. A press on an entry
 * changes the selected id and refreshes that page's details. Purchases go through TakePress and
 * Spend, while video rewards come back through PlayVideo and find the panel again with
 * RefreshOpenShop. Dispose stops the routines before it releases what they built.
 */
#include "screens/progression/shop/shop_ui.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/event/message_name.h"
#include "screens/progression/shop/obj_shop_role.h"
#include "screens/progression/shop/obj_shop_weapon.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <memory>
#include <string>

namespace Scrapfur {

namespace {

const char* const kHomeUI = "HomeUI";
const char* const kWalletUI = "CoinAndDiamondUI";

} // namespace

void ShopUI::Awake() {
    btnReturn = Find<Engine::Button>("btnReturn");
    btnWeapon = Find<Engine::Toggle>("tabs/btnWeapon");
    btnRole = Find<Engine::Toggle>("tabs/btnRole");
    pageWeapon = Find<Engine::Transform>("pageWeapon");
    pageRole = Find<Engine::Transform>("pageRole");
    trsStage = Find<Engine::Transform>("trsStage");
    trsRoleSpineRoot = Find<Engine::Transform>("trsStage/trsRoleSpineRoot");
    objHiddenRole = Find<Engine::Transform>("trsStage/objHiddenRole");

    const std::string gun = "pageWeapon/detail/";
    trsShopWepoanRoot = Find<Engine::Transform>("pageWeapon/list/Viewport/Content");
    txtWeaponName = Find<Engine::Text>(gun + "txtWeaponName");
    trsWeaponStarRoot = Find<Engine::Transform>(gun + "trsWeaponStarRoot");
    // The rows follow the order of ShopRules::WeaponAttributes, from damage in attr_0 to range in
    // attr_5, so the two orders have to change together.
    for (int i = 0; i < 6; ++i) {
        const std::string row = gun + "attrs/attr_" + std::to_string(i);
        imgWeaponAttrs[i] = Find<Engine::Image>(row + "/bar/imgFill");
        txtWeaponAttrs[i] = Find<Engine::Text>(row + "/txtValue");
    }
    btnUnlockWeaponByDiamond = Find<Engine::Button>(gun + "btnUnlockWeaponByDiamond");
    txtWeaponBuyPrice = Find<Engine::Text>(gun + "btnUnlockWeaponByDiamond/txtWeaponBuyPrice");
    btnUnlockWeaponByAD = Find<Engine::Button>(gun + "btnUnlockWeaponByAD");
    btnUpgradeWeaponByCoin = Find<Engine::Button>(gun + "btnUpgradeWeaponByCoin");
    txtWeaponUpgratePrice = Find<Engine::Text>(gun + "btnUpgradeWeaponByCoin/txtWeaponUpgratePrice");
    btnUpgradeWeaponByAD = Find<Engine::Button>(gun + "btnUpgradeWeaponByAD");
    btnEquipWeapon = Find<Engine::Button>(gun + "btnEquipWeapon");
    btnBuyWeapon = Find<Engine::Button>(gun + "btnBuyWeapon");
    objMax = Find<Engine::Transform>(gun + "objMax");
    objRank = Find<Engine::Transform>(gun + "objRank");

    const std::string role = "pageRole/detail/";
    trsShopRoleRoot = Find<Engine::Transform>("pageRole/list/Viewport/Content");
    txtRoleName = Find<Engine::Text>(role + "txtRoleName");
    trsRoleStarRoot = Find<Engine::Transform>(role + "trsRoleStarRoot");
    txtRoleHp = Find<Engine::Text>(role + "hp/txtRoleHp");
    // The fighter has a single attribute row; RefreshRoleData writes the hit points here as well
    // as in txtRoleHp.
    txtRoleAttributes = {Find<Engine::Text>(role + "attrs/attr_0/txtValue")};
    btnUnlockRoleByDiamond = Find<Engine::Button>(role + "btnUnlockRoleByDiamond");
    txtRoleBuyPrice = Find<Engine::Text>(role + "btnUnlockRoleByDiamond/txtRoleBuyPrice");
    btnUnlockRoleByAD = Find<Engine::Button>(role + "btnUnlockRoleByAD");
    btnUnlockHiddenRoleByAD = Find<Engine::Button>(role + "btnUnlockHiddenRoleByAD");
    btnGetClues = Find<Engine::Button>(role + "btnGetClues");
    btnEquipRole = Find<Engine::Button>(role + "btnEquipRole");
    btnBuyRole = Find<Engine::Button>(role + "btnBuyRole");
    btnUpgradeRoleByCoin = Find<Engine::Button>(role + "btnUpgradeRoleByCoin");
    txtRoleUpgratePrice = Find<Engine::Text>(role + "btnUpgradeRoleByCoin/TxtRoleUpgratePrice");
    btnUpgradeRoleByAD = Find<Engine::Button>(role + "btnUpgradeRoleByAD");
    objEquipedRole = Find<Engine::Transform>(role + "objEquipedRole");
}

void ShopUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    AddListener(btnReturn.get(), [this] { OnBtnReturn(); });
    RegistEvent(VantaFramework::MessageName::UpdateHiddenRole, {this, &ShopUI::OnUnlockHiddenRole});
    // The home screen stays hidden while the shop is open; OnClose shows it again.
    if (BaseUI* home = VantaFramework::Korvo::UI()->GetBase(kHomeUI)) home->Hide();
    Engine::Ref<ShopUI> self(this);
    for (const bool weapons : {true, false}) {
        Engine::Toggle* toggle = weapons ? btnWeapon.get() : btnRole.get();
        if (!toggle) continue;
        toggle->onValueChanged().AddListener([self, weapons](bool on) {
            // A toggle also reports being switched off. Only the one switched on picks the page,
            // so the order in which the two report does not matter.
            if (ShopUI* shop = self.get(); shop && on) shop->ShowPage(weapons);
        });
    }
    BuildRolePage();
    BuildWeaponPage();
    // The gun page opens unless btnRole is on, and also when that toggle is missing.
    ShowPage(!btnRole || !btnRole->isOn());
}

void ShopUI::Init(int pageID) {
    Engine::Toggle* on = pageID == kGunsPage ? btnWeapon.get() : btnRole.get();
    if (on) on->SetIsOn(true);
    // Called directly as well, so the page is right even if the toggle was already on or was not
    // found. Every id other than kGunsPage leads to the fighters.
    ShowPage(pageID == kGunsPage);
}

void ShopUI::OnShow() { SdkExtension::ShowInters("ShopUI"); }

void ShopUI::OnClose() {
    if (BaseUI* home = VantaFramework::Korvo::UI()->GetBase(kHomeUI)) home->Show();
    // Names the same message and handler as the registration in OnInit, so that the pair matches.
    RemoveEvent(VantaFramework::MessageName::UpdateHiddenRole, {this, &ShopUI::OnUnlockHiddenRole});
}

void ShopUI::Dispose() {
    // Comes first, as a list routine that kept running would go on requesting entries while the
    // lists are being emptied.
    StopAllRoutines();
    for (auto& [id, portrait] : m_RoleSpineCacheDic)
        if (RoleSpineController* controller = portrait.controller.get()) controller->Dispose();
    m_RoleSpineCacheDic.clear();
    m_CurrentRoleSpineObj.Reset();
    for (const Engine::Ref<ObjShopWeapon>& item : m_ObjShopWeaponList) {
        if (ObjShopWeapon* weapon = item.get()) {
            // The entry gives back its icon before its object is released, while the image widget
            // is still there.
            weapon->Dispose();
            ReleaseInstance(weapon->gameObject());
        }
    }
    m_ObjShopWeaponList.clear();
    for (const Engine::Ref<ObjShopRole>& item : m_ObjShopRoleList) {
        if (ObjShopRole* role = item.get()) {
            role->Dispose();
            ReleaseInstance(role->gameObject());
        }
    }
    m_ObjShopRoleList.clear();
    // These callbacks refer to the entries released above, so they are dropped along with them.
    m_OnSelectWeaponCallBack.clear();
    m_OnSelectRoleCallBack.clear();
}

int ShopUI::WeaponID() {
    // -1 means nothing chosen yet. The first call takes the carried gun and keeps it, so the
    // selection afterwards moves only when it is set, not when another gun is carried.
    if (m_WeaponID == -1) m_WeaponID = DataMgr::weapon().CurrentSelectWeaponID();
    return m_WeaponID;
}

int ShopUI::RoleID() {
    // Works as in WeaponID: the carried fighter is only the starting point of the selection.
    if (m_RoleID == -1) m_RoleID = DataMgr::role().CurrentSelectRoleID();
    return m_RoleID;
}

void ShopUI::ShowPage(bool weapons) {
    SetActive(pageWeapon.get(), weapons);
    SetActive(pageRole.get(), !weapons);
}

// The lists ------------------------------------------------------------------------------------

void ShopUI::BuildWeaponPage() {
    AddListener(btnUnlockWeaponByDiamond.get(), [this] { OnBtnUnlockWeaponByDiamond(); });
    AddListener(btnUnlockWeaponByAD.get(), [this] { OnBtnUnlockWeaponByAD(); });
    AddListener(btnUpgradeWeaponByCoin.get(), [this] { OnBtnUpgradeWeaponByCoin(); });
    AddListener(btnUpgradeWeaponByAD.get(), [this] { OnBtnUpgradeWeaponByAD(); });
    AddListener(btnEquipWeapon.get(), [this] { OnBtnEquipWeapon(); });
    StartRoutine(BuildWeaponList());
    // The details do not wait for the list, which needs at least one frame for each gun.
    RefreshGunData();
}

void ShopUI::BuildRolePage() {
    AddListener(btnGetClues.get(), [this] { OnBtnGetClues(); });
    AddListener(btnEquipRole.get(), [this] { OnBtnEquipRole(); });
    AddListener(btnUnlockRoleByDiamond.get(), [this] { OnBtnUnlockRoleByDiamond(); });
    AddListener(btnUnlockRoleByAD.get(), [this] { OnBtnUnlockRoleByAD(); });
    AddListener(btnUnlockHiddenRoleByAD.get(), [this] { OnBtnUnlockHiddenRoleByAD(); });
    AddListener(btnUpgradeRoleByCoin.get(), [this] { OnBtnUpgradeRoleByCoin(); });
    AddListener(btnUpgradeRoleByAD.get(), [this] { OnBtnUpgradeRoleByAD(); });
    if (Engine::RectTransform* stage = trsStage ? trsStage->gameObject()->rectTransform() : nullptr) {
        // The resting position is recorded before any drag can move the stage; RefreshRoleData
        // puts the stage back there.
        m_StagePosition = stage->anchoredPosition();
        Engine::GameObject* drag = stage->gameObject();
        OnBeginDrag(drag, [this](Engine::PointerEventData&, const VantaFramework::ObjectArgs&) {
            // Decided once, as the drag begins: the stage moves only for fighter kStageRoleID and
            // only while gem kStageGemID is not held. For other fighters the drag events arrive
            // but do nothing.
            m_CanDrag = RoleID() == kStageRoleID && !DataMgr::role().HasThanosGem(kStageGemID);
        });
        OnDrag(drag, [this](Engine::PointerEventData& event, const VantaFramework::ObjectArgs&) {
            Engine::Transform* moved = trsStage.get();
            if (!m_CanDrag || !moved) return;
            // UI world positions are screen pixels: the pointer is the point to move to.
            moved->SetPosition({event.position.x, event.position.y, moved->position().z});
        });
        OnEndDrag(drag, [this](Engine::PointerEventData&, const VantaFramework::ObjectArgs&) { m_CanDrag = false; });
    }
    StartRoutine(BuildRoleList());
    LoadRoleSpine();
    RefreshRoleData();
}

Engine::Routine ShopUI::BuildWeaponList() {
    for (const Table::WeaponTable* record : DataMgr::weapon().GetAllWeaponTable()) {
        // Set before the request, because a load that finished at once would otherwise clear the
        // flag too early and leave the routine waiting.
        m_ItemPending[0] = true;
        Engine::Ref<ShopUI> self(this);
        LoadTemplateAsync(ObjShopWeapon::kTemplate, trsShopWepoanRoot.get(), [self, record](Engine::GameObject* obj) {
            ShopUI* shop = self.get();
            ObjShopWeapon* item = obj ? obj->GetComponent<ObjShopWeapon>() : nullptr;
            if (!shop || !item) {
                // If the panel is gone or the template lacks the component, no list takes the
                // instance, so it is given back here.
                if (obj) VantaFramework::Korvo::Asset()->ReleaseInstance(obj);
                // The flag is cleared on failure too, or the routine would never get past its
                // wait. That gun is left out and the next one follows.
                if (shop) shop->m_ItemPending[0] = false;
                return;
            }
            item->Init(*record, *shop);
            // Init lit the frame of the carried gun, but the player may have selected another one
            // while the list was still loading.
            item->RefreshButton(shop->WeaponID());
            shop->m_ObjShopWeaponList.emplace_back(item);
            shop->m_ItemPending[0] = false;
        });
        // The next entry is requested only when this one is finished, so the list keeps the
        // table's order. The extra frame spreads the work of building it.
        co_await Engine::WaitUntil{[this] { return !m_ItemPending[0]; }};
        co_await Engine::NextFrame{};
    }
    m_WeaponListBuilt = true;
}

Engine::Routine ShopUI::BuildRoleList() {
    for (const Table::RoleTable* record : DataMgr::role().GetAllRoleTable()) {
        // The same steps as in BuildWeaponList, with a flag of its own: both routines run side by
        // side, and neither may end the other's wait.
        m_ItemPending[1] = true;
        Engine::Ref<ShopUI> self(this);
        LoadTemplateAsync(ObjShopRole::kTemplate, trsShopRoleRoot.get(), [self, record](Engine::GameObject* obj) {
            ShopUI* shop = self.get();
            ObjShopRole* item = obj ? obj->GetComponent<ObjShopRole>() : nullptr;
            if (!shop || !item) {
                if (obj) VantaFramework::Korvo::Asset()->ReleaseInstance(obj);
                if (shop) shop->m_ItemPending[1] = false;
                return;
            }
            item->Init(*record, *shop);
            item->RefreshButton(shop->RoleID());
            shop->m_ObjShopRoleList.emplace_back(item);
            shop->m_ItemPending[1] = false;
        });
        co_await Engine::WaitUntil{[this] { return !m_ItemPending[1]; }};
        co_await Engine::NextFrame{};
    }
    m_RoleListBuilt = true;
}

void ShopUI::OnSelectWeapon(int id) {
    // A press on the gun already shown changes nothing, so the refresh is skipped.
    if (id == WeaponID()) return;
    SetWeaponID(id);
    RefreshGunData();
}

void ShopUI::OnSelectRole(int id) {
    if (id == RoleID()) return;
    SetRoleID(id);
    RefreshRoleData();
    // The details change at once, but the former portrait stays on the stage until the new one has
    // loaded, unless it is already in the cache.
    LoadRoleSpine();
}

void ShopUI::LightStars(Engine::Transform* root, int count) {
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* star = root->GetChild(i);
        // The first child of each star is its lit part. A count of 2 lights the stars at index 0
        // and 1 and darkens the rest, so the same call also takes stars away; a star without
        // children is skipped.
        if (star->childCount() > 0) SetActive(star->GetChild(0)->gameObject(), i < count);
    }
}

// Paying ---------------------------------------------------------------------------------------

bool ShopUI::TakePress(Action action) {
    const std::int64_t frame = Engine::Time::frameCount();
    // Lets each action through once per frame. A second press in frame 120 finds 120 stored and is
    // refused, while one in frame 121 passes. Actions are stored separately and do not block each
    // other.
    auto [at, fresh] = m_PressFrame.try_emplace(action, frame);
    if (!fresh && at->second == frame) return false;
    at->second = frame;
    return true;
}

bool ShopUI::Spend(Table::ResourcesType type, int price) {
    SaveResources& wallet = DataMgr::resources();
    // A negative price would pass the balance test below, and subtracting it would add to the
    // wallet.
    if (price < 0) {
        Engine::Log::Error("ShopUI: a negative price " + std::to_string(price) + " is not paid");
        return false;
    }
    // Any type other than coin is paid in diamonds. The balance is compared before it is changed,
    // so a refused payment leaves it untouched, and a price equal to the balance is accepted.
    if (type == Table::ResourcesType::coin) {
        if (wallet.Coin() < price) return false;
        wallet.SetCoin(wallet.Coin() - price);
    } else {
        if (wallet.Diamond() < price) return false;
        wallet.SetDiamond(wallet.Diamond() - price);
    }
    return true;
}

void ShopUI::OpenWallet(int page, const std::string& reportFrom) {
    VantaFramework::Korvo::UI()->Open(kWalletUI, [page](VantaFramework::BaseUI* opened) {
        // The page is chosen once the panel is handed over. The cast gives null if there is no
        // panel or it is not a wallet, and then no page is chosen.
        if (auto* wallet = dynamic_cast<IWalletUI*>(opened)) wallet->OpenPage(page);
    });
    if (!reportFrom.empty()) SdkExtension::ReportUIEvent(kWalletUI, reportFrom, -1);
}

void ShopUI::PlayVideo(const std::string& sceneName, std::function<void()> success) {
    if (!Vanta::VantaSdk::Instance()->GetVideoFlag()) {
        ShowTips(kNoVideo);
        return;
    }
    // The flag is shared, not copied, so all copies of the callback see the same one. However
    // often the video reports success, the reward is given once.
    auto paid = std::make_shared<bool>(false);
    SdkExtension::ShowAD(sceneName, [paid, success = std::move(success)] {
        if (*paid) return;
        *paid = true;
        success();
    });
}

void ShopUI::RefreshOpenShop(bool gun, bool role) {
    // The shop is looked up anew because a video can outlast the panel that started it. If it is
    // closed there is nothing to redraw; the save already holds the change.
    ShopUI* shop = VantaFramework::Korvo::UI()->GetBase<ShopUI>();
    if (!shop) return;
    if (role) shop->RefreshRoleData();
    if (gun) shop->RefreshGunData();
}

void ShopUI::OnUnlockHiddenRole(const VantaFramework::MessageData* /*data*/) {
    PlayClickSFX();
    // When the save now allows the selected hidden fighter to be unlocked, this replaces the clue
    // button with the unlock button.
    RefreshRoleData();
    RefreshGunData();
}

void ShopUI::OnBtnReturn() {
    PlayClickSFX();
    Close();
}

} // namespace Scrapfur
