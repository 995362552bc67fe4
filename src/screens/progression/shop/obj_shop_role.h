#pragma once

#include "data/tables/role_table.h"
#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

class ShopUI;

/// One fighter of the shop's list: head on a back of its quality's colour, name, the lit frame of
/// the fighter shown, and a mark for how it is obtained (diamonds, a hidden egg, elsewhere) or for
/// being the one carried. Part "UI/UIItem/Obj_ShopRole"; the highlighted frame is the child
/// "imgBg/imgHight", the quality backs are "UIArt/shop_quality_<n>".
class ObjShopRole : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kTemplate = "UI/UIItem/Obj_ShopRole";
    static constexpr const char* kQualityPrefix = "UIArt/shop_quality_";

    Engine::Ref<Engine::Button> btnSelect;
    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::Transform> imgHight;
    Engine::Ref<Engine::Image> imgRoleBg;
    Engine::Ref<Engine::Image> imgRole;
    Engine::Ref<Engine::Text> txtRoleName;
    Engine::Ref<Engine::Transform> objEquiped;
    Engine::Ref<Engine::Transform> objLock;
    Engine::Ref<Engine::Transform> ObjLockTips;
    Engine::Ref<Engine::Transform> ObjHiddenTips;
    Engine::Ref<Engine::Transform> ObjBuyTips;
    const Table::RoleTable* m_RoleTable = nullptr;

    void Awake() override { FindWidgets(); }
    void Init(const Table::RoleTable& record, ShopUI& shop);
    void RefreshButton(int currentClickRoleID);
    int id() const { return m_RoleTable ? m_RoleTable->ID : -1; }
    void Dispose() override;

private:
    /// Also from Init: an item built under the hidden page has not woken yet when it is filled.
    void FindWidgets();
    void OnBtnSelect();
    Engine::Ref<ShopUI> m_Shop;
};

} // namespace Scrapfur
