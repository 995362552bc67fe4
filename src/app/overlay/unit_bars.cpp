/*
 * Draws the small bars over fighters and zombies, their damage numbers and their item tips. Each
 * LateUpdate first runs Sync, which copies the HUD's recorded state into the bars and makes
 * missing ones, and then moves the visible bars to their units' anchors through ToCanvas. JumpHp
 * and ShowItemTip are called from outside and find their bar in the same m_Bars map. Damage
 * numbers come from the shared pool and go back to it once they have risen, and each tip is hidden
 * by a timed routine on its bar.
 */
#include "app/overlay/unit_bars.h"

#include "app/overlay/overlay_skeleton.h"
#include "app/overlay/overlay_widgets.h"
#include "battle/core/game_data.h"
#include "app/overlay/overlay_hud.h"
#include "battle/hud/hud_record.h"
#include "battle/role/role.h"
#include "battle/unit/unit.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/core/korvo.h"
#include "framework/pool/pool_manager.h"

namespace Scrapfur::Overlay {

using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr Vector2 kBarSize{90, 10};

/// The bar colour: one's own side blue, the others red; against zombies every fighter is blue.
Engine::Color SideColor(const Unit* unit, bool isZombie) {
    // Tested before the theme, so a zombie's bar is red whichever theme is played.
    if (isZombie) return Colors::kRed;
    const auto* role = dynamic_cast<const Role*>(unit);
    switch (GameData::gameTemeType) {
    // With no teams to compare, only the player's own fighter is blue; a unit that isn't a Role
    // counts as an opponent.
    case GameTemeType::PVP_Single: return role && role->isPlayer ? Colors::kBlue : Colors::kRed;
    case GameTemeType::PVP_Team: return unit->teamType == TeamType::Blue ? Colors::kBlue : Colors::kRed;
    default: return Colors::kBlue;
    }
}

const char* ItemName(ItemType type) {
    switch (type) {
    case ItemType::Enlarge: return "变大";
    case ItemType::Shield: return "护盾";
    case ItemType::Cure: return "回血";
    case ItemType::Rpg: return "火箭筒";
    case ItemType::Accelerate: return "加速";
    case ItemType::Grenade: return "手雷+1";
    case ItemType::Hurt: return "伤害提升";
    case ItemType::UnlimitedAmmo: return "无限弹药";
    case ItemType::None: break;
    }
    return "";
}

// The ref is taken by value so that it lives in the coroutine's own frame across the wait; the
// object may be destroyed before the time is up.
Engine::Routine HideLater(Engine::Ref<GameObject> shown, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (GameObject* live = shown.get()) live->SetActive(false);
}

} // namespace

void UnitBars::Awake() {
    // Loaded before any bar exists, because MakeBar hands this one skeleton to every tip.
    m_ItemTip = LoadBanner(world(), Banners::kItemTip);
}

UnitBar* UnitBars::BarOf(const Unit* unit) const {
    for (const auto& [key, bar] : m_Bars)
        if (key.address() == unit) return bar.get();
    return nullptr;
}

