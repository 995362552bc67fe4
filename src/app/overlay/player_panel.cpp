/*
 * Draws the player's own state: health, shield, ammunition, grenades, key help and the bomb
 * prompt. Awake builds the widgets and then subscribes to the event bus. Data arrives in three
 * ways: Update polls the HUD's record for health, shield and prompt, bus messages set the
 * ammunition and grenade counts, and OverlayHud calls PlayReloadAni when a reload starts. The
 * ammunition count and the reload bar share one place, so the methods that show one have to mind
 * the other.
 */
#include "app/overlay/player_panel.h"

#include "app/overlay/overlay_widgets.h"
#include "battle/core/game_data.h"
#include "app/overlay/overlay_hud.h"
#include "battle/hud/hud_record.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"

#include <cmath>
#include <string>

namespace Scrapfur::Overlay {

using Engine::TextAnchor;
using VantaFramework::Korvo;
using VantaFramework::Listener;
using VantaFramework::MessageData;
using VantaFramework::MessageName;

namespace {

/// Below this share of a full magazine the count turns red.
constexpr float kLowAmmoShare = 0.3f;

} // namespace

void PlayerPanel::Awake() {
    Engine::Transform* root = transform();
    // Placements read anchor, pivot, offset, size: this box has its bottom-left corner 16 pixels
    // in from the screen's bottom-left corner and measures 330 by 64.
    Engine::Transform* vitals = MakeBox("Vitals", root, {{0, 0}, {0, 0}, {16, 16}, {330, 64}}, Colors::kBacking)->transform();
    MakeLabel("HealthLabel", vitals, {{0, 1}, {0, 1}, {10, -6}, {60, 24}}, 18, TextAnchor::MiddleLeft)->SetText("生命");
    // Made before the fill with the same placement, so the fill covers it and the dark part shows
    // the health lost.
    MakeBox("HealthBacking", vitals, {{0, 1}, {0, 1}, {62, -8}, {256, 20}}, {0.15f, 0.15f, 0.15f, 0.9f});
    m_Health = MakeFill("Health", vitals, {{0, 1}, {0, 1}, {62, -8}, {256, 20}}, Colors::kBlue);
    m_HealthText = MakeLabel("HealthValue", vitals, {{0, 1}, {0, 1}, {62, -8}, {256, 20}}, 16);
    MakeLabel("ShieldLabel", vitals, {{0, 0}, {0, 0}, {10, 6}, {60, 22}}, 16, TextAnchor::MiddleLeft)->SetText("护盾");
    MakeBox("ShieldBacking", vitals, {{0, 0}, {0, 0}, {62, 12}, {256, 10}}, {0.15f, 0.15f, 0.15f, 0.9f});
    m_Shield = MakeFill("Shield", vitals, {{0, 0}, {0, 0}, {62, 12}, {256, 10}}, Colors::kShield);
    m_Shield->SetFillAmount(0);

    Engine::Transform* arms = MakeBox("Arms", root, {{1, 0}, {1, 0}, {-16, 16}, {250, 64}}, Colors::kBacking)->transform();
    // Nobody carries a gun in the grenades mode: no ammunition to show.
    Engine::GameObject* ammo = MakeNode("Ammo", arms, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {250, 64}});
    // The mode is read once, so it must be set before the panel awakes. Only the ammunition node
    // is switched off; the grenade texts hang on `arms` and stay.
    ammo->SetActive(GameData::gameModelType != GameModelType::Grenades);
    MakeLabel("AmmoLabel", ammo->transform(), {{0, 1}, {0, 1}, {10, -6}, {60, 26}}, 18, TextAnchor::MiddleLeft)->SetText("弹药");
    m_AmmoText = MakeLabel("AmmoValue", ammo->transform(), {{0, 1}, {0, 1}, {62, -4}, {80, 30}}, 26, TextAnchor::MiddleLeft);
    m_AmmoText->SetFontStyle(Engine::Text::FontStyle::Bold);
    m_ReloadFill = MakeFill("ReloadFill", ammo->transform(), {{0, 1}, {0, 1}, {62, -14}, {90, 10}}, Colors::kGold);
    // A child of the fill, so the words appear and vanish with the bar.
    MakeLabel("Reloading", m_ReloadFill->transform(), {{0.5f, 0.5f}, {0.5f, 0}, {0, 6}, {90, 20}}, 15)->SetText("换弹中");
    m_ReloadFill->gameObject()->SetActive(false);
    MakeLabel("GrenadeLabel", arms, {{0, 0}, {0, 0}, {10, 4}, {60, 24}}, 18, TextAnchor::MiddleLeft)->SetText("手雷");
    m_GrenadeText = MakeLabel("GrenadeValue", arms, {{0, 0}, {0, 0}, {62, 4}, {80, 24}}, 20, TextAnchor::MiddleLeft);

    Engine::Image* helpBacking = MakeBox("KeyHelpBacking", root, {{0.5f, 0}, {0.5f, 0}, {0, 4}, {440, 30}}, Colors::kBacking);
    Engine::Text* help = MakeLabel("KeyHelp", helpBacking->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {440, 30}}, 17);
    help->SetText(kKeyHelp);
    help->SetColor({1, 1, 1, 0.85f});
    m_BombPrompt = MakeLabel("BombPrompt", root, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 30}}, 24);
    m_BombPrompt->SetColor(Colors::kGold);
    m_BombPrompt->gameObject()->SetActive(false);

    // Subscribed last, because the handlers use the widgets without checking that they exist.
    VantaFramework::EventManager* bus = Korvo::Event();
    bus->Register(MessageName::UpdateAmmoCount, Listener(this, &PlayerPanel::OnUpdateAmmoCount));
    bus->Register(MessageName::ReloadDone, Listener(this, &PlayerPanel::OnReloadDone));
    bus->Register(MessageName::UpdateGrenadeCount, Listener(this, &PlayerPanel::OnUpdateGrenadeCount));
}

