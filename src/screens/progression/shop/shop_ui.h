#pragma once

#include "data/tables/table_enums.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/event/message_data.h"
#include "framework/ui/base_ui.h"
#include "screens/common/panel_seams.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
class Toggle;
class Transform;
} // namespace Engine

namespace Scrapfur {

class ObjShopRole;
class ObjShopWeapon;
class RoleSpineController;

/// The shop: a page of guns and a page of fighters, each a scrolling list beside the detail of the
/// selected item (bars, stars and the actions its state allows: unlock with diamonds or a video,
/// upgrade with coins or a video, equip). The selected fighter stands in the middle holding the
/// selected gun. Hidden fighters are listed with a clue, or a free unlock once their egg is solved.
///
/// Every purchase checks the balance first and changes nothing when it falls short (the wallet
/// opens on that page); a video pays only when watched to the end, once, and only while what it
/// was watched for still applies (the gun still unowned, the level still the one shown).
class ShopUI : public VantaFramework::BaseUI, public IShopUI {
public:
    static constexpr const char* kNoVideo = "暂无广告";
    static constexpr const char* kNoDiamonds = "钻石不足,无法购买.";
    static constexpr const char* kNoCoins = "金币不足,无法升级.";
    static constexpr const char* kRoleUnlocked = "解锁角色成功";
    static constexpr const char* kBuySound = "Sfx/sfx_buy";
    /// The portrait's size on the stage.
    static constexpr float kPortraitScale = 0.8f;
    /// The activity counted when a gun reaches the top level with coins.
    static constexpr int kMaxGunActivity = 4;
    /// Fighter 19's stage may be dragged aside while gem 0 is still behind it.
    static constexpr int kStageRoleID = 19;
    static constexpr int kStageGemID = 0;

    // Both pages.
    Engine::Ref<Engine::Button> btnReturn;
    Engine::Ref<Engine::Toggle> btnWeapon;
    Engine::Ref<Engine::Toggle> btnRole;
    Engine::Ref<Engine::Transform> pageWeapon;
    Engine::Ref<Engine::Transform> pageRole;
    Engine::Ref<Engine::Transform> objMax;
    Engine::Ref<Engine::Transform> objHiddenRole;

    // The gun page.
    Engine::Ref<Engine::Button> btnUnlockWeaponByDiamond;
    Engine::Ref<Engine::Button> btnUnlockWeaponByAD;
    Engine::Ref<Engine::Button> btnUpgradeWeaponByCoin;
    Engine::Ref<Engine::Button> btnUpgradeWeaponByAD;
    Engine::Ref<Engine::Button> btnEquipWeapon;
    Engine::Ref<Engine::Button> btnBuyWeapon;
    Engine::Ref<Engine::Text> txtWeaponName;
    Engine::Ref<Engine::Text> txtWeaponBuyPrice;
    Engine::Ref<Engine::Text> txtWeaponUpgratePrice;
    Engine::Ref<Engine::Transform> objRank;
    Engine::Ref<Engine::Transform> trsShopWepoanRoot;
    std::array<Engine::Ref<Engine::Image>, 6> imgWeaponAttrs;
    std::array<Engine::Ref<Engine::Text>, 6> txtWeaponAttrs;
    Engine::Ref<Engine::Transform> trsWeaponStarRoot;
    std::vector<Engine::Ref<ObjShopWeapon>> m_ObjShopWeaponList;

    // The fighter page.
    Engine::Ref<Engine::Text> txtRoleHp;
    Engine::Ref<Engine::Text> txtRoleName;
    Engine::Ref<Engine::Text> txtRoleBuyPrice;
    Engine::Ref<Engine::Text> txtRoleUpgratePrice;
    Engine::Ref<Engine::Button> btnUnlockRoleByDiamond;
    Engine::Ref<Engine::Button> btnUnlockRoleByAD;
    Engine::Ref<Engine::Button> btnUnlockHiddenRoleByAD;
    Engine::Ref<Engine::Button> btnEquipRole;
    Engine::Ref<Engine::Button> btnGetClues;
    Engine::Ref<Engine::Button> btnBuyRole;
    Engine::Ref<Engine::Button> btnUpgradeRoleByCoin;
    Engine::Ref<Engine::Button> btnUpgradeRoleByAD;
    Engine::Ref<Engine::Transform> trsShopRoleRoot;
    Engine::Ref<Engine::Transform> trsRoleSpineRoot;
    Engine::Ref<Engine::Transform> objEquipedRole;
    Engine::Ref<Engine::Transform> trsStage;
    std::vector<Engine::Ref<Engine::Text>> txtRoleAttributes;
    Engine::Ref<Engine::Transform> trsRoleStarRoot;
    std::vector<Engine::Ref<ObjShopRole>> m_ObjShopRoleList;
    /// The portrait on show.
    Engine::Ref<RoleSpineController> m_CurrentRoleSpineObj;
    bool m_CanDrag = false;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnClose() override;
    void Dispose() override;

