#pragma once

#include "data/save/save_records.h"
#include "data/tables/weapon_table.h"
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

/// One gun of the shop's list: icon, name, the frame lit while it is the gun shown, and a mark for
/// what it takes to own it (a padlock with a diamond or video tag) or for being the one carried.
/// Part "UI/UIItem/Obj_ShopWeapon"; the highlighted frame is the child "imgBg/imgHight".
class ObjShopWeapon : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kTemplate = "UI/UIItem/Obj_ShopWeapon";

    Engine::Ref<Engine::Button> btnSelect;
    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::Transform> imgHight;
    Engine::Ref<Engine::Image> imgWeapon;
    Engine::Ref<Engine::Text> txtWeaponName;
    Engine::Ref<Engine::Transform> objEquiped;
    Engine::Ref<Engine::Transform> objLock;
    Engine::Ref<Engine::Transform> ObjLockTip;
    Engine::Ref<Engine::Transform> objBuyTip;
    const Table::WeaponTable* m_WeaponTable = nullptr;

    void Awake() override { FindWidgets(); }
    /// Fills the item from the record and follows the panel's selection from now on.
    void Init(const Table::WeaponTable& record, ShopUI& shop);
    /// Lights the frame when `currentClickWeaponID` is this gun and shows the marks.
    void RefreshButton(int currentClickWeaponID);
    /// The saved record; level 0 when the gun is not owned.
    Table::SaveWeaponTable SaveWeaponTable() const;
    int id() const { return m_WeaponTable ? m_WeaponTable->ID : -1; }
    /// Gives the icon back.
    void Dispose() override;

private:
    /// Also from Init: an item built under the hidden page has not woken yet when it is filled.
    void FindWidgets();
    void OnBtnSelect();
    Engine::Ref<ShopUI> m_Shop;
};

} // namespace Scrapfur
