/*
 * Drives the hub between matches: it shows the selected fighter, marks waiting rewards and opens
 * the other screens. Awake gathers the nodes, OnInit does the work of one opening (listeners,
 * player card, messages, sign-in), and OnShow refreshes whatever may have changed while another
 * panel was up. Fighter figures and the player card load asynchronously, so their callbacks hold a
 * handle to the panel and check it before use. Nearly all buttons go through OpenPanel, which
 * keeps the click sound, the build check, the channel's extras and the report in one order.
 */
#include "screens/flow/home_ui.h"

#include "battle/core/game_data.h"
#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "framework/core/korvo.h"
#include "framework/event/message_name.h"
#include "framework/ui/panel_classes.h"
#include "screens/common/panel_seams.h"
#include "screens/common/red_point_rules.h"
#include "screens/flow/athletics_ui.h"
#include "screens/flow/leisure_ui.h"
#include "screens/progression/obj_player_info.h"
#include "services/channel/app_config.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {

constexpr const char* kRedPoint = "redPoint";
constexpr const char* kSignInPanel = "SevenSignInUI";

// One active fighter in the limited list is enough; an empty list counts as no offer. The same
// test decides whether the button shows and whether a click opens the panel.
bool LimitedRoleOnOffer() {
    SaveRole& roles = DataMgr::role();
    for (int id : roles.GetLimitedRoleList()) {
        if (roles.IsActiveRole(id)) return true;
    }
    return false;
}

// Asks the current world's registered classes, so a panel counts as present only once its name has
// been registered.
bool InBuild(const std::string& panel) { return VantaFramework::PanelClasses::Of(Engine::World::Current()).Has(panel); }

} // namespace

void HomeUI::Awake() {
    main = Find<Engine::Transform>("main");
    btnGoldWeapons = Find<Engine::Button>("main/right/BtnGoldWeapons");
    btnLimitedRole = Find<Engine::Button>("main/right/BtnLimitedRole");
    btnIntensify = Find<Engine::Button>("main/right/BtnIntensify");
    btnGoldBox = Find<Engine::Button>("main/top/BtnGoldBox");
    btnDiamondBox = Find<Engine::Button>("main/top/BtnDiamondBox");
    btnSidebar = Find<Engine::Button>("main/top/BtnSidebar");
    btnMoreGame = Find<Engine::Button>("main/top/BtnMoreGame");
    btnSign = Find<Engine::Button>("main/left/BtnSign");
    btnActivity = Find<Engine::Button>("main/left/BtnActivity");
    btnRank = Find<Engine::Button>("main/left/BtnRank");
    btnLuckDraw = Find<Engine::Button>("main/left/BtnLuckDraw");
    btnWeapons = Find<Engine::Button>("main/bottom/BtnWeapons");
    btnRole = Find<Engine::Button>("main/bottom/BtnRole");
    btnAthletics = Find<Engine::Button>("main/modes/BtnAthletics");
    btnLeisure = Find<Engine::Button>("main/modes/BtnLeisure");
    trsRoot = Find<Engine::Transform>("main/trsRoot");
    m_PlayerCardRoot = Find<Engine::Transform>("main/ObjPlayerInfo");
    // Red points are gathered by node name from the whole panel, so a new one in the layout is
    // picked up without code; it lights only if RefreshRedPoint names its parent. The player card
    // loads later, so nodes inside it are not in this list.
    for (Engine::Transform* node : transform()->gameObject()->GetComponentsInChildren<Engine::Transform>(true)) {
        if (node->gameObject()->name() == kRedPoint) redPoints.emplace_back(node->gameObject());
    }
}

void HomeUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    PlayBGM(kMenuMusic, true);

    AddListener(btnGoldWeapons.get(), [this] { OnBtnGoldWeapons(); });
    AddListener(btnLimitedRole.get(), [this] { OnBtnLimitedRole(); });
    AddListener(btnGoldBox.get(), [this] { OnBtnGoldBox(); });
    AddListener(btnDiamondBox.get(), [this] { OnBtnDiamondBox(); });
    AddListener(btnIntensify.get(), [this] { OnBtnIntensify(); });
    AddListener(btnLeisure.get(), [this] { OnBtnLeisure(); });
    AddListener(btnAthletics.get(), [this] { OnBtnAthletics(); });
    AddListener(btnWeapons.get(), [this] { OnBtnWeapons(); });
    AddListener(btnRole.get(), [this] { OnBtnRole(); });
    AddListener(btnActivity.get(), [this] { OnBtnActivity(); });
    AddListener(btnSign.get(), [this] { OnBtnSign(); });
    AddListener(btnRank.get(), [this] { OnBtnRank(); });
    AddListener(btnLuckDraw.get(), [this] { OnBtnLuckDraw(); });
    AddListener(btnSidebar.get(), [this] { OnBtnSidebar(); });
    // Shown only on the one channel that offers more games.
    AddListener(btnMoreGame.get(), [this] { OnBtnMoreGame(); });

    m_RoleSpineControllers.clear();
    // The load may finish after the panel is gone. The callback therefore holds a handle instead
    // of a bare pointer, and an instance nobody can take over is released.
    Engine::Ref<HomeUI> self(this);
    LoadTemplateAsync(kPlayerCard, m_PlayerCardRoot.get(), [self](Engine::GameObject* card) {
        if (HomeUI* home = self.get()) {
            home->OnPlayerCardLoaded(card);
        } else if (card) {
            VantaFramework::Korvo::Asset()->ReleaseInstance(card);
        }
    });
    // No mode is chosen while the player is at home; the mode menus set both values again before
    // matchmaking.
    GameData::Set(GameModelType::None, GameTemeType::None);

    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    ui->InitEffect();
    ui->CloseOther<HomeUI>(true);

    // Must come after CloseOther, which would close the sign-in panel along with the rest.
    if (ShouldPopSignIn() && InBuild(kSignInPanel)) ui->Open(kSignInPanel);

    Vanta::VantaSdk::Instance()->OpenReview();

    // Each of these three registrations has its counterpart in OnClose with the same message and
    // method; a new one needs both lines.
    RegistEvent(VantaFramework::MessageName::UpdateHiddenRole, {this, &HomeUI::OnUnlockHiddenRole});
    RegistEvent(VantaFramework::MessageName::UpdateSidebarRedpoint, {this, &HomeUI::RefreshSidebarRedPoint});
    RegistEvent(VantaFramework::MessageName::UnLockRole, {this, &HomeUI::RefreshLimitBtn});

    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

// Selections, rewards and offers can change in the panels opened from here, so every return to the
// home screen reads them afresh.
void HomeUI::OnShow() {
    RefreshRoleSpine();
    RefreshRedPoint();
    RefreshLimitBtn();
    ShowAD();
    Vanta::VantaSdk::Instance()->HideBanner();
    SetActive(btnSidebar.get(), Vanta::VantaSdk::Instance()->IsSupportSidebar());
    PlaceEffectTargets();
}

void HomeUI::OnHide() { HideAD(); }

void HomeUI::OnClose() {
    HideAD();
    RemoveEvent(VantaFramework::MessageName::UpdateHiddenRole, {this, &HomeUI::OnUnlockHiddenRole});
    RemoveEvent(VantaFramework::MessageName::UpdateSidebarRedpoint, {this, &HomeUI::RefreshSidebarRedPoint});
    RemoveEvent(VantaFramework::MessageName::UnLockRole, {this, &HomeUI::RefreshLimitBtn});
}

void HomeUI::Dispose() {
    for (auto& [id, figure] : m_RoleSpineControllers) {
        // An entry whose figure is still loading holds an empty handle, hence the check.
        if (RoleSpineController* controller = figure.controller.get()) controller->Dispose();
    }
    m_RoleSpineControllers.clear();
    m_RoleSpineController.Reset();
}

bool HomeUI::ShouldPopSignIn() {
    const SaveActivity& activity = DataMgr::activity();
    return activity.isFirstLoginInToday && RedPointRules::SignIn(activity);
}

// The fighter ----------------------------------------------------------------------------------

