/*
 * Builds the strip along the top of the battle screen for one match mode and keeps it current.
 * Awake fixes the mode and target, then creates the widgets that mode needs; the refs of other
 * layouts stay empty, so Update tests the mode or the ref before using them. Update polls the
 * HUD's record for scores, countdowns and deaths, while the player's own tally changes on the
 * UpdatePlayerScore message. The wave banner is made hidden in Awake, which therefore has to run
 * before ShowZombieWarning.
 */
#include "app/overlay/score_bar.h"

#include "app/overlay/overlay_widgets.h"
#include "battle/core/game_data.h"
#include "app/overlay/overlay_hud.h"
#include "battle/hud/hud_record.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "data/tables/constants.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Scrapfur::Overlay {

using Engine::TextAnchor;
using Engine::Vector2;
using VantaFramework::Korvo;
using VantaFramework::Listener;
using VantaFramework::MessageName;

namespace {

// The banner is 640 wide and centred on its position, so at this x its right edge lies 1680 units
// left of the middle.
constexpr float kWarningOffscreenX = -2000;
constexpr Engine::Color kDeadGrey{0.55f, 0.55f, 0.55f, 1};

std::string Pair(int score, int target) { return std::to_string(score) + "/" + std::to_string(target); }

// The casts keep the division from truncating: 5 of 20 gives 0.25, not 0. A target of 0 gives an
// empty track instead of a division by zero.
float Share(int score, int target) { return target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 0.0f; }

} // namespace

int ScoreBar::TargetOf(GameModelType mode) {
    switch (mode) {
    case GameModelType::Single: return Constants::SingleWinCount;
    case GameModelType::Team:
    case GameModelType::OuterSpace:
    case GameModelType::Grenades: return Constants::TeamWinCount;
    case GameModelType::CaptureFlag: return Constants::CaptureflagModelWinCount;
    // Blast and Biochemical end up here too; Awake gives them headers of their own. For the other
    // modes that reach this, 0 means no score pair is built.
    default: return 0;
    }
}

std::string ScoreBar::ClockText(int seconds) {
    // A negative countdown reads "00:00". 125 seconds become 125 / 60 = 2 and 125 % 60 = 5, shown
    // as "02:05".
    seconds = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ScoreBar::Awake() {
    m_Mode = GameData::gameModelType;
    // The target has to be set before BuildScorePair, which already prints it through ShowScore(0,
    // 0).
    m_Target = TargetOf(m_Mode);
    Engine::Transform* root = transform();
    if (m_Mode == GameModelType::Biochemical) {
        BuildZombieHeader(root);
    } else if (m_Mode == GameModelType::Blast) {
        MakeBox("Backing", root, {{0.5f, 1}, {0.5f, 1}, {0, -8}, {300, 76}}, Colors::kBacking);
        m_Clock = MakeLabel("BombClock", root, {{0.5f, 1}, {0.5f, 1}, {0, -10}, {200, 40}}, 34);
        m_Clock->SetFontStyle(Engine::Text::FontStyle::Bold);
        // The goal stays without text until Update knows which side the player is on.
        m_Goal = MakeLabel("Goal", root, {{0.5f, 1}, {0.5f, 1}, {0, -50}, {300, 28}}, 20);
    } else if (m_Target > 0) {
        BuildScorePair(root, m_Mode);
    }
    if (m_Mode == GameModelType::CaptureFlag) {
        m_Goal = MakeLabel("Goal", root, {{0.5f, 1}, {0.5f, 1}, {0, -68}, {300, 26}}, 20);
        m_Goal->SetText("夺取敌方旗帜");
    }
    m_Tally = MakeLabel("Tally", root, {{0, 1}, {0, 1}, {16, -12}, {220, 26}}, 18, TextAnchor::MiddleLeft);
    m_Tally->SetText("击杀 0   死亡 0");

    Engine::Image* banner = MakeBox("ZombieWarning", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {kWarningOffscreenX, 150}, {640, 70}},
                                    {0.55f, 0.05f, 0.05f, 0.8f});
    Engine::Text* warning = MakeLabel("Text", banner->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {640, 70}}, 34);
    warning->SetText("尸潮来袭！坚持最后30秒");
    m_Warning = banner->gameObject();
    // The banner stays inactive as well as offscreen until ShowZombieWarning switches it on.
    m_Warning->SetActive(false);

    // OnDestroy removes the listener with the same object and method; keep the two calls matched,
    // or messages would still go to a destroyed component.
    Korvo::Event()->Register(MessageName::UpdatePlayerScore, Listener(this, &ScoreBar::OnUpdatePlayerScore));
}

