/*
 * Records what the battle asks the HUD to show, so the calls can be read back later. Events are
 * appended to lists or counted, while health bars hold the current state of each unit in hpBars. A
 * bar has to be registered by one of the Load calls first; later bar updates go through GetHpBar,
 * which logs an error and gives null for a unit without one.
 */
#include "battle/hud/headless_hud.h"

#include "battle/role/role.h"
#include "battle/unit/unit.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"

namespace Scrapfur {

namespace {

std::string NameOfUnit(const Unit* unit) { return unit ? unit->gameObject()->name() : std::string("null"); }

} // namespace

void HeadlessHud::AddHpBar(Unit* unit, bool isZombie) {
    if (!unit) return;
    Engine::Ref<Unit> key(unit);
    // A second registration keeps the existing bar and its values.
    if (hpBars.contains(key)) {
        Engine::Log::Error("key:" + NameOfUnit(unit) + "值已存在,重复添加,请检查代码!!!");
        return;
    }
    HpBar bar;
    bar.isZombie = isZombie;
    bar.visible = !isZombie;
    hpBars.emplace(key, bar);
}

HeadlessHud::HpBar* HeadlessHud::GetHpBar(Unit* unit) {
    // A null unit takes the same path as an unknown one, since NameOfUnit can print it.
    auto it = unit ? hpBars.find(Engine::Ref<Unit>(unit)) : hpBars.end();
    if (it == hpBars.end()) {
        Engine::Log::Error("不存在key:" + NameOfUnit(unit));
        return nullptr;
    }
    return &it->second;
}

const HeadlessHud::HpBar* HeadlessHud::FindHpBar(const Unit* unit) const {
    // Scanning by address lets a reader ask about a unit without the error line GetHpBar logs on a
    // miss.
    for (const auto& [key, bar] : hpBars)
        if (key.address() == unit) return &bar;
    return nullptr;
}

void HeadlessHud::SetPlayer(Role* role) { player = role; }

void HeadlessHud::ShowInstallBtn() {
    installButtonShown = true;
    ++installButtonShows;
}

void HeadlessHud::HideInstallBtn() { installButtonShown = false; }

void HeadlessHud::PlayReloadAni(float reloadTime) { reloadAnimations.push_back(reloadTime); }

void HeadlessHud::LoadRoleHpItem(Role* role) { AddHpBar(role, false); }

void HeadlessHud::LoadZombieHpItem(Unit* unit) { AddHpBar(unit, true); }

void HeadlessHud::HideHpItem(Unit* unit) {
    if (HpBar* bar = GetHpBar(unit)) bar->visible = false;
}

void HeadlessHud::ShowHpItem(Unit* unit) {
    if (HpBar* bar = GetHpBar(unit)) bar->visible = true;
}

void HeadlessHud::ShowReloadMark(Unit* unit) {
    HpBar* bar = GetHpBar(unit);
    if (!bar) return;
    bar->hp = 1;
    // Zombie bars carry no shield, so this reset and SetShieldBar both pass them over; the rebirth
    // count rises for both kinds.
    if (!bar->isZombie) bar->shield = 0;
    ++bar->reloads;
}

void HeadlessHud::SetHpBar(Unit* unit, float value) {
    if (HpBar* bar = GetHpBar(unit)) bar->hp = value;
}

void HeadlessHud::SetShieldBar(Unit* unit, float value) {
    HpBar* bar = GetHpBar(unit);
    if (bar && !bar->isZombie) bar->shield = value;
}

void HeadlessHud::SetReloadGunStatus(Unit* unit, bool isShow) {
    HpBar* bar = GetHpBar(unit);
    if (bar && !bar->isZombie) bar->reloading = isShow;
}

// Recorded without a bar lookup, so a damage number is kept even for a unit that has no bar.
void HeadlessHud::JumpHp(Unit* unit, float value, Engine::Vector3 pos) { damageNumbers.push_back({unit, value, pos}); }

void HeadlessHud::PlayGetItemTips(ItemType itemType, Unit* unit) {
    // Rejected before the lookup, so a bad type logs one error and not a missing bar as well.
    if (itemType == ItemType::None) {
        Engine::Log::Error("错误的道具类型:" + std::string(NameOf(itemType)));
        return;
    }
    HpBar* bar = GetHpBar(unit);
    if (bar && !bar->isZombie) itemTips.emplace_back(unit, itemType);
}

void HeadlessHud::UpdateScore(int blueScore, int redScore) { scores.emplace_back(blueScore, redScore); }

void HeadlessHud::UpdateBlastCountDown(int count) { blastCountDowns.push_back(count); }

void HeadlessHud::UpdateZombieModeCountDown(int count) { zombieCountDowns.push_back(count); }

void HeadlessHud::ShowZombieWarning() { ++zombieWarnings; }

void HeadlessHud::ShowRoleDeadMask(Role* role) { deadMasks[role] = true; }

// The entry stays in the map with false, so readers must test the value and not only whether the
// fighter is present.
void HeadlessHud::HideRoleDeadMask(Role* role) { deadMasks[role] = false; }

void HeadlessHud::Notification(Role* kill, Role* killed) { killFeed.push_back({kill, killed, Engine::Time::time()}); }

void HeadlessHud::VoiceBroadcast(VoiceBroadcastType type) { voiceBroadcasts.push_back(type); }

void HeadlessHud::ShowGameOverTip() { ++gameOverTips; }

void HeadlessHud::ShowCountdownDeathWnd(float rebirthTime) { deathCountDowns.push_back(rebirthTime); }

void HeadlessHud::ShowZombieModeDeadWindow() { ++zombieDeadWindows; }

void HeadlessHud::ShowTips(const std::string& text) { tips.push_back(text); }

} // namespace Scrapfur