    /// 0 opens the gun page, anything else the fighter page.
    void Init(int pageID) override;

    /// The gun (fighter) in the detail area: the carried one until another is selected.
    int WeaponID();
    void SetWeaponID(int id) { m_WeaponID = id; }
    int RoleID();
    void SetRoleID(int id) { m_RoleID = id; }

    /// From the list items; the item already shown changes nothing.
    void OnSelectWeapon(int id);
    void OnSelectRole(int id);
    void AddSelectWeaponCallback(std::function<void(int)> cb) { m_OnSelectWeaponCallBack.push_back(std::move(cb)); }
    void AddSelectRoleCallback(std::function<void(int)> cb) { m_OnSelectRoleCallBack.push_back(std::move(cb)); }
    /// Coins for the shown gun's (fighter's) next level; 0 at the top or when not owned (logged).
    int GetUpgradeWeaponNeedCoin();
    int GetUpgradeRoleNeedCoin();
    /// The clue of the shown hidden fighter in a message box.
    void ShowClueWnd();

    void RefreshGunData();
    void RefreshRoleData();
    void LoadRoleSpine();
    /// True once both lists hold every item.
    bool ListsBuilt() const { return m_WeaponListBuilt && m_RoleListBuilt; }

    // The actions (the buttons' handlers).
    void OnBtnUnlockWeaponByDiamond();
    void OnBtnUnlockWeaponByAD();
    void OnBtnUpgradeWeaponByCoin();
    void OnBtnUpgradeWeaponByAD();
    void OnBtnEquipWeapon();
    void OnBtnUnlockRoleByDiamond();
    void OnBtnUnlockRoleByAD();
    void OnBtnUpgradeRoleByCoin();
    void OnBtnUpgradeRoleByAD();
    void OnBtnEquipRole();
    void OnBtnUnlockHiddenRoleByAD();
    void OnBtnGetClues();
    void OnBtnReturn();

private:
    enum class Action {
        UnlockWeaponByDiamond,
        UnlockWeaponByAD,
        UpgradeWeaponByCoin,
        UpgradeWeaponByAD,
        EquipWeapon,
        UnlockRoleByDiamond,
        UnlockRoleByAD,
        UpgradeRoleByCoin,
        UpgradeRoleByAD,
        EquipRole,
        UnlockHiddenRoleByAD,
        GetClues,
    };
    /// False for a second press of the same action in one frame (a double tap buys once).
    bool TakePress(Action action);
    /// The video check and the video; `success` runs once, and only when it was watched through.
    void PlayVideo(const std::string& sceneName, std::function<void()> success);
    void OpenWallet(int page, const std::string& reportFrom);
    /// Spends `price` of `type` when the balance covers it (the new total is saved at once).
    static bool Spend(Table::ResourcesType type, int price);

    void BuildWeaponPage();
    void BuildRolePage();
    Engine::Routine BuildWeaponList();
    Engine::Routine BuildRoleList();
    void ShowPage(bool weapons);
    void LightStars(Engine::Transform* root, int count);
    void SetSelectedGunOnPortrait();
    void OnPortraitLoaded(int roleID, Engine::GameObject* portrait);
    void ShowPortrait(RoleSpineController* portrait);
    void OnUnlockHiddenRole(const VantaFramework::MessageData* data = nullptr);
    /// Refreshes whichever detail is still there after a video paid out.
    static void RefreshOpenShop(bool gun, bool role);

    int m_WeaponID = -1;
    int m_RoleID = -1;
    std::vector<std::function<void(int)>> m_OnSelectWeaponCallBack;
    std::vector<std::function<void(int)>> m_OnSelectRoleCallBack;
    /// A portrait per fighter, loaded once for the life of the panel.
    struct Portrait {
        Engine::Ref<RoleSpineController> controller;
        bool loading = false;
    };
    std::map<int, Portrait> m_RoleSpineCacheDic;
    Engine::Vector2 m_StagePosition;
    std::map<Action, std::int64_t> m_PressFrame;
    bool m_WeaponListBuilt = false;
    bool m_RoleListBuilt = false;
    /// An item of the gun (0) or fighter (1) list is on its way.
    std::array<bool, 2> m_ItemPending{};
};

} // namespace Scrapfur