void ScoreBar::BuildScorePair(Engine::Transform* root, GameModelType mode) {
    // In a single match the left side stands for the player and the right side for the strongest
    // rival; otherwise they are the blue and red teams.
    bool single = mode == GameModelType::Single;
    MakeBox("Backing", root, {{0.5f, 1}, {0.5f, 1}, {0, -8}, {560, 52}}, Colors::kBacking);
    MakeLabel("BlueName", root, {{0.5f, 1}, {1, 1}, {-200, -12}, {70, 26}}, 20, TextAnchor::MiddleRight)
        ->SetText(single ? "我" : "蓝队");
    MakeLabel("RedName", root, {{0.5f, 1}, {0, 1}, {200, -12}, {90, 26}}, 20, TextAnchor::MiddleLeft)
        ->SetText(single ? "最强对手" : "红队");
    MakeBox("BlueTrack", root, {{0.5f, 1}, {1, 1}, {-20, -40}, {170, 10}}, {0.15f, 0.15f, 0.15f, 0.9f});
    MakeBox("RedTrack", root, {{0.5f, 1}, {0, 1}, {20, -40}, {170, 10}}, {0.15f, 0.15f, 0.15f, 0.9f});
    // Both fills grow toward the middle.
    m_BlueFill = MakeFill("BlueFill", root, {{0.5f, 1}, {1, 1}, {-20, -40}, {170, 10}}, Colors::kBlue);
    m_BlueFill->SetFillOrigin(1);
    m_RedFill = MakeFill("RedFill", root, {{0.5f, 1}, {0, 1}, {20, -40}, {170, 10}}, Colors::kRed);
    m_BlueText = MakeLabel("BlueScore", root, {{0.5f, 1}, {1, 1}, {-20, -10}, {170, 30}}, 24, TextAnchor::MiddleRight);
    m_RedText = MakeLabel("RedScore", root, {{0.5f, 1}, {0, 1}, {20, -10}, {170, 30}}, 24, TextAnchor::MiddleLeft);
    MakeLabel("Colon", root, {{0.5f, 1}, {0.5f, 1}, {0, -10}, {30, 30}}, 24)->SetText(":");
    // Shows zero against the target at once, since Update writes nothing until the HUD has
    // recorded a first score.
    ShowScore(0, 0);
}

void ScoreBar::BuildZombieHeader(Engine::Transform* root) {
    MakeBox("Backing", root, {{0.5f, 1}, {0.5f, 1}, {0, -8}, {420, 80}}, Colors::kBacking);
    m_Clock = MakeLabel("ZombieClock", root, {{0.5f, 1}, {0.5f, 1}, {0, -10}, {200, 40}}, 34);
    m_Clock->SetFontStyle(Engine::Text::FontStyle::Bold);
    for (size_t i = 0; i < m_Heads.size(); ++i) {
        // Centres the three labels around the middle: indexes 0, 1 and 2 give x = -136, 0 and 136.
        // At 130 wide they keep gaps of 6 units and fit the 420 wide backing.
        float x = (static_cast<float>(i) - 1.0f) * 136.0f;
        m_Heads[i] = MakeLabel("Head" + std::to_string(i), root, {{0.5f, 1}, {0.5f, 1}, {x, -52}, {130, 26}}, 17);
    }
}

void ScoreBar::OnDestroy() {
    Korvo::Event()->Remove(MessageName::UpdatePlayerScore, Listener(this, &ScoreBar::OnUpdatePlayerScore));
}

// Needs the widgets of BuildScorePair, so callers make sure that the pair exists.
void ScoreBar::ShowScore(int blue, int red) {
    m_BlueText->SetText(Pair(blue, m_Target));
    m_RedText->SetText(Pair(red, m_Target));
    m_BlueFill->SetFillAmount(Share(blue, m_Target));
    m_RedFill->SetFillAmount(Share(red, m_Target));
}