void HomeUI::RefreshRoleSpine() {
    // Suppose fighter 3 is on show and 5 is selected for the first time: 5 starts loading and 3
    // stays visible. If the player goes back to 3 meanwhile, only its gun is refreshed, and 5
    // arrives hidden in the cache. Selecting 5 again then swaps the figures without a load.
    const int id = DataMgr::role().CurrentSelectRoleID();
    RoleSpineController* shown = m_RoleSpineController.get();
    if (shown && shown->m_RoleID == id) {
        RefreshRoleSpineWeapon();
        return;
    }
    auto cached = m_RoleSpineControllers.find(id);
    if (cached != m_RoleSpineControllers.end()) {
        if (RoleSpineController* figure = cached->second.controller.get()) {
            ShowFigure(figure);
            return;
        }
        // A second load for the same fighter would put two figures under trsRoot. An entry that is
        // neither loading nor holds a live figure falls through and loads again.
        if (cached->second.loading) return;
    }
    const Table::RoleTable* role = DataMgr::role().GetRoleTable(id);
    if (!role) {
        Engine::Log::Error(fmt::format("HomeUI: the selected fighter {} is not in the table; no figure", id));
        return;
    }
    // Marked before the load is requested, so the entry written by OnFigureLoaded replaces this
    // one and is never overwritten by it.
    m_RoleSpineControllers[id] = Figure{{}, true};
    Engine::Ref<HomeUI> self(this);
    LoadTemplateAsync(kPortraitPrefix + role->Res, trsRoot.get(), [self, id](Engine::GameObject* figure) {
        if (HomeUI* home = self.get()) {
            home->OnFigureLoaded(id, figure);
        } else if (figure) {
            VantaFramework::Korvo::Asset()->ReleaseInstance(figure);
        }
    });
}

void HomeUI::OnFigureLoaded(int roleID, Engine::GameObject* figure) {
    RoleSpineController* controller = figure ? figure->GetComponent<RoleSpineController>() : nullptr;
    if (!controller) {
        // Nothing cached: the next refresh tries again (the catalogue has named a missing key).
        m_RoleSpineControllers.erase(roleID);
        // An instance without the controller is of no use here but does exist, so it has to be
        // given back.
        if (figure) VantaFramework::Korvo::Asset()->ReleaseInstance(figure);
        return;
    }
    controller->SetScale(1);
    // RefreshRoleSpine compares this id with the selection to see whether the right figure is
    // already on show.
    controller->m_RoleID = roleID;
    m_RoleSpineControllers[roleID] = Figure{controller, false};
    // A fighter chosen while this one was on its way wins: the late figure waits in the cache.
    if (roleID == DataMgr::role().CurrentSelectRoleID()) {
        ShowFigure(controller);
    } else {
        SetActive(figure, false);
    }
}

// The new figure is stored before the gun is set, because RefreshRoleSpineWeapon works on the
// stored one. A cached figure may still hold the gun from its last showing, so the gun is set on
// every swap.
void HomeUI::ShowFigure(RoleSpineController* figure) {
    RoleSpineController* shown = m_RoleSpineController.get();
    if (shown && shown != figure) SetActive(shown, false);
    m_RoleSpineController = figure;
    SetActive(figure, true);
    RefreshRoleSpineWeapon();
}

// Does nothing while no figure is on show. A gun selected during a load is not lost, since
// ShowFigure calls this once the figure is there.
void HomeUI::RefreshRoleSpineWeapon() {
    if (RoleSpineController* figure = m_RoleSpineController.get())
        figure->SetWeaponSkin(DataMgr::weapon().CurrentSelectWeaponID(), true);
}

void HomeUI::OnUnlockHiddenRole(const VantaFramework::MessageData* /*data*/) { RefreshRoleSpine(); }

// Red points and the offer -------------------------------------------------------------------

void HomeUI::RefreshRedPoint() {
    // No rule feeds this button: its point is switched off on every refresh.
    SetRedPoint("BtnIntensify", false);
    SetRedPoint("BtnActivity", RedPointRules::Activity(DataMgr::activity()));
    SetRedPoint("BtnSign", RedPointRules::SignIn(DataMgr::activity()));
    SetRedPoint("BtnRank", RedPointRules::Rank(DataMgr::militaryRank()));
    SetRedPoint("BtnLuckDraw", RedPointRules::LuckDraw(DataMgr::activity()));
    RefreshSidebarRedPoint();
}

void HomeUI::RefreshSidebarRedPoint(const VantaFramework::MessageData* /*data*/) {
    SetRedPoint("BtnSidebar", RedPointRules::Sidebar());
}

// `name` is the name of the button's node in the layout, such as "BtnSign", not of the member. A
// name without a red point changes nothing, and points that no longer exist are passed over.
void HomeUI::SetRedPoint(const std::string& name, bool isShow) {
    for (const Engine::Ref<Engine::GameObject>& point : redPoints) {
        Engine::GameObject* go = point.get();
        Engine::Transform* parent = go ? go->transform()->parent() : nullptr;
        if (parent && parent->gameObject()->name() == name) go->SetActive(isShow);
    }
}

