/*
 * Applies pick-ups and the bird strike to a fighter. PickUpItem checks the item, has GetItem
 * choose the effect and then releases the item. Instant effects change a value and are done; timed
 * ones store an undo action and schedule it, each with its own callback and timer handle. A
 * repeated timed item ends the running effect first, while a repeated bird strike is ignored as
 * long as its callback is set.
 */
#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/presentation/role_effect_manager.h"
#include "battle/role/role.h"
#include "battle/unit/item.h"
#include "battle/weapon/gun.h"
#include "data/tables/constants.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "framework/core/korvo.h"

#include <algorithm>

namespace Scrapfur {

using MatchAccess::Match;

namespace {
constexpr float kScaleTime = 0.5f;
constexpr float kDizzinessTime = 1.5f;

/// Grows or shrinks the fighter, replacing a resize still under way.
void ScaleTo(Engine::Transform* t, float scale) {
    Engine::Tween::KillTweensOf(t);
    Engine::Tween::Scale(t, scale, kScaleTime);
}
} // namespace

void Role::PickUpItem(Engine::Collider2D* other) {
    Item* item = other->gameObject()->GetComponentInParent<Item>();
    if (!item || !item->IsAlive()) return; // already taken by another fighter this step
    if (isPlayer) VantaFramework::Korvo::Audio()->PlayAudio("Sfx/sfx_eatItem");
    const ItemType type = item->itemType;
    GetItem(type);
    if (IMatch* match = Match()) match->PlayGetItemTips(type, this);
    VantaFramework::Korvo::Asset()->ReleaseInstance(item->gameObject());
}

void Role::GetItem(ItemType itemType) {
    switch (itemType) {
    case ItemType::Enlarge: Enlarge(); break;
    case ItemType::Shield: AddShield(); break;
    case ItemType::Cure: Cure(); break;
    case ItemType::Rpg:
        if (gun) gun->GetRPG();
        break;
    case ItemType::Accelerate: Accelerate(); break;
    case ItemType::Grenade: AddGrenade(); break;
    case ItemType::Hurt:
        SwitchGunFor(&Gun::isIncreasedDamage, OnHurtCB, m_HurtTimer, Constants::ItemIncreasedDamageTime);
        break;
    case ItemType::UnlimitedAmmo:
        SwitchGunFor(&Gun::isUnlimitedAmmo, OnUnlimitedAmmoCB, m_UnlimitedAmmoTimer, Constants::ItemUnlimitedAmmoTime);
        break;
    case ItemType::None: break;
    }
}

void Role::Enlarge() {
    EndNow(OnEnlargeCB, m_EnlargeTimer);
    // Must be read after EndNow, which puts the old maximum back. Otherwise a second item would
    // build on the raised value: with a base of 100 and a ratio of 0.5, 150 would become 225 and
    // 150 would be restored as the base.
    const float baseMaxHp = maxHp;
    ScaleTo(transform(), 1 + Constants::ItemEnlargeRadio);
    maxHp *= 1 + Constants::ItemEnlargeHpRadio;
    hp = maxHp;
    UpdateHpBar();
    OnEnlargeCB = [this, baseMaxHp] {
        ScaleTo(transform(), 1);
        maxHp = baseMaxHp;
        // Only what exceeds the restored maximum is cut: with a base of 100, health of 130 becomes
        // 100 and health of 80 stays.
        hp = std::min(hp, maxHp);
        m_Shield = std::min(m_Shield, maxHp);
        UpdateHpBar();
        UpdateShieldBar();
    };
    ScheduleEnd(OnEnlargeCB, m_EnlargeTimer, Constants::ItemEnlargeContinueTime);
}

void Role::AddShield() {
    // The cap is the current maxHp, so a shield filled while enlarged can exceed the normal
    // maximum; the end of Enlarge trims it.
    m_Shield = std::clamp(m_Shield + Constants::ItemShieldUpgradeRadio * maxHp, 0.0f, maxHp);
    UpdateShieldBar();
}

void Role::Cure() {
    hp = std::clamp(hp + Constants::ItemCureRadio * maxHp, 0.0f, maxHp);
    UpdateHpBar();
}

void Role::Accelerate() {
    EndNow(OnAccelerateCB, m_AccelerateTimer);
    const float baseSpeed = moveSpeed;
    moveSpeed *= 1 + Constants::ItemAccelerateUpgradeRadio;
    OnAccelerateCB = [this, baseSpeed] { moveSpeed = baseSpeed; };
    ScheduleEnd(OnAccelerateCB, m_AccelerateTimer, Constants::ItemAccelerateUpgradeTime);
}

void Role::AddGrenade() {
    ++grenadeCount;
    SendGrenadeCount();
}

// Serves both gun items: `flag` is a pointer to the Gun member to raise, and `endAction` and
// `handle` are that item's own pair, so the two effects can overlap.
void Role::SwitchGunFor(bool Gun::*flag, std::function<void()>& endAction, Engine::RoutineHandle& handle,
                        float seconds) {
    EndNow(endAction, handle);
    if (Gun* g = gun.get()) g->*flag = true;
    endAction = [this, flag] {
        // The gun is looked up again at the end, because it may be gone by then.
        if (Gun* g = gun.get()) g->*flag = false;
    };
    ScheduleEnd(endAction, handle, seconds);
}

void Role::HitBird() {
    if (OnDizzinessCB) return; // a second strike does not extend the dizziness
    if (effectManager) effectManager->SetDizzinessEffectStatus(true);
    isOutControl = true;
    // A static body ignores gravity and forces, so the fighter stays where it was struck until the
    // end action makes it Dynamic.
    if (rigid) rigid->SetBodyType(Engine::RigidbodyType2D::Static);
    SetEyesDead(true);
    OnDizzinessCB = [this] {
        isOutControl = false;
        if (rigid) rigid->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        if (effectManager) effectManager->SetDizzinessEffectStatus(false);
        // A fighter that died while dizzy keeps the dead eyes.
        if (!IsDeath()) SetEyesDead(false);
    };
    ScheduleEnd(OnDizzinessCB, m_DizzinessTimer, kDizzinessTime);
}

} // namespace Scrapfur