// Expects a live unit and no bar for it in m_Bars; Sync checks both before calling.
UnitBar* UnitBars::MakeBar(Unit* unit, bool isZombie) {
    GameObject* root = MakeNode("Bar_" + unit->gameObject()->name(), transform(), {{0, 0}, {0.5f, 0}, {}, {kBarSize.x, 40}});
    auto* bar = root->AddComponent<UnitBar>();
    bar->target = unit->trsHpItemRoot;
    // Four units larger than the health fill, which sits 2 units up, so a border of 2 shows on
    // each side.
    MakeBox("Backing", root->transform(), {{0.5f, 0}, {0.5f, 0}, {}, kBarSize + Vector2{4, 4}}, Colors::kBacking);
    bar->hp = MakeFill("Hp", root->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 2}, kBarSize}, SideColor(unit, isZombie));
    // Same origin as the health fill but 4 units high instead of 10, so the shield covers just the
    // lower part of the health.
    bar->shield = MakeFill("Shield", root->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 2}, {kBarSize.x, 4}}, Colors::kShield);
    bar->shield->SetFillAmount(0);
    // Only fighters carry a user name; other units get a bar without a label.
    if (const auto* role = dynamic_cast<const Role*>(unit))
        MakeLabel("Name", root->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 14}, {kBarSize.x, 18}}, 15)->SetText(role->RoleData().userName);
    bar->reloadMark = MakeLabel("Reload", root->transform(), {{1, 0}, {0, 0}, {6, 0}, {40, 14}}, 12, Engine::TextAnchor::MiddleLeft);
    bar->reloadMark->SetText("换弹");
    bar->reloadMark->SetColor(Colors::kGold);
    bar->reloadMark->gameObject()->SetActive(false);
    // The tip's pill draws first and its badge takes the left end, so the name sits right of it.
    GameObject* tip = MakeNode("ItemTip", root->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 38}, kItemTipSize});
    bar->tip = Engine::Ref<GameObject>(tip);
    bar->tipSpine = MakeSkeleton("tipSpine", tip->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kItemTipSize}, m_ItemTip);
    bar->itemTip = MakeLabel("Name", tip->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {18, 0}, {100, 20}}, 18);
    tip->SetActive(false);
    m_Bars.emplace(unit, bar);
    return bar;
}

void UnitBars::Sync() {
    const OverlayHud* overlay = hud.get();
    const HudRecord* recorded = overlay ? &overlay->record() : nullptr;
    if (!recorded) return;
    for (const auto& [key, state] : recorded->hpBars) {
        Unit* unit = key.get();
        auto found = m_Bars.find(key);
        // A bar is made the first time a live unit shows up in the record. A unit that is gone and
        // never had a bar is skipped.
        UnitBar* bar = found != m_Bars.end() ? found->second.get() : (unit ? MakeBar(unit, state.isZombie) : nullptr);
        if (!bar) continue;
        // A bar whose unit is gone is hidden here, and its entry stays in the map.
        bar->gameObject()->SetActive(unit && state.visible);
        bar->hp->SetFillAmount(state.hp);
        bar->shield->SetFillAmount(state.shield);
        bar->reloadMark->gameObject()->SetActive(state.reloading);
    }
}

bool UnitBars::ToCanvas(Engine::Vector3 point, Vector2& out) const {
    const Engine::Camera* camera = Engine::RenderRegistry::Of(this->world()).mainCamera();
    const Engine::Canvas* canvas = Engine::CanvasOf(gameObject());
    if (!camera || !canvas) return false;
    Vector2 screen = camera->WorldToScreenPoint(point, Engine::UISystem::Of(this->world()).screenSize());
    // Screen pixels divided by the canvas scale: at a scale of 1.5, pixel x 960 becomes 640 canvas
    // units. On failure the result is left untouched, so callers must check the return value.
    out = screen * (1.0f / canvas->scaleFactor());
    return true;
}

void UnitBars::LateUpdate() {
    // Goes first, so that a bar made or shown in this frame is also placed in it.
    Sync();
    for (const auto& [unit, bar] : m_Bars) {
        UnitBar* live = bar.get();
        const Engine::Transform* anchor = live ? live->target.get() : nullptr;
        Vector2 at;
        if (anchor && live->gameObject()->activeSelf() && ToCanvas(anchor->position(), at))
            live->gameObject()->rectTransform()->SetAnchoredPosition(at);
    }
}