// Mirrors the registrations in Awake, with each listener built from the same object and method. A
// message added there needs its removal here, or the bus would keep a listener to a destroyed
// panel.
void PlayerPanel::OnDestroy() {
    VantaFramework::EventManager* bus = Korvo::Event();
    bus->Remove(MessageName::UpdateAmmoCount, Listener(this, &PlayerPanel::OnUpdateAmmoCount));
    bus->Remove(MessageName::ReloadDone, Listener(this, &PlayerPanel::OnReloadDone));
    bus->Remove(MessageName::UpdateGrenadeCount, Listener(this, &PlayerPanel::OnUpdateGrenadeCount));
}

void PlayerPanel::Update() {
    const OverlayHud* overlay = hud.get();
    const HudRecord* recorded = overlay ? &overlay->record() : nullptr;
    // The HUD or the player may be missing; the panel then shows full health and no shield, and
    // the health text keeps its last value.
    Role* player = recorded ? recorded->player.get() : nullptr;
    const HudRecord::HpBar* bar = player ? recorded->FindHpBar(player) : nullptr;
    float health = bar ? bar->hp : 1.0f;
    m_Health->SetFillAmount(health);
    m_Shield->SetFillAmount(bar ? bar->shield : 0.0f);
    if (player) {
        int maxHp = static_cast<int>(std::lround(player->maxHp));
        // Rounds up so that a sliver of health never reads as 0: a share of 0.004 of 100 is 0.4
        // and shows 1. The small subtraction keeps float noise from adding a point, so 100.0001
        // still shows 100.
        int hp = static_cast<int>(std::ceil(health * player->maxHp - 0.001f));
        SetTextIfChanged(m_HealthText.get(), std::to_string(hp) + "/" + std::to_string(maxHp));
    }
    // Needs a player as well, because the text below depends on the player's bomb role.
    bool prompt = recorded && recorded->installButtonShown && player;
    m_BombPrompt->gameObject()->SetActive(prompt);
    if (prompt) SetTextIfChanged(m_BombPrompt.get(), player->blastTeamType == BlastTeamType::Loader ? "按住 E 安放炸弹" : "按住 E 拆除炸弹");
}

void PlayerPanel::PlayReloadAni(float seconds) {
    Engine::Image* fill = m_ReloadFill.get();
    fill->gameObject()->SetActive(true);
    // The end of the animation does not bring the count back; OnReloadDone or a later ammunition
    // message does.
    m_AmmoText->gameObject()->SetActive(false);
    // Stops the tween of an earlier reload, so that two do not drive the same bar.
    m_Reload.Kill();
    Engine::Ref<Engine::Image> target(fill);
    m_Reload = Engine::Tween::Value(0.0f, 1.0f, seconds, [target](float amount) {
                   // The callback holds a reference and not a bare pointer, and looks it up on
                   // each step, because the image may be gone by then.
                   if (Engine::Image* live = target.get()) live->SetFillAmount(amount);
               })
                   .SetEase(Engine::Ease::Linear)
                   .SetLink(this)
                   .OnComplete([target] {
                       if (Engine::Image* live = target.get()) live->gameObject()->SetActive(false);
                   });
}

void PlayerPanel::OnUpdateAmmoCount(const MessageData* data) {
    // A message without data counts as 0.
    int left = data ? data->valueInt : 0;
    Engine::Text* text = m_AmmoText.get();
    // -1 stands for unlimited ammunition; lower values are ignored below.
    if (left == -1) {
        text->gameObject()->SetActive(true);
        text->SetText("∞");
        return;
    }
    if (left < -1) return;
    // An empty magazine hides the count instead of showing 0.
    text->gameObject()->SetActive(left > 0);
    if (left == 0) return;
    Role* player = hud ? hud->record().player.get() : nullptr;
    Gun* gun = player ? player->gun.get() : nullptr;
    // Compares with the share of gun->Ammo(): at 30 the limit is about 9, so 8 left is red and 10
    // is white. Without a gun the count stays white.
    bool low = gun && static_cast<float>(gun->Ammo()) * kLowAmmoShare > static_cast<float>(left);
    text->SetColor(low ? Colors::kRed : Engine::Color::white());
    text->SetText(std::to_string(left));
}

// Brings back the count that PlayReloadAni hid and clears the red. Unlike OnUpdateAmmoCount it
// shows a 0 too.
void PlayerPanel::OnReloadDone(const MessageData* data) {
    Engine::Text* text = m_AmmoText.get();
    text->SetColor(Engine::Color::white());
    text->SetText(std::to_string(data ? data->valueInt : 0));
    text->gameObject()->SetActive(true);
}

void PlayerPanel::OnUpdateGrenadeCount(const MessageData* data) {
    m_GrenadeText->SetText(std::to_string(data ? data->valueInt : 0));
}

} // namespace Scrapfur::Overlay
