/*
 * Keeps health overlays over units and floats damage numbers on them. Overlays and pooled numbers
 * both arrive through callbacks, which test their refs again because the window or the unit may be
 * gone by then. m_HpItemDic maps a unit to its overlay, and the bar calls find it through
 * GetHpItem. m_Numbers lists the numbers still out, so that they can be taken off an overlay
 * before it is released.
 */
#include "screens/battle/hp_item_window.h"

#include "battle/role/role.h"
#include "battle/unit/unit.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/core/korvo.h"
#include "framework/pool/pool_manager.h"
#include "screens/battle/hp_item.h"

#include <string>

namespace Scrapfur {

using Engine::GameObject;
using VantaFramework::Korvo;
using VantaFramework::PoolEnum;

namespace {

std::string NameOfUnit(const Unit* unit) { return unit ? unit->gameObject()->name() : std::string("null"); }

} // namespace

void HpItemWindow::Init() { m_HpItemDic.clear(); }

void HpItemWindow::UnInit() {
    // The loop walks a copy because RecycleNumber erases from m_Numbers. Numbers go first: one
    // that found no overlay sits directly under this window, where the child loop below would take
    // it for an overlay.
    for (const Engine::Ref<GameObject>& number : std::vector<Engine::Ref<GameObject>>(m_Numbers)) {
        if (GameObject* live = number.get()) RecycleNumber(live);
    }
    m_Numbers.clear();
    Engine::Transform* root = transform();
    // Counting down keeps the remaining indices valid if a release removes the child: three
    // children are visited as 2, 1, 0.
    for (int i = root->childCount() - 1; i >= 0; --i) ReleaseItem(root->GetChild(i)->gameObject());
    m_HpItemDic.clear();
}

void HpItemWindow::ReleaseItem(GameObject* item) {
    if (!item) return;
    // The numbers riding on it are the pool's: they go back there rather than with the overlay.
    for (const Engine::Ref<GameObject>& number : std::vector<Engine::Ref<GameObject>>(m_Numbers)) {
        GameObject* live = number.get();
        if (live && live->transform()->parent() == item->transform()) RecycleNumber(live);
    }
    Korvo::Asset()->ReleaseInstance(item); // its pictures go back with the instance
}

void HpItemWindow::LateUpdate() {
    for (const auto& [unit, item] : m_HpItemDic) {
        if (HpItem* live = item.get()) live->UpdatePos();
    }
}

void HpItemWindow::LoadRoleHpItem(Role* role) {
    if (!role) return;
    Engine::Ref<HpItemWindow> self(this);
    Engine::Ref<Role> owner(role);
    LoadTemplateAsync(kRoleItemKey, transform(), [self, owner](GameObject* go) {
        HpItemWindow* window = self.get();
        Role* unit = owner.get();
        auto* item = go ? go->GetComponent<HpItem_Role>() : nullptr;
        if (!window || !unit || !item) {
            if (go) Korvo::Asset()->ReleaseInstance(go); // the match or the panel went first
            return;
        }
        // Init must run before AddHpItem, which may release the item as a duplicate; nothing may
        // touch the item after that call.
        item->Init(unit->trsHpItemRoot.get(), unit->RoleData());
        window->AddHpItem(unit, item);
    });
}

void HpItemWindow::LoadZombieHpItem(Unit* unit) {
    if (!unit) return;
    Engine::Ref<HpItemWindow> self(this);
    Engine::Ref<Unit> owner(unit);
    LoadTemplateAsync(kZombieItemKey, transform(), [self, owner](GameObject* go) {
        HpItemWindow* window = self.get();
        Unit* zombie = owner.get();
        auto* item = go ? go->GetComponent<HpItem_Zombie>() : nullptr;
        if (!window || !zombie || !item) {
            if (go) Korvo::Asset()->ReleaseInstance(go);
            return;
        }
        item->Init(zombie->trsHpItemRoot.get());
        // Hidden before it is registered, so a later ShowHpItem has the last word.
        item->Hide();
        window->AddHpItem(zombie, item);
    });
}

void HpItemWindow::AddHpItem(Unit* unit, HpItem* item) {
    if (!unit || !item) return;
    if (m_HpItemDic.contains(Engine::Ref<Unit>(unit))) {
        Engine::Log::Error("key:" + NameOfUnit(unit) + "值已存在,重复添加,请检查代码!!!");
        // The first overlay stays in charge; a stray copy would stand in the screen's corner.
        ReleaseItem(item->gameObject());
        return;
    }
    m_HpItemDic.emplace(unit, item);
}

HpItem* HpItemWindow::GetHpItem(Unit* unit) {
    // A null unit takes the same path as an unknown one: end(), then null, then the error line. An
    // entry whose overlay has died ends there too.
    auto it = unit ? m_HpItemDic.find(Engine::Ref<Unit>(unit)) : m_HpItemDic.end();
    HpItem* item = it != m_HpItemDic.end() ? it->second.get() : nullptr;
    if (!item) Engine::Log::Error("不存在key:" + NameOfUnit(unit));
    return item;
}

void HpItemWindow::ShowHpItem(Unit* unit) {
    if (HpItem* item = GetHpItem(unit)) item->Show();
}

void HpItemWindow::HideHpItem(Unit* unit) {
    if (HpItem* item = GetHpItem(unit)) item->Hide();
}

void HpItemWindow::ShowReloadMark(Unit* unit) {
    if (HpItem* item = GetHpItem(unit)) item->Reload();
}

void HpItemWindow::SetHpBar(Unit* unit, float value) {
    if (HpItem* item = GetHpItem(unit)) item->SetHp(value);
}

void HpItemWindow::SetShieldBar(Unit* unit, float value) {
    // The cast gives null both for a missing overlay and for one that is not an HpItem_Role, so a
    // zombie's unit is ignored; only the missing overlay is logged, by GetHpItem.
    if (auto* item = dynamic_cast<HpItem_Role*>(GetHpItem(unit))) item->SetShield(value);
}

void HpItemWindow::SetReloadGunStatus(Unit* unit, bool isShow) {
    if (auto* item = dynamic_cast<HpItem_Role*>(GetHpItem(unit))) item->SetReloadGunStatus(isShow);
}

void HpItemWindow::PlayGetItemTips(ItemType itemType, Unit* unit) {
    if (auto* item = dynamic_cast<HpItem_Role*>(GetHpItem(unit))) item->PlayGetItemTips(itemType);
}

void HpItemWindow::RemoveHPItemInfo(Unit* unit) {
    HpItem* item = GetHpItem(unit);
    if (!item) return;
    // The entry goes first, so the map does not lead to a released overlay; item was read
    // beforehand for the release.
    m_HpItemDic.erase(Engine::Ref<Unit>(unit));
    ReleaseItem(item->gameObject());
}

bool HpItemWindow::ToLayout(Engine::Vector3 point, Engine::Vector2& out) const {
    const Engine::Camera* camera = Engine::RenderRegistry::Of(world()).mainCamera();
    const Engine::Vector2 screen = Engine::UISystem::Of(world()).screenSize();
    if (!camera || screen.y <= 0) return false;
    // Pixels become layout units by the height alone: on a screen 1440 pixels high the factor is
    // 720 / 1440 = 0.5, and pixel (800, 600) becomes (400, 300).
    out = camera->WorldToScreenPoint(point, screen) * (kReferenceHeight / screen.y);
    return true;
}

void HpItemWindow::JumpHp(Unit* unit, float value, Engine::Vector3 pos) {
    Engine::Ref<HpItemWindow> self(this);
    Engine::Ref<Unit> owner(unit);
    Korvo::Pool()->GetObj(PoolEnum::JumpItem, [self, owner, value, pos](GameObject* number) {
        if (HpItemWindow* window = self.get()) {
            window->OnNumber(number, owner, value, pos);
        } else {
            Korvo::Pool()->Recycle(PoolEnum::JumpItem, number, 0);
        }
    });
}

void HpItemWindow::OnNumber(GameObject* number, Engine::Ref<Unit> owner, float value, Engine::Vector3 pos) {
    Engine::Vector2 at;
    if (!number || !ToLayout(pos, at)) {
        Korvo::Pool()->Recycle(PoolEnum::JumpItem, number, 0);
        return;
    }
    Engine::RectTransform* rect = number->rectTransform();
    // A pooled number can come back mid-pop: the pop lasts 1 second, but the rise ends after 0.5
    // and recycles it. Old tweens are stopped and the scale is set to 1 again before use.
    Engine::Tween::KillTweensOf(rect);
    rect->SetParent(transform(), false);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetLocalScale({1, 1, 1});
    // The cast drops the fraction: 12.9 shows as -12.
    if (auto* text = number->GetComponent<Engine::Text>())
        text->SetText("-" + std::to_string(static_cast<long long>(value)));
    at.x += m_Scatter.Range(-kNumberScatter, kNumberScatter);
    rect->SetAnchoredPosition(at);

    // From now on it rides on the unit's overlay, so it keeps up with a running fighter.
    Unit* unit = owner.get();
    auto found = unit ? m_HpItemDic.find(owner) : m_HpItemDic.end();
    HpItem* item = found != m_HpItemDic.end() ? found->second.get() : nullptr;
    if (item) {
        Engine::RectTransform* bar = item->gameObject()->rectTransform();
        rect->SetParent(bar, false);
        rect->SetAnchors(bar->pivot(), bar->pivot());
        // Until here the position was measured from the screen's corner; now it is an offset from
        // the bar. With the number at (400, 300) and the bar at (380, 250) it becomes (20, 50),
        // the same spot on the screen as long as the bar is anchored to that corner and unscaled.
        at -= bar->anchoredPosition();
        rect->SetAnchoredPosition(at);
    } else {
        Engine::Log::Error(NameOfUnit(unit));
    }
    m_Numbers.emplace_back(number);

    Engine::Tween::Scale(rect, kNumberStartScale, kNumberPopSeconds).From().SetEase(Engine::Ease::OutBack);
    Engine::Ref<HpItemWindow> self(this);
    Engine::Ref<GameObject> done(number);
    // The target is relative to the current parent, so the offset must be settled by now: (20, 50)
    // rises to (20, 150).
    Engine::Tween::AnchorMove(rect, at + Engine::Vector2{0, kNumberRise}, kNumberRiseSeconds).OnComplete([self, done] {
        GameObject* back = done.get();
        if (HpItemWindow* window = self.get()) {
            window->RecycleNumber(back);
        } else if (back) {
            Korvo::Pool()->Recycle(PoolEnum::JumpItem, back, 0);
        }
    });
}

void HpItemWindow::RecycleNumber(GameObject* number) {
    // Dead refs are swept out in the same pass, so a call with null still tidies the list.
    std::erase_if(m_Numbers, [number](const Engine::Ref<GameObject>& n) { return !n || n.get() == number; });
    if (!number) return;
    Engine::Tween::KillTweensOf(number->transform());
    Korvo::Pool()->Recycle(PoolEnum::JumpItem, number, 0);
}

int HpItemWindow::numbersShown() const {
    int shown = 0;
    for (const Engine::Ref<GameObject>& number : m_Numbers) {
        if (const GameObject* live = number.get(); live && live->activeSelf()) ++shown;
    }
    return shown;
}

} // namespace Scrapfur
