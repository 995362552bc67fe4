/*
 * Stores battle display calls in memory so they can be read back later. Events such as kills,
 * scores and tips are appended to lists or counted, while bar calls overwrite the current state of
 * one entry in hpBars. A unit's bar has to be loaded before the other bar calls can reach it,
 * because they go through GetHpBar, which logs and yields nullptr for an unknown unit. Shield,
 * reload and item tip calls also skip zombie bars.
 */
#include "battle/hud/hud_record.h"

#include "battle/role/role.h"
#include "battle/unit/unit.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"

namespace Scrapfur {

namespace {

std::string NameOfUnit(const Unit* unit) { return unit ? unit->gameObject()->name() : std::string("null"); }

} // namespace

void HudRecord::AddHpBar(Unit* unit, bool isZombie) {
    if (!unit) return;
    Engine::Ref<Unit> key(unit);
    // A second load keeps the existing bar with its fill and visibility; it is not reset to the
    // defaults.
    if (hpBars.contains(key)) {
        Engine::Log::Error("key:" + NameOfUnit(unit) + "值已存在,重复添加,请检查代码!!!");
        return;
    }
    HpBar bar;
    bar.isZombie = isZombie;
    // A zombie's bar stays hidden until ShowHpItem is called for it.
    bar.visible = !isZombie;
    hpBars.emplace(key, bar);
}

HudRecord::HpBar* HudRecord::GetHpBar(Unit* unit) {
    // A null unit takes the same path as an unknown one, so callers only have to test the returned
    // pointer.
    auto it = unit ? hpBars.find(Engine::Ref<Unit>(unit)) : hpBars.end();
    if (it == hpBars.end()) {
        Engine::Log::Error("不存在key:" + NameOfUnit(unit));
        return nullptr;
    }
    return &it->second;
}

// Compares addresses one by one instead of looking up a key, and a miss is silent, unlike in
// GetHpBar.
const HudRecord::HpBar* HudRecord::FindHpBar(const Unit* unit) const {
    for (const auto& [key, bar] : hpBars)
        if (key.address() == unit) return &bar;
    return nullptr;
}

void HudRecord::SetPlayer(Role* role) { player = role; }

void HudRecord::ShowInstallBtn() {
    installButtonShown = true;
    // Counts calls, not changes: showing a button that is already shown still adds one, and hiding
    // never takes one away.
    ++installButtonShows;
}

void HudRecord::HideInstallBtn() { installButtonShown = false; }

void HudRecord::PlayReloadAni(float reloadTime) { reloadAnimations.push_back(reloadTime); }

void HudRecord::LoadRoleHpItem(Role* role) { AddHpBar(role, false); }

void HudRecord::LoadZombieHpItem(Unit* unit) { AddHpBar(unit, true); }

void HudRecord::HideHpItem(Unit* unit) {
    if (HpBar* bar = GetHpBar(unit)) bar->visible = false;
}

void HudRecord::ShowHpItem(Unit* unit) {
    if (HpBar* bar = GetHpBar(unit)) bar->visible = true;
}

void HudRecord::ShowReloadMark(Unit* unit) {
    HpBar* bar = GetHpBar(unit);
    if (!bar) return;
    // Only the fills are reset; visibility and the reloading flag stay as they were.
    bar->hp = 1;
    if (!bar->isZombie) bar->shield = 0;
    ++bar->reloads;
}

void HudRecord::SetHpBar(Unit* unit, float value) {
    if (HpBar* bar = GetHpBar(unit)) bar->hp = value;
}

void HudRecord::SetShieldBar(Unit* unit, float value) {
    HpBar* bar = GetHpBar(unit);
    if (bar && !bar->isZombie) bar->shield = value;
}

void HudRecord::SetReloadGunStatus(Unit* unit, bool isShow) {
    HpBar* bar = GetHpBar(unit);
    if (bar && !bar->isZombie) bar->reloading = isShow;
}

// Needs no bar, so damage to a unit without one is still recorded.
void HudRecord::JumpHp(Unit* unit, float value, Engine::Vector3 pos) { damageNumbers.push_back({unit, value, pos}); }

bool HudRecord::PlayGetItemTips(ItemType itemType, Unit* unit) {
    // Checked before the bar lookup, so an empty item logs one error line and not a second one for
    // a missing bar.
    if (itemType == ItemType::None) {
        Engine::Log::Error("错误的道具类型:" + std::string(NameOf(itemType)));
        return false;
    }
    HpBar* bar = GetHpBar(unit);
    if (!bar || bar->isZombie) return false;
    itemTips.emplace_back(unit, itemType);
    return true;
}

void HudRecord::UpdateScore(int blueScore, int redScore) { scores.emplace_back(blueScore, redScore); }

void HudRecord::UpdateBlastCountDown(int count) { blastCountDowns.push_back(count); }

void HudRecord::UpdateZombieModeCountDown(int count) { zombieCountDowns.push_back(count); }

void HudRecord::ShowZombieWarning() { ++zombieWarnings; }

void HudRecord::ShowRoleDeadMask(Role* role) { deadMasks[role] = true; }

// The entry stays in the map with false, so readers must test the value and not just whether the
// fighter is present.
void HudRecord::HideRoleDeadMask(Role* role) { deadMasks[role] = false; }

void HudRecord::Notification(Role* kill, Role* killed) { killFeed.push_back({kill, killed, Engine::Time::time()}); }

void HudRecord::VoiceBroadcast(VoiceBroadcastType type) { voiceBroadcasts.push_back(type); }

void HudRecord::ShowGameOverTip() { ++gameOverTips; }

void HudRecord::ShowCountdownDeathWnd(float rebirthTime) { deathCountDowns.push_back(rebirthTime); }

void HudRecord::ShowZombieModeDeadWindow() { ++zombieDeadWindows; }

void HudRecord::ShowTips(const std::string& text) { tips.push_back(text); }

} // namespace Scrapfur