void ScoreBar::Update() {
    const OverlayHud* overlay = hud.get();
    const HudRecord* recorded = overlay ? &overlay->record() : nullptr;
    if (!recorded) return;
    // The blue text exists just in the modes with a score pair. The number of recorded scores
    // serves as the change mark: the texts and fills are rewritten when it differs from the last
    // one seen, and the newest entry is shown.
    if (m_BlueText && recorded->scores.size() != m_ScoresShown) {
        m_ScoresShown = recorded->scores.size();
        if (m_ScoresShown > 0) ShowScore(recorded->scores.back().first, recorded->scores.back().second);
    }
    if (m_Mode == GameModelType::Blast) {
        // The bomb clock is the bare number, unlike the zombie clock, which goes through
        // ClockText.
        if (!recorded->blastCountDowns.empty()) SetTextIfChanged(m_Clock.get(), std::to_string(recorded->blastCountDowns.back()));
        if (const Role* player = recorded->player.get()) {
            // A player with neither role leaves the goal text as it was.
            if (player->blastTeamType == BlastTeamType::Loader) SetTextIfChanged(m_Goal.get(), "安装炸弹");
            if (player->blastTeamType == BlastTeamType::Dismantler) SetTextIfChanged(m_Goal.get(), "阻止敌方安装炸弹");
        }
    }
    if (m_Mode == GameModelType::Biochemical) {
        if (!recorded->zombieCountDowns.empty()) SetTextIfChanged(m_Clock.get(), ClockText(recorded->zombieCountDowns.back()));
        GameManager* match = GameManager::Instance.get();
        for (size_t i = 0; i < m_Heads.size(); ++i) {
            // Label i belongs to entry i of the role list. Without a match, with a shorter list or
            // with a fighter that is gone, the role is null and the label is blanked.
            const Role* role = match && i < match->roleList.size() ? match->roleList[i].get() : nullptr;
            Engine::Text* head = m_Heads[i].get();
            if (!role) {
                SetTextIfChanged(head, "");
                continue;
            }
            bool dead = false;
            // The loop runs to the end, so if several entries matched the fighter, the last would
            // decide. A fighter without an entry counts as alive.
            for (const auto& [masked, shown] : recorded->deadMasks)
                if (masked.address() == role) dead = shown;
            SetTextIfChanged(head, role->RoleData().userName + (dead ? " 阵亡" : ""));
            head->SetColor(dead ? kDeadGrey : Engine::Color::white());
        }
    }
}

void ScoreBar::ShowZombieWarning() {
    Engine::GameObject* banner = m_Warning.get();
    Engine::RectTransform* rect = banner->rectTransform();
    // A repeated call starts over: tweens still moving the banner are dropped before it is put
    // back at the left edge, so that two moves don't pull at the same position.
    Engine::Tween::KillTweensOf(rect);
    banner->SetActive(true);
    rect->SetAnchoredPosition({kWarningOffscreenX, rect->anchoredPosition().y});
    // The height is kept from the layout in Awake; the slides change x alone.
    float y = rect->anchoredPosition().y;
    // The sequence lasts three seconds (slide in, hold, slide out), and the banner may be
    // destroyed in that time, so the callback holds a ref and checks it.
    Engine::Ref<Engine::GameObject> hideLater(banner);
    Engine::Tween::Sequence()
        .Append(Engine::Tween::AnchorMove(rect, {0, y}, kWarningSlideSeconds).SetEase(Engine::Ease::OutBack))
        .AppendInterval(kWarningHoldSeconds)
        .Append(Engine::Tween::AnchorMove(rect, {kWarningOffscreenX, y}, kWarningSlideSeconds).SetEase(Engine::Ease::OutBack))
        .OnComplete([hideLater] {
            if (Engine::GameObject* live = hideLater.get()) live->SetActive(false);
        });
}

void ScoreBar::OnUpdatePlayerScore(const VantaFramework::MessageData*) {
    GameManager* match = GameManager::Instance.get();
    const Score* score = match ? match->FindScore(match->player.get()) : nullptr;
    // Without a match or a score entry for the player, the tally keeps its last text.
    if (score) m_Tally->SetText("击杀 " + std::to_string(score->kill) + "   死亡 " + std::to_string(score->dead));
}

} // namespace Scrapfur::Overlay