void UnitBars::JumpHp(Unit* unit, float value, Engine::Vector3 pos) {
    // A hit can come before this frame's LateUpdate; syncing now lets a unit recorded since then
    // have its bar for the number to ride on.
    Sync();
    UnitBar* bar = BarOf(unit);
    Vector2 hit;
    if (!ToCanvas(pos, hit)) return;
    Engine::Ref<UnitBars> self(this);
    Engine::Ref<UnitBar> rider(bar);
    // The callback keeps refs to the panel and the bar instead of pointers and looks at both again
    // when the number arrives. Without a bar, the number is placed straight on the panel.
    VantaFramework::Korvo::Pool()->GetObj(VantaFramework::PoolEnum::JumpItem, [self, rider, hit, value](GameObject* number) {
        UnitBars* bars = self.get();
        if (!bars) return;
        Engine::Tween::KillTweensOf(number);
        UnitBar* on = rider.get();
        Engine::Transform* parent = on ? on->transform() : bars->transform();
        Vector2 from = on ? on->gameObject()->rectTransform()->anchoredPosition() : Vector2{};
        // A pooled number may still have the parent, scale and anchors of its last use, so each is
        // set again.
        number->transform()->SetParent(parent, false);
        number->transform()->SetLocalScale({1, 1, 1});
        Engine::RectTransform* rect = number->rectTransform();
        rect->SetAnchors(on ? Vector2{0.5f, 0} : Vector2{0, 0}, on ? Vector2{0.5f, 0} : Vector2{0, 0});
        rect->SetSizeDelta({120, 30});
        // The hit point is made relative to the bar, as the number is its child: a bar at (400,
        // 300) and a hit at (420, 330) give (20, 30), plus up to 10 units of scatter to either
        // side.
        Vector2 start = hit - from + Vector2{bars->m_Scatter.Range(-10.0f, 10.0f), 0};
        rect->SetAnchoredPosition(start);
        Engine::Text* text = number->GetComponent<Engine::Text>();
        if (!text) text = number->AddComponent<Engine::Text>();
        // The cast drops the fraction, so 12.9 damage shows as "-12".
        text->SetText("-" + std::to_string(static_cast<long long>(value)));
        text->SetFontSize(26);
        text->SetFontStyle(Engine::Text::FontStyle::Bold);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Overflow);
        text->SetColor(Colors::kGold);
        text->SetRaycastTarget(false);
        Engine::Tween::Scale(number->transform(), 0.5f, 1.0f).From().SetEase(Engine::Ease::OutBack);
        Engine::Ref<GameObject> done(number);
        Engine::Tween::AnchorMove(rect, start + Vector2{0, 100}, kNumberRiseSeconds).OnComplete([done] {
            // The number may have been destroyed along with its bar during the rise; then there is
            // nothing to give back.
            if (GameObject* back = done.get()) VantaFramework::Korvo::Pool()->Recycle(VantaFramework::PoolEnum::JumpItem, back, 0);
        });
    });
}

void UnitBars::ShowItemTip(Unit* unit, ItemType itemType) {
    UnitBar* bar = BarOf(unit);
    // Unlike JumpHp this doesn't sync first, so a unit without a bar yet gets no tip.
    if (!bar) return;
    Engine::Text* name = bar->itemTip.get();
    name->SetText(ItemName(itemType));
    bar->tip->SetActive(true);
    if (Engine::SkeletonAnimation* spine = bar->tipSpine.get()) PlayFromStart(*spine, NameOf(itemType), Banners::kItemTipAnimation);
    Engine::Tween::KillTweensOf(name->transform());
    // Full scale is restored before the tween, which starts from 0 and grows back to it; a tween
    // cut off halfway would otherwise leave a smaller end size.
    name->transform()->SetLocalScale({1, 1, 1});
    Engine::Tween::Scale(name->transform(), 0.0f, 0.2f).From().SetEase(Engine::Ease::OutBack);
    // A second pickup restarts the time. With pickups at 0 and 1.0 seconds, the first timer would
    // hide the new tip at 1.2; stopped, the tip stays until 2.2.
    bar->StopRoutine(bar->tipTimer);
    bar->tipTimer = bar->StartRoutine(HideLater(bar->tip, kItemTipSeconds));
}

} // namespace Scrapfur::Overlay
