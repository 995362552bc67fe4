#pragma once

#include "engine/object/object.h"
#include "framework/event/message_data.h"
#include "framework/ui/base_ui.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Transform;
} // namespace Engine

namespace Scrapfur {

class RoleSpineController;

/// The home screen, the hub between matches: the selected fighter holding the selected gun, a
/// button for every other screen (red points where a reward waits), the two mode menus, the
/// daily sign-in that opens by itself, and the channel's extras. Opened by the loading screen
/// and by GameToMainSceneCommand; hidden while a mode menu is up; closed by matchmaking.
///
/// Each button opens the panel registered under the name below (the panel implements the seam of
/// screens/common/panel_seams.h where a step is named): BtnGoldBox, BtnDiamondBox →
/// "CoinAndDiamondUI" (IWalletUI::OpenPage); BtnIntensify → "IntensifyUI"; BtnRank → "RankUI";
/// BtnActivity → "ActivityUI"; BtnSign → "SevenSignInUI" (also the daily pop-up); BtnLuckDraw →
/// "DrawUI"; BtnWeapons, BtnRole → "ShopUI" (IShopUI::Init, guns or fighters page); BtnSidebar →
/// "DouyinSidebarUI" (shown only where the channel has a side bar); BtnGoldWeapons →
/// "GoldWeaponUI"; BtnLimitedRole → "LimitedRoleUI" (after its own check).
/// The player card (ObjPlayerInfo: name, rank, coins, diamonds, wallet and settings) is the part
/// kPlayerCard, loaded into the node "main/ObjPlayerInfo"; the coin and diamond fly-ins land on
/// its counter icons (the UI manager's "CoinTarget" and "DiamondTarget" follow them).
class HomeUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kMenuMusic = "BGM/bgmMenu";
    static constexpr const char* kPortraitPrefix = "RoleSpine/RoleSpine_";
    static constexpr const char* kComingSoon = "敬请期待";
    static constexpr const char* kAllRolesOwned = "已拥有所有非隐藏角色";
    static constexpr const char* kPlayerCard = "UI/UIItem/Obj_PlayerInfo";

    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Button> btnGoldWeapons;
    Engine::Ref<Engine::Button> btnLimitedRole;
    Engine::Ref<Engine::Button> btnGoldBox;
    Engine::Ref<Engine::Button> btnDiamondBox;
    Engine::Ref<Engine::Button> btnLeisure;
    Engine::Ref<Engine::Button> btnAthletics;
    Engine::Ref<Engine::Button> btnWeapons;
    Engine::Ref<Engine::Button> btnRole;
    Engine::Ref<Engine::Button> btnIntensify;
    Engine::Ref<Engine::Button> btnActivity;
    Engine::Ref<Engine::Button> btnSign;
    Engine::Ref<Engine::Button> btnRank;
    Engine::Ref<Engine::Button> btnLuckDraw;
    Engine::Ref<Engine::Button> btnMoreGame;
    /// Where the fighter stands.
    Engine::Ref<Engine::Transform> trsRoot;
    /// Each the child "redPoint" of the button it marks.
    std::vector<Engine::Ref<Engine::GameObject>> redPoints;
    Engine::Ref<Engine::Button> btnSidebar;
    /// The figure on show.
    Engine::Ref<RoleSpineController> m_RoleSpineController;
    /// A figure per fighter, loaded once for the life of the panel.
    struct Figure {
        Engine::Ref<RoleSpineController> controller;
        bool loading = false;
    };
    std::map<int, Figure> m_RoleSpineControllers;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;
    void Dispose() override;

    /// Shows the selected fighter: its cached figure, or its portrait loaded once.
    void RefreshRoleSpine();
    /// The figure on show holds the selected gun.
    void RefreshRoleSpineWeapon();
    void RefreshRedPoint();
    /// The limited-offer button shows while some fighter of the offer is still in the table.
    void RefreshLimitBtn(const VantaFramework::MessageData* data = nullptr);
    void RefreshSidebarRedPoint(const VantaFramework::MessageData* data = nullptr);
    /// Every red point whose parent object is named `name`.
    void SetRedPoint(const std::string& name, bool isShow);
    /// The channel's extras on the home screen: a floating icon, the more-games button or a
    /// native icon. HideAD takes them down again.
    void ShowAD();
    void HideAD();
    void OnUnlockHiddenRole(const VantaFramework::MessageData* data = nullptr);

    // The buttons.
    void OnBtnGoldWeapons();
    void OnBtnLimitedRole();
    void OnBtnGoldBox();
    void OnBtnDiamondBox();
    void OnBtnIntensify();
    void OnBtnLeisure();
    void OnBtnAthletics();
    void OnBtnWeapons();
    void OnBtnRole();
    void OnBtnActivity();
    void OnBtnSign();
    void OnBtnRank();
    void OnBtnLuckDraw();
    void OnBtnSidebar();
    void OnBtnMoreGame();

    /// The daily rule: on the first start of a day, with a sign-in award waiting.
    static bool ShouldPopSignIn();

protected:
    /// Keeps the fly-ins' targets over the counters' places.
    void LateUpdate() override;

private:
    /// How a button opens its panel: a tip while the panel is not in the build; otherwise
    /// `setUp` on the opened panel, HideAD, and the UI event (panel, source) unless `report` is
    /// off.
    struct Opening {
        std::function<void(VantaFramework::BaseUI*)> setUp;
        bool hideADFirst = false;
        bool hideAD = true;
        bool report = true;
    };
    /// False (with the tip) when the panel is not in the build.
    bool OpenPanel(const std::string& panel, const std::string& source, Opening opening);
    bool OpenPanel(const std::string& panel, const std::string& source) { return OpenPanel(panel, source, Opening{}); }
    void OnFigureLoaded(int roleID, Engine::GameObject* figure);
    void ShowFigure(RoleSpineController* figure);
    void PlaceEffectTargets();
    void OnPlayerCardLoaded(Engine::GameObject* card);

    Engine::Ref<Engine::Transform> m_PlayerCardRoot;
    Engine::Ref<Engine::Transform> m_CoinPos;
    Engine::Ref<Engine::Transform> m_DiamondPos;
};

} // namespace Scrapfur