// The message carries nothing that is needed here; the offer is worked out again from the save
// data, so OnShow can call this without one.
void HomeUI::RefreshLimitBtn(const VantaFramework::MessageData* /*data*/) {
    SetActive(btnLimitedRole.get(), LimitedRoleOnOffer());
}

// The channel's extras -----------------------------------------------------------------------

void HomeUI::ShowAD() {
    Vanta::VantaSdk* sdk = Vanta::VantaSdk::Instance();
    switch (Vanta::AppConfig::CHANNEL()) {
    case Vanta::AppChannel::Pella:
        if (sdk->GetChannelName() == Vanta::ChannelName::Vivo) sdk->ShowFloatIconAd(1, 1);
        // HideAD takes down only the icons the SDK draws; this button belongs to the panel and
        // keeps its state.
        if (sdk->GetChannelName() == Vanta::ChannelName::Oppo) SetActive(btnMoreGame.get(), true);
        break;
    case Vanta::AppChannel::WeChat_Lumen: sdk->ShowNativeIcon("HomeUI", 0.4f, 0); break;
    default: break;
    }
}

// Can run several times for one ShowAD: OnBtnActivity, for example, hides before the panel opens
// and again once it is open. It must mirror the channel cases of ShowAD, or an icon stays over the
// next panel.
void HomeUI::HideAD() {
    Vanta::VantaSdk* sdk = Vanta::VantaSdk::Instance();
    switch (Vanta::AppConfig::CHANNEL()) {
    case Vanta::AppChannel::Pella:
        if (sdk->GetChannelName() == Vanta::ChannelName::Vivo) sdk->HideFloatIcon();
        break;
    case Vanta::AppChannel::WeChat_Lumen: sdk->HideNativeIcon(); break;
    default: break;
    }
}

// The buttons ----------------------------------------------------------------------------------

bool HomeUI::OpenPanel(const std::string& panel, const std::string& source, Opening opening) {
    // The click sounds even when only the tip follows.
    PlayClickSFX();
    if (!InBuild(panel)) {
        ShowTips(kComingSoon);
        return false;
    }
    if (opening.hideADFirst) HideAD();
    Engine::Ref<HomeUI> self(this);
    // The set-up step and the report do not depend on the home panel still being there; only
    // HideAD needs it.
    VantaFramework::Korvo::UI()->Open(panel, [self, panel, source, opening](VantaFramework::BaseUI* opened) {
        if (opening.setUp) opening.setUp(opened);
        HomeUI* home = self.get();
        if (home && opening.hideAD) home->HideAD();
        if (opening.report) SdkExtension::ReportUIEvent(panel, source, -1);
    });
    // True means that the opening was requested; the set-up step and the report belong to the
    // callback.
    return true;
}

namespace {

/// The set-up step of a panel reached through its seam; a panel without it is logged.
template <class Seam>
std::function<void(VantaFramework::BaseUI*)> Through(const char* panel, std::function<void(Seam&)> step) {
    // The cast also fails for a null panel, so both cases end in the log and the step runs only on
    // a panel that implements the seam.
    return [panel, step = std::move(step)](VantaFramework::BaseUI* opened) {
        if (auto* seam = dynamic_cast<Seam*>(opened)) {
            step(*seam);
        } else {
            Engine::Log::Error(fmt::format("HomeUI: {} does not offer the step the home screen needs", panel));
        }
    };
}

} // namespace

void HomeUI::OnBtnGoldWeapons() { OpenPanel("GoldWeaponUI", "HomeUI_BtnGoldWeapon"); }

void HomeUI::OnBtnLimitedRole() {
    // Checked again at the click, because the offer may have run out since the button was last
    // refreshed.
    if (!LimitedRoleOnOffer()) {
        PlayClickSFX();
        ShowTips(kAllRolesOwned);
        return;
    }
    OpenPanel("LimitedRoleUI", "HomeUI_BtnLimitedRole");
}

void HomeUI::OnBtnGoldBox() {
    // Both wallet buttons open the same panel and differ only in the page chosen once it is open
    // and in the reported source.
    OpenPanel("CoinAndDiamondUI", "HomeUI_BtnGoldBox",
              {Through<IWalletUI>("CoinAndDiamondUI", [](IWalletUI& w) { w.OpenPage(IWalletUI::kCoinPage); })});
}

