/*
 * Adds drawing to the recording HUD. Install registers a factory with the world's headless
 * screens, so it has to run before they open their HUD. Awake then builds one canvas with five
 * parts on it. Each event override calls HeadlessHud first and then passes the event to the part
 * that draws it, so the record is already up to date when the part reacts.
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
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace Scrapfur::Overlay {

namespace {

/// A part covering the whole canvas, so its widgets anchor to the screen's edges.
template <class Part>
Part* AddPart(const char* name, Engine::Transform* canvas) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, canvas);
    Engine::RectTransform* rect = go->rectTransform();
    // Anchors in opposite corners with a zero size delta make the rectangle exactly as large as
    // its parent, and it follows when the canvas is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return go->AddComponent<Part>();
}

} // namespace

void OverlayHud::Install(Engine::World& world) {
    HeadlessBattleScreens* screens = BattleScreens::Headless(world);
    // A world without headless screens is left unchanged.
    if (!screens) return;
    // The factory runs later, when the screens ask for a HUD, and captures nothing, so it does not
    // depend on anything from this call.
    screens->addHud = [](Engine::GameObject& host) -> HeadlessHud* { return host.AddComponent<OverlayHud>(); };
    screens->gameObject()->AddComponent<MatchCut>();
}

void OverlayHud::Awake() {
    Engine::GameObject* host = Engine::GameObject::CreateUI("OverlayCanvas", transform());
    m_Canvas = host->AddComponent<Engine::Canvas>();
    Engine::Transform* root = host->transform();
    // Bars first: everything else draws over them.
    m_Bars = AddPart<UnitBars>("UnitBars", root);
    // Three parts get a pointer back to the HUD to read its recorded state. It is set only after
    // AddComponent returns, so a part cannot use it in its constructor.
    m_Bars->hud = this;
    m_Score = AddPart<ScoreBar>("ScoreBar", root);
    m_Score->hud = this;
    m_Player = AddPart<PlayerPanel>("PlayerPanel", root);
    m_Player->hud = this;
    // The feed and the notices get no such pointer: their events are pushed to them, and the
    // notices look up the headless screens themselves.
    m_Feed = AddPart<KillFeed>("KillFeed", root);
    m_Notices = AddPart<CentreNotices>("CentreNotices", root);
}

void OverlayHud::PlayReloadAni(float reloadTime) {
    HeadlessHud::PlayReloadAni(reloadTime);
    m_Player->PlayReloadAni(reloadTime);
}

void OverlayHud::JumpHp(Unit* unit, float value, Engine::Vector3 pos) {
    HeadlessHud::JumpHp(unit, value, pos);
    m_Bars->JumpHp(unit, value, pos);
}

void OverlayHud::PlayGetItemTips(ItemType itemType, Unit* unit) {
    // The base class decides whether a tip counts, and the list's size reveals its answer: from 4
    // to 5 the tip is drawn, still 4 and nothing is drawn.
    size_t shown = itemTips.size();
    HeadlessHud::PlayGetItemTips(itemType, unit);
    // Only tips the recording accepted: a fighter's bar and a real item.
    if (itemTips.size() > shown) m_Bars->ShowItemTip(unit, itemType);
}

void OverlayHud::ShowZombieWarning() {
    HeadlessHud::ShowZombieWarning();
    m_Score->ShowZombieWarning();
}

void OverlayHud::Notification(Role* kill, Role* killed) {
    HeadlessHud::Notification(kill, killed);
    m_Feed->Notification(kill, killed);
}

void OverlayHud::VoiceBroadcast(VoiceBroadcastType type) {
    HeadlessHud::VoiceBroadcast(type);
    m_Feed->VoiceBroadcast(type);
}

void OverlayHud::ShowGameOverTip() {
    HeadlessHud::ShowGameOverTip();
    m_Notices->ShowGameOverTip();
}

void OverlayHud::ShowCountdownDeathWnd(float rebirthTime) {
    HeadlessHud::ShowCountdownDeathWnd(rebirthTime);
    m_Notices->ShowCountdownDeathWnd(rebirthTime);
}

void OverlayHud::ShowZombieModeDeadWindow() {
    HeadlessHud::ShowZombieModeDeadWindow();
    m_Notices->ShowZombieModeDeadWindow();
}

void OverlayHud::ShowTips(const std::string& text) {
    HeadlessHud::ShowTips(text);
    m_Notices->ShowTips(text);
}

} // namespace Scrapfur::Overlay
