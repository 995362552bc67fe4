/*
 * Drives the battle's top bar. Init picks the header for the current mode, hooks the buttons and
 * the scoreboard key, and registers for score messages; UnInit undoes the key hook and the
 * registration. After that the bar is passive: callers push scores, clocks and death masks in,
 * while the player's kills and deaths are pulled from the GameManager whenever a message arrives.
 * m_Target ties set-up and updates together, because a value of 0 means that the mode has no score
 * pair and makes score updates do nothing.
 */
#include "screens/battle/windows/score_window.h"

#include "battle/core/game_data.h"
#include "battle/core/match_access.h"
#include "battle/hud/player_controls.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/panel_classes.h"
#include "screens/battle/windows/score_board_link.h"
#include "screens/battle/windows/window_widgets.h"
#include "screens/common/role_head.h"

#include <algorithm>
#include <cstdio>

namespace Scrapfur {

using Engine::GameObject;
using VantaFramework::Korvo;
using VantaFramework::Listener;
using VantaFramework::MessageName;

namespace {

// Upper limit for the zombie header; fewer fighters or fewer head objects in the layout lower it
// further.
constexpr int kZombieHeads = 3;

std::string ScoreText(int score, int target) { return std::to_string(score) + "/" + std::to_string(target); }

// The fill fraction of a side's bar: 15 of 30 gives 0.5. The target is tested first because a mode
// without one would divide by zero. The result is not clamped, so a score above the target gives
// more than 1.
float Share(int score, int target) {
    return target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 0.0f;
}

} // namespace

// The 0 of the default branch is a signal as well as a number: Init tests it to decide whether the
// score pair is shown at all. A new mode that is scored by sides needs a case here, or its pair
// stays unset.
int ScoreWindow::TargetOf(GameModelType mode) {
    switch (mode) {
    case GameModelType::Single: return Constants::SingleWinCount;
    case GameModelType::Team:
    case GameModelType::OuterSpace:
    case GameModelType::Grenades: return Constants::TeamWinCount;
    case GameModelType::CaptureFlag: return Constants::CaptureflagModelWinCount;
    default: return 0;
    }
}

// Negative input is raised to 0 and reads "00:00". Minutes do not roll over into hours, so 3600
// gives "60:00"; even the largest int fits the buffer.
std::string ScoreWindow::ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ScoreWindow::Awake() {
    objMultiple = ObjectAt(this, "objMultiple");
    imgBlueFill = Find<Engine::Image>("objMultiple/imgBlueFill");
    imgRedFill = Find<Engine::Image>("objMultiple/imgRedFill");
    txtBlueScore = Find<Engine::Text>("objMultiple/txtBlueScore");
    txtRedScore = Find<Engine::Text>("objMultiple/txtRedScore");
    txtKillCount = Find<Engine::Text>("objRecord/txtKillCount");
    txtDeadCount = Find<Engine::Text>("objRecord/txtDeadCount");
    btnReturn = Find<Engine::Button>("btnReturn");
    btnShowScoreUI = Find<Engine::Button>("btnShowScoreUI");
    objCaptureFlagTipRoot = ObjectAt(this, "objCaptureFlagTipRoot");
    txtCaptureFlagTip = Find<Engine::Text>("objCaptureFlagTipRoot/txtCaptureFlagTip");
    objTime = ObjectAt(this, "objTime");
    txtBlastTip = Find<Engine::Text>("objTime/txtBlastTip");
    txtBlastCountDown = Find<Engine::Text>("objTime/txtBlastCountDown");
    objZombie = ObjectAt(this, "objZombie");
    txtZombieCountDown = Find<Engine::Text>("objZombie/txtZombieCountDown");
    imgWarning = Find<Engine::RectTransform>("imgWarning");
}

// The buttons and text fields used here are bound in Awake, which must come first. The mode is
// read once, so a later change of GameData's mode does not change the header.
void ScoreWindow::Init(const PlayUILinks& links) {
    m_OpenReturnWindow = links.openReturnWindow;
    AddListener(btnReturn.get(), [this] { OnBtnReturnClick(); });
    AddListener(btnShowScoreUI.get(), [this] { OnBtnShowScoreUIClick(); });
    Engine::Ref<ScoreWindow> self(this);
    // The hook is stored outside this window and may outlive it, hence the Ref that is checked on
    // each call.
    PlayerControls::Of(world()).onScoreboard = [self](bool held) {
        if (ScoreWindow* window = self.get()) window->HoldScoreboard(held);
    };
    const GameModelType mode = GameData::gameModelType;
    switch (mode) {
    case GameModelType::Blast: {
        SetActive(objTime.get(), true);
        GameManager* match = GameManager::Instance.get();
        // The side is read at this moment only, so the player and its blastTeamType must be set
        // before Init. Without a player, or with another side, the tip keeps the layout's text.
        const Role* player = match ? match->player.get() : nullptr;
        if (player && player->blastTeamType == BlastTeamType::Loader) SetText(txtBlastTip.get(), kLoaderTip);
        if (player && player->blastTeamType == BlastTeamType::Dismantler) SetText(txtBlastTip.get(), kDismantlerTip);
        break;
    }
    case GameModelType::CaptureFlag:
        SetActive(objCaptureFlagTipRoot.get(), true);
        SetText(txtCaptureFlagTip.get(), kCaptureFlagTip);
        SetUpScorePair(TargetOf(mode));
        break;
    case GameModelType::Biochemical: SetUpZombieHeader(); break;
    default:
        // Takes in the remaining scored modes, such as Single and Team. A mode whose target is 0
        // gets no header from this switch.
        if (TargetOf(mode) > 0) SetUpScorePair(TargetOf(mode));
        break;
    }
    // UnInit has to name the same message, object and method to take this registration back.
    Korvo::Event()->Register(MessageName::UpdatePlayerScore, Listener(this, &ScoreWindow::OnUpdatePlayerScore));
}

// Runs when the panel closes and again from OnDestroy, so each step here has to tolerate being
// repeated.
void ScoreWindow::UnInit() {
    PlayerControls::Of(world()).onScoreboard = nullptr;
    Korvo::Event()->Remove(MessageName::UpdatePlayerScore, Listener(this, &ScoreWindow::OnUpdatePlayerScore));
}

void ScoreWindow::OnDestroy() { UnInit(); }

void ScoreWindow::SetUpScorePair(int target) {
    // Must be set before UpdateScore, which returns early while the target is still 0 and would
    // leave the layout's sample texts and fills in place.
    m_Target = target;
    SetActive(objMultiple.get(), true);
    UpdateScore(0, 0);
}

void ScoreWindow::SetUpZombieHeader() {
    SetActive(objZombie.get(), true);
    // Emptied first, so a repeated set-up does not list a fighter twice.
    m_RoleDeadMaskDic.clear();
    GameManager* match = GameManager::Instance.get();
    auto* heads = Find<Engine::Transform>("objZombie/RoleHeads");
    if (!match || !heads) return;
    // The smallest of the three limits keeps both indexings below in range: five fighters with
    // three head objects give 3.
    const int count = std::min({static_cast<int>(match->roleList.size()), heads->childCount(), kZombieHeads});
    for (int i = 0; i < count; ++i) {
        Role* role = match->roleList[static_cast<size_t>(i)].get();
        Engine::Transform* head = heads->GetChild(i);
        // Fighter i belongs to head i, so a skipped pair leaves its head untouched and does not
        // shift the later ones.
        if (!role || !head) continue;
        auto* dead = Find<Engine::Transform>(head, "ObjDead");
        // A head without "ObjDead" is still recorded, with a null mask; its picture is loaded all
        // the same.
        m_RoleDeadMaskDic.emplace_back(role, dead ? dead->gameObject() : nullptr);
        auto* picture = Find<Engine::Image>(head, "ImgRoleHead");
        // Marked before the load is requested, so the head picture is given back together with the
        // bar.
        HoldPicture(picture);
        LoadSpriteAsync(picture, RoleHeadPicture(role->RoleData()));
    }
}

// With a target of 30, scores of 15 and 6 show "15/30" and "6/30" and fill the bars to 0.5 and
// 0.2.
void ScoreWindow::UpdateScore(int blueScore, int redScore) {
    if (m_Target <= 0) return; // this mode's bar has no score pair
    SetText(txtBlueScore.get(), ScoreText(blueScore, m_Target));
    SetText(txtRedScore.get(), ScoreText(redScore, m_Target));
    SetFill(imgBlueFill.get(), Share(blueScore, m_Target));
    SetFill(imgRedFill.get(), Share(redScore, m_Target));
}

void ScoreWindow::UpdateBlastCountDown(int time) { SetText(txtBlastCountDown.get(), time); }

void ScoreWindow::UpdateZombieModeCountDown(int time) { SetText(txtZombieCountDown.get(), ClockText(time)); }

// The banner moves to x = 0 in one second, holds for one second and leaves to x = -2000 in one
// more, about three seconds in all. A new warning kills the tweens of the one still running.
void ScoreWindow::ShowZombieWarning() {
    Engine::RectTransform* banner = imgWarning.get();
    if (!banner) return;
    PlayAudio(kWarningSfx);
    Engine::Tween::KillTweensOf(banner);
    SetActive(banner->gameObject(), true);
    // Only x is animated; the current height is passed through both moves so that the banner keeps
    // it.
    const float y = banner->anchoredPosition().y;
    Engine::Ref<GameObject> hideLater(banner->gameObject());
    Engine::Tween::Sequence()
        .Append(Engine::Tween::AnchorMove(banner, {0, y}, kWarningSlideSeconds).SetEase(Engine::Ease::OutBack))
        .AppendInterval(kWarningHoldSeconds)
        .Append(
            Engine::Tween::AnchorMove(banner, {kWarningLeaveX, y}, kWarningSlideSeconds).SetEase(Engine::Ease::OutBack))
        .SetLink(banner)
        .OnComplete([hideLater] {
            if (GameObject* live = hideLater.get()) live->SetActive(false);
        });
}

void ScoreWindow::ShowRoleDeadMask(Role* role) { SetDeadMask(role, true); }

void ScoreWindow::HideRoleDeadMask(Role* role) { SetDeadMask(role, false); }

// The role is known to be non-null after the first check, so an entry whose fighter is gone, and
// whose Ref therefore gives null, cannot match.
void ScoreWindow::SetDeadMask(const Role* role, bool shown) {
    if (!role) return;
    for (const auto& [masked, mask] : m_RoleDeadMaskDic) {
        if (masked.get() == role) SetActive(mask.get(), shown);
    }
}

void ScoreWindow::OnBtnReturnClick() {
    PlayClickSFX();
    if (m_OpenReturnWindow) m_OpenReturnWindow();
}

void ScoreWindow::OnBtnShowScoreUIClick() {
    PlayClickSFX();
    // Checked before opening, so a build without the panel class logs a warning and does not try
    // to open it.
    if (!VantaFramework::PanelClasses::Of(world()).Has(kScoreUI)) {
        Engine::Log::Warning(std::string(kScoreUI) + " is not in this build: the scoreboard stays closed");
        return;
    }
    // The scoreboard opens over the running match, without the MVP mark.
    Korvo::UI()->Open(kScoreUI, [](VantaFramework::BaseUI* panel) {
        // The panel arrives as its base type; if it is null or does not implement IScoreBoard, the
        // cast gives null and nothing is asked of it.
        if (auto* board = dynamic_cast<IScoreBoard*>(panel)) board->OpenScoreWnd(false);
    });
}

// Pressing the key takes the same path as the button, click sound included. Releasing it hides the
// panel only if it exists.
void ScoreWindow::HoldScoreboard(bool held) {
    // Only while the match runs: once it is over the board leads on to the summary.
    if (MatchAccess::Statue() != GameStatue::Running) return;
    if (held) {
        OnBtnShowScoreUIClick();
    } else if (Korvo::UI()->GetBase(kScoreUI)) {
        Korvo::UI()->HideUI(kScoreUI);
    }
}

// The message serves only as a trigger. Its data is ignored and both totals are read afresh, so a
// missed message is made good by the next one.
void ScoreWindow::OnUpdatePlayerScore(const VantaFramework::MessageData*) {
    GameManager* match = GameManager::Instance.get();
    if (!match) return;
    const Score score = match->GetPlayerScore();
    SetText(txtKillCount.get(), score.kill);
    SetText(txtDeadCount.get(), score.dead);
}

} // namespace Scrapfur
