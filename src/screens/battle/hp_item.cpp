/*
 * Drives the overlays that follow units on screen. Init binds a target and resets the bars, Show
 * places the overlay and activates it, and further UpdatePos calls make it follow. A fighter's
 * side picks both its bar picture and its team mark through TeamPalette. The pick-up tip runs on
 * its own: PlayGetItemTips starts it and the animation's completion event hides it.
 */
#include "screens/battle/hp_item.h"

#include "battle/core/game_data.h"
#include "battle/core/role_data.h"
#include "battle/presentation/team_palette.h"
#include "data/settings/player_options.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <string>

namespace Scrapfur {

void HpItem::Awake() { imgHp = Find<Engine::Image>("imgHp"); }

void HpItem::UpdatePos() {
    const Engine::Transform* target = m_Target.get();
    const Engine::Camera* camera = Engine::RenderRegistry::Of(world()).mainCamera();
    if (!target || !camera) return;
    const Engine::Vector2 screen = Engine::UISystem::Of(world()).screenSize();
    // Guards the division below; the overlay keeps its previous position.
    if (screen.y <= 0) return;
    const Engine::Vector2 point = camera->WorldToScreenPoint(target->position(), screen);
    // Pixels become layout units: on a 1080-high screen the factor is 720 / 1080, so pixel (960,
    // 540) lands at (640, 360).
    gameObject()->rectTransform()->SetAnchoredPosition(point * (kReferenceHeight / screen.y));
}

void HpItem::SetHp(float value) { SetFill(imgHp.get(), value); }

void HpItem::Reload() { SetHp(1); }

// Placing before activating avoids a frame at the old spot. If UpdatePos returns early, the
// overlay still appears, at its last position.
void HpItem::Show() {
    UpdatePos();
    gameObject()->SetActive(true);
}

void HpItem::Hide() { gameObject()->SetActive(false); }

TeamType HpItem_Role::SideOf(const RoleData& data) {
    switch (::GameData::gameTemeType) {
    case GameTemeType::PVP_Single: return data.isPlayer ? TeamType::Blue : TeamType::Red;
    // Any team other than Blue shows as Red, so callers only ever see these two sides.
    case GameTemeType::PVP_Team: return data.teamType == TeamType::Blue ? TeamType::Blue : TeamType::Red;
    default: return TeamType::Blue;
    }
}

std::string HpItem_Role::BloodKeyOf(const RoleData& data, bool colourBlind) {
    return std::string("UI/blood_") + TeamPalette::Of(SideOf(data), colourBlind).suffix;
}

const char* HpItem_Role::ItemName(ItemType type) {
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
    // None and values without a case end here, so the result is never a null pointer.
    return "";
}

void HpItem_Role::Awake() {
    HpItem::Awake();
    txtName = Find<Engine::Text>("namePlate/txtName");
    imgShield = Find<Engine::Image>("imgShield");
    if (auto* mark = Find<Engine::Transform>("reloadTip")) reloadTip = mark->gameObject();
    tipSpine = Find<Engine::SkeletonAnimation>("tip/tipSpine");
    imgTeamMark = Find<Engine::Image>("teamMark");
    txtTip = Find<Engine::Text>("tip/txtTip");
}

// The holder is the spine's parent, which also contains txtTip, so toggling it shows or hides
// animation and name together.
Engine::GameObject* HpItem_Role::tip() const {
    const Engine::SkeletonAnimation* spine = tipSpine.get();
    const Engine::Transform* holder = spine ? spine->transform()->parent() : nullptr;
    return holder ? holder->gameObject() : nullptr;
}

void HpItem_Role::Init(Engine::Transform* target, const RoleData& data) {
    m_Target = target;
    SetText(txtName.get(), data.userName);
    SetHp(1);
    SetShield(0);
    const bool colourBlind = PlayerOptions::colourBlindTeams();
    LoadSpriteAsync(imgHp.get(), BloodKeyOf(data, colourBlind));
    const TeamLook look = TeamPalette::Of(SideOf(data), colourBlind);
    if (look.markKey) LoadSpriteAsync(imgTeamMark.get(), look.markKey);
    // Runs with or without a mark, so one left by an earlier Init is hidden when the new look has
    // none.
    SetActive(imgTeamMark.get(), look.markKey != nullptr);
}

void HpItem_Role::Reload() {
    HpItem::Reload();
    SetShield(0);
}

void HpItem_Role::SetShield(float value) { SetFill(imgShield.get(), value); }

void HpItem_Role::SetReloadGunStatus(bool isShow) { SetActive(reloadTip.get(), isShow); }

void HpItem_Role::PlayGetItemTips(ItemType itemType) {
    if (itemType == ItemType::None) {
        Engine::Log::Error("错误的道具类型:" + std::string(NameOf(itemType)));
        return;
    }
    Engine::SkeletonAnimation* spine = tipSpine.get();
    Engine::GameObject* holder = tip();
    if (!spine || !holder) return;
    // NameOf gives the skin's name, while ItemName below gives the text the player reads.
    spine->SetSkin(NameOf(itemType));
    // The handler stays on the spine, so it holds a Ref and does nothing once this overlay is
    // gone.
    Engine::Ref<HpItem_Role> self(this);
    spine->onComplete = [self](const Engine::SkeletonAnimationEvent& event) {
        if (HpItem_Role* item = self.get()) item->ItemTipsCompleteEvent(event);
    };
    holder->SetActive(true);
    // The animation loops; it plays once only because the handler set above clears the track at
    // the first completion.
    spine->SetAnimation(0, kTipAnimation, true);
    if (Engine::Text* name = txtTip.get()) {
        SetText(name, ItemName(itemType));
        // The pop grows from 0 to the scale the name has when the tween starts. Without the kill
        // and reset, a pick-up that interrupts an earlier pop at 0.4 would leave the name at 0.4.
        Engine::Tween::KillTweensOf(name->transform());
        name->transform()->SetLocalScale({1, 1, 1});
        Engine::Tween::Scale(name->transform(), 0.0f, kTipNamePopSeconds).From().SetEase(Engine::Ease::OutBack);
    }
}

void HpItem_Role::ItemTipsCompleteEvent(const Engine::SkeletonAnimationEvent& /*event*/) {
    // Stopped as well as hidden, so the next pick-up starts a fresh pass. The handler stays set:
    // it is running now.
    if (Engine::SkeletonAnimation* spine = tipSpine.get()) spine->ClearTracks();
    SetActive(tip(), false);
}

// Sets only the target and a full bar; unlike a fighter's Init it loads no picture, so the
// layout's own stays.
void HpItem_Zombie::Init(Engine::Transform* target) {
    m_Target = target;
    SetHp(1);
}

} // namespace Scrapfur
