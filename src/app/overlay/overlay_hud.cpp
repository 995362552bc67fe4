/*
 * Receives the battle's HUD calls, stores each in m_Record and passes some on to the parts that
 * draw them. Install sets up the factory through which the headless screens create this HUD; Awake
 * then builds the canvas and its parts. Lasting state such as bars and scores stays in the record
 * for the parts to read, while calls that start something on screen, such as a tip or a kill
 * notice, also go to a part directly.
 */
#include "app/overlay/overlay_hud.h"

#include "app/overlay/centre_notices.h"
#include "app/overlay/kill_feed.h"
#include "app/overlay/match_cut.h"
#include "app/overlay/player_panel.h"
#include "app/overlay/score_bar.h"
#include "app/overlay/unit_bars.h"
#include "battle/hud/battle_screens.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/hud/player_controls.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace Scrapfur::Overlay {

namespace {

/// A part covering the whole canvas, so its widgets anchor to the screen's edges.
template <class Part>
Part* AddPart(const char* name, Engine::Transform* canvas) {
    // Anchors on opposite corners with a zero size delta make the part follow the size of the
    // canvas.
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, canvas);
    Engine::RectTransform* rect = go->rectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return go->AddComponent<Part>();
}

} // namespace

void OverlayHud::Install(Engine::World& world, PlayerControls* controls) {
    HeadlessBattleScreens* screens = BattleScreens::Headless(world);
    // Without headless screens nothing is installed, neither the HUD nor the transitions.
    if (!screens) return;
    // Runs later, when the screens need a HUD, so it keeps a copy of the pointer. `controls` is
    // set only after AddComponent returns, so Awake must not rely on it.
    screens->addHud = [controls](Engine::GameObject& host) -> IBattleHud* {
        auto* hud = host.AddComponent<OverlayHud>();
        hud->controls = controls;
        return hud;
    };
    // Sits on the screens' object and not on the HUD, so the wipe does not depend on a HUD being
    // there.
    screens->gameObject()->AddComponent<MatchCut>();
}

void OverlayHud::Awake() {
    Engine::GameObject* host = Engine::GameObject::CreateUI("OverlayCanvas", transform());
    m_Canvas = host->AddComponent<Engine::Canvas>();
    Engine::Transform* root = host->transform();
    // Bars first: everything else draws over them.
    m_Bars = AddPart<UnitBars>("UnitBars", root);
    // The link through which a part reaches the record. The feed and the notices get none, so here
    // they are fed by calls alone.
    m_Bars->hud = this;
    m_Score = AddPart<ScoreBar>("ScoreBar", root);
    m_Score->hud = this;
    m_Player = AddPart<PlayerPanel>("PlayerPanel", root);
    m_Player->hud = this;
    m_Feed = AddPart<KillFeed>("KillFeed", root);
    m_Notices = AddPart<CentreNotices>("CentreNotices", root);
}

void OverlayHud::SetPlayer(Role* role) {
    m_Record.SetPlayer(role);
    // Controls are optional: without them the HUD still records and draws the player.
    if (controls) controls->SetPlayer(role);
}

void OverlayHud::ShowInstallBtn() { m_Record.ShowInstallBtn(); }

void OverlayHud::HideInstallBtn() { m_Record.HideInstallBtn(); }

void OverlayHud::PlayReloadAni(float reloadTime) {
    // The record comes first here and in the other forwarding methods, so a part that reads it
    // during the call finds the new state.
    m_Record.PlayReloadAni(reloadTime);
    m_Player->PlayReloadAni(reloadTime);
}

void OverlayHud::JumpHp(Unit* unit, float value, Engine::Vector3 pos) {
    m_Record.JumpHp(unit, value, pos);
    m_Bars->JumpHp(unit, value, pos);
}

// Stored only. PlayerPanel, for one, looks up the player's bar in the record on each update, so no
// part needs a call here.
void OverlayHud::LoadRoleHpItem(Role* role) { m_Record.LoadRoleHpItem(role); }

void OverlayHud::LoadZombieHpItem(Unit* unit) { m_Record.LoadZombieHpItem(unit); }

void OverlayHud::HideHpItem(Unit* unit) { m_Record.HideHpItem(unit); }

void OverlayHud::ShowHpItem(Unit* unit) { m_Record.ShowHpItem(unit); }

void OverlayHud::ShowReloadMark(Unit* unit) { m_Record.ShowReloadMark(unit); }

// The value is a share of full health, not points: PlayerPanel uses it as a fill amount and
// multiplies it by maxHp for its text.
void OverlayHud::SetHpBar(Unit* unit, float value) { m_Record.SetHpBar(unit, value); }

void OverlayHud::SetShieldBar(Unit* unit, float value) { m_Record.SetShieldBar(unit, value); }

void OverlayHud::SetReloadGunStatus(Unit* unit, bool isShow) { m_Record.SetReloadGunStatus(unit, isShow); }

void OverlayHud::PlayGetItemTips(ItemType itemType, Unit* unit) {
    // Only tips the record accepted: a fighter's bar and a real item.
    if (m_Record.PlayGetItemTips(itemType, unit)) m_Bars->ShowItemTip(unit, itemType);
}

// Scores and count-downs are state, so the latest value in the record is enough.
void OverlayHud::UpdateScore(int blueScore, int redScore) { m_Record.UpdateScore(blueScore, redScore); }

void OverlayHud::UpdateBlastCountDown(int count) { m_Record.UpdateBlastCountDown(count); }

void OverlayHud::UpdateZombieModeCountDown(int count) { m_Record.UpdateZombieModeCountDown(count); }

void OverlayHud::ShowZombieWarning() {
    // The warning is passed on as well as stored, so the score bar learns the moment it is raised.
    m_Record.ShowZombieWarning();
    m_Score->ShowZombieWarning();
}

void OverlayHud::ShowRoleDeadMask(Role* role) { m_Record.ShowRoleDeadMask(role); }

void OverlayHud::HideRoleDeadMask(Role* role) { m_Record.HideRoleDeadMask(role); }

void OverlayHud::Notification(Role* kill, Role* killed) {
    m_Record.Notification(kill, killed);
    m_Feed->Notification(kill, killed);
}

void OverlayHud::VoiceBroadcast(VoiceBroadcastType type) {
    m_Record.VoiceBroadcast(type);
    m_Feed->VoiceBroadcast(type);
}

void OverlayHud::ShowGameOverTip() {
    m_Record.ShowGameOverTip();
    m_Notices->ShowGameOverTip();
}

void OverlayHud::ShowCountdownDeathWnd(float rebirthTime) {
    // The time goes unchanged to both; CentreNotices does the counting down.
    m_Record.ShowCountdownDeathWnd(rebirthTime);
    m_Notices->ShowCountdownDeathWnd(rebirthTime);
}

void OverlayHud::ShowZombieModeDeadWindow() {
    m_Record.ShowZombieModeDeadWindow();
    m_Notices->ShowZombieModeDeadWindow();
}

void OverlayHud::ShowTips(const std::string& text) {
    m_Record.ShowTips(text);
    m_Notices->ShowTips(text);
}

} // namespace Scrapfur::Overlay