void HomeUI::OnBtnDiamondBox() {
    OpenPanel("CoinAndDiamondUI", "HomeUI_BtnDiamondBox",
              {Through<IWalletUI>("CoinAndDiamondUI", [](IWalletUI& w) { w.OpenPage(IWalletUI::kDiamondPage); })});
}

void HomeUI::OnBtnIntensify() { OpenPanel("IntensifyUI", "HomeUI_BtnIntensify"); }

void HomeUI::OnBtnLeisure() { OpenPanel("LeisureUI", "HomeUI_BtnLeisure"); }

void HomeUI::OnBtnAthletics() {
    // The banner is asked for only when the panel is in the build; after a mere tip the home
    // screen stays as it is.
    if (OpenPanel("AthleticsUI", "HomeUI_BtnAthletic")) SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void HomeUI::OnBtnWeapons() {
    // Shares "ShopUI" with OnBtnRole; the page passed to Init decides whether guns or fighters
    // come up.
    if (OpenPanel("ShopUI", "HomeUI_BtnWeapon",
                  {Through<IShopUI>("ShopUI", [](IShopUI& shop) { shop.Init(IShopUI::kGunsPage); })}))
        SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void HomeUI::OnBtnRole() {
    if (OpenPanel("ShopUI", "HomeUI_BtnRole",
                  {Through<IShopUI>("ShopUI", [](IShopUI& shop) { shop.Init(IShopUI::kFightersPage); })}))
        SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

// The extras go before the opening is requested, not only in its callback, so they do not linger
// while the panel loads.
void HomeUI::OnBtnActivity() { OpenPanel("ActivityUI", "HomeUI_BtnActivity", {.setUp = {}, .hideADFirst = true}); }

void HomeUI::OnBtnSign() { OpenPanel(kSignInPanel, "HomeUI_BtnSignIn"); }

void HomeUI::OnBtnRank() { OpenPanel("RankUI", "HomeUI_BtnRank"); }

void HomeUI::OnBtnLuckDraw() { OpenPanel("DrawUI", "HomeUI_BtnLuckDraw"); }

void HomeUI::OnBtnSidebar() {
    // The side bar panel leaves the channel's extras up, and with the report off its source is not
    // used.
    OpenPanel("DouyinSidebarUI", "", {.setUp = {}, .hideADFirst = false, .hideAD = false, .report = false});
}

void HomeUI::OnBtnMoreGame() {
    // The SDK opens this one, not the UI manager, so it bypasses OpenPanel and plays the click
    // itself.
    PlayClickSFX();
    Engine::Log::Info("打开更多精彩");
    Vanta::VantaSdk::Instance()->OpenMoreGame();
}

// The fly-ins' targets -------------------------------------------------------------------------

void HomeUI::LateUpdate() { PlaceEffectTargets(); }

// Until the card is here both spots are empty and PlaceEffectTargets moves nothing. A card without
// ObjPlayerInfo leaves them so.
void HomeUI::OnPlayerCardLoaded(Engine::GameObject* card) {
    const ObjPlayerInfo* info = card ? card->GetComponent<ObjPlayerInfo>() : nullptr;
    if (!info) return;
    m_CoinPos = info->trsCoin;
    m_DiamondPos = info->trsDiamond;
    PlaceEffectTargets();
}

// Runs on show, when the card arrives and in every LateUpdate, so the targets follow the counters
// if the layout shifts.
void HomeUI::PlaceEffectTargets() {
    Engine::Transform* root = VantaFramework::Korvo::UI()->effectRoot();
    if (!root) return;
    // The names are those of nodes under the effect root; a missing spot or node skips only its
    // own pair.
    const std::pair<Engine::Transform*, const char*> targets[] = {{m_CoinPos.get(), "CoinTarget"},
                                                                  {m_DiamondPos.get(), "DiamondTarget"}};
    for (const auto& [spot, name] : targets) {
        Engine::Transform* target = spot ? root->Find(name) : nullptr;
        // Written only on a difference, so a still screen causes no transform changes frame after
        // frame.
        if (target && target->position() != spot->position()) target->SetPosition(spot->position());
    }
}

} // namespace Scrapfur
