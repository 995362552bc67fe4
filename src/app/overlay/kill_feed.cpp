/*
 * Shows two independent things: a stack of kill notices and one streak banner. Notification builds
 * an entry, has Reflow place it and starts an Expire routine for it, which later destroys the
 * entry and closes the gap. VoiceBroadcast reuses the single banner made in Awake, so a new streak
 * replaces the one on screen and restarts its timer. Awake must have run before either call, since
 * both write to nodes it creates.
 */
#include "app/overlay/kill_feed.h"

#include "app/overlay/overlay_skeleton.h"
#include "app/overlay/overlay_widgets.h"
#include "battle/core/game_data.h"
#include "battle/role/role.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace Scrapfur::Overlay {

using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr float kEntryHeight = 30;
constexpr float kEntryGap = 4;
constexpr size_t kMostEntries = 6;

/// Free-for-all: the player is blue and everyone else red; otherwise the fighter's team.
Engine::Color SideColor(const Role& role) {
    // In this mode the team is not looked at; isPlayer alone decides the colour.
    if (GameData::gameModelType == GameModelType::Single) return role.isPlayer ? Colors::kBlue : Colors::kRed;
    switch (role.RoleData().teamType) {
    case TeamType::Blue: return Colors::kBlue;
    case TeamType::Red: return Colors::kRed;
    case TeamType::None: break;
    }
    // Reached by a fighter without a team outside the Single mode.
    return Engine::Color::white();
}

} // namespace

std::string KillFeed::NoticeText(const Role& kill, const Role& killed) {
    return Tinted(kill.RoleData().userName, SideColor(kill)) + " 击杀 " + Tinted(killed.RoleData().userName, SideColor(killed));
}

std::string KillFeed::StreakText(VoiceBroadcastType type) {
    switch (type) {
    case VoiceBroadcastType::Kill: return "击杀！";
    case VoiceBroadcastType::DoubleKill: return "双杀！";
    case VoiceBroadcastType::TripleKill: return "三杀！";
    case VoiceBroadcastType::QuadraKill: return "四杀！";
    case VoiceBroadcastType::PentaKill: return "五杀！";
    case VoiceBroadcastType::Legendary: return "超神！";
    case VoiceBroadcastType::Revenge: return "复仇！";
    case VoiceBroadcastType::None: break;
    }
    // VoiceBroadcast takes the empty text as nothing to announce and leaves the banner untouched.
    return "";
}

void KillFeed::Awake() {
    m_List = MakeNode("Entries", transform(), {{1, 1}, {1, 1}, {-16, -16}, {420, 240}})->transform();
    // The ribbon draws first, so the streak's words sit on it.
    GameObject* banner = MakeNode("StreakBanner", transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 210}, {520, 140}});
    m_Banner = Engine::Ref<GameObject>(banner);
    const Placement whole{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {520, 140}};
    // The ribbon may be null if its data did not load, and the label is a separate child, so the
    // words work without it.
    m_Ribbon = MakeSkeleton("killTips", banner->transform(), whole, LoadBanner(world(), Banners::kKillStreak));
    m_Streak = MakeLabel("Streak", banner->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -4}, {400, 60}}, 48);
    m_Streak->SetFontStyle(Engine::Text::FontStyle::Bold);
    m_Streak->SetColor(Colors::kGold);
    banner->SetActive(false);
}

void KillFeed::Notification(Role* kill, Role* killed) {
    if (!kill || !killed) return;
    // New entries go to the back, so the front one is the oldest. A seventh kill while six are
    // listed removes it before its time is up.
    if (m_Entries.size() >= kMostEntries) {
        GameObject::Destroy(m_Entries.front());
        m_Entries.erase(m_Entries.begin());
    }
    Engine::Image* backing = MakeBox("Kill", m_List.get(), {{1, 1}, {1, 1}, {}, {200, kEntryHeight}}, Colors::kBacking);
    Engine::Text* text = MakeLabel("Text", backing->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, kEntryHeight}}, 18);
    text->SetText(NoticeText(*kill, *killed));
    // The box follows the measured text plus 24 units of room, so a text 150 wide gets a box of
    // 174. The text has to be set before it is measured.
    float width = text->preferredWidth() + 24;
    backing->rectTransform()->SetSizeDelta({width, kEntryHeight});
    text->rectTransform()->SetSizeDelta({width, kEntryHeight});
    m_Entries.emplace_back(backing->gameObject());
    Reflow();
    // Each entry has its own routine, so later kills do not prolong earlier ones.
    StartRoutine(Expire(backing->gameObject()));
}

Engine::Routine KillFeed::Expire(Engine::Ref<GameObject> entry) {
    co_await Engine::WaitForSeconds{kEntrySeconds};
    GameObject::Destroy(entry);
    // Reflow drops the entry just destroyed and moves the ones below it up.
    Reflow();
}

void KillFeed::Reflow() {
    // Relies on the Ref of a destroyed object testing as empty. Dropping those first keeps the
    // index below equal to the visible row.
    std::erase_if(m_Entries, [](const Engine::Ref<GameObject>& entry) { return !entry; });
    // Rows are 34 apart, height plus gap, so index 2 sits at -68. The index becomes a float before
    // the minus sign, because negating an unsigned size_t would wrap to a huge value.
    for (size_t i = 0; i < m_Entries.size(); ++i)
        m_Entries[i]->rectTransform()->SetAnchoredPosition({0, -static_cast<float>(i) * (kEntryHeight + kEntryGap)});
}

std::vector<std::string> KillFeed::Entries() const {
    std::vector<std::string> texts;
    // Entries can hold destroyed refs until the next Reflow, so each one is tested before use.
    for (const auto& entry : m_Entries)
        if (entry)
            if (const auto* text = entry->GetComponentInChildren<Engine::Text>()) texts.push_back(text->text());
    return texts;
}

void KillFeed::VoiceBroadcast(VoiceBroadcastType type) {
    std::string announcement = StreakText(type);
    if (announcement.empty()) return;
    Engine::Text* streak = m_Streak.get();
    streak->SetText(announcement);
    m_Banner->SetActive(true);
    // The name of the streak kind selects the ribbon's skin, while the animation is the same for
    // all kinds. A new kind therefore needs a skin of exactly that name.
    if (Engine::SkeletonAnimation* ribbon = m_Ribbon.get()) PlayFromStart(*ribbon, NameOf(type), Banners::kKillStreakAnimation);
    Engine::Tween::KillTweensOf(streak->transform());
    // Full size is restored first, as the killed tween may have left the words smaller.
    streak->transform()->SetLocalScale({1, 1, 1});
    Engine::Tween::Scale(streak->transform(), 0.2f, 0.3f).From().SetEase(Engine::Ease::OutBack);
    // A second streak within 1.5 seconds gets its full time, instead of being hidden by the first
    // one's timer.
    StopRoutine(m_StreakTimer);
    m_StreakTimer = StartRoutine(HideStreakLater());
}

Engine::Routine KillFeed::HideStreakLater() {
    co_await Engine::WaitForSeconds{kStreakSeconds};
    if (GameObject* banner = m_Banner.get()) banner->SetActive(false);
}

} // namespace Scrapfur::Overlay
