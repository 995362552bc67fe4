/*
 * Plays a mock rewarded video as a count-down over looping art. Play stores the request and resets
 * the state; Update adds real time until nothing remains, then Reward answers true and starts the
 * routine that closes the panel. Quitting from the question or closing the panel answers false,
 * and Answer lets just the first answer through. There is no separate pause flag: the active state
 * of the confirm node is what holds the count.
 */
#include "screens/platform/demo_video_ui.h"

#include "engine/core/time.h"
#include "engine/object/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/popup_animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Scrapfur {

namespace {

constexpr float kBounceHeight = 26;
constexpr float kBounceSeconds = 0.42f;
constexpr float kWobbleDegrees = 5;
constexpr float kWobbleSeconds = 0.9f;
constexpr float kSparkSeconds = 0.55f;
// The offer ribbon slides in from beyond the right edge, stays, and slides back out.
constexpr float kRibbonOffset = 820;
constexpr float kRibbonInSeconds = 0.45f;
constexpr float kRibbonStaySeconds = 2.2f;
constexpr float kRibbonOutSeconds = 0.35f;
constexpr float kRibbonAwaySeconds = 0.6f;

// Passes null on, so callers can look up a node and test for it in one condition.
Engine::RectTransform* RectOf(Engine::Transform* t) { return t ? t->gameObject()->rectTransform() : nullptr; }

} // namespace

void DemoVideoUI::Awake() {
    txtScene = Find<Engine::Text>("header/txtScene");
    txtCountDown = Find<Engine::Text>("header/countDown/txtCountDown");
    imgProgress = Find<Engine::Image>("progress/imgProgress");
    btnClose = Find<Engine::Button>("header/btnClose");
    reward = Find<Engine::Transform>("reward");
    confirm = Find<Engine::Transform>("confirm");
    confirmMask = Find<Engine::Image>("confirm/imgMask");
    confirmMain = Find<Engine::Transform>("confirm/main");
    btnResume = Find<Engine::Button>("confirm/main/btnResume");
    btnQuit = Find<Engine::Button>("confirm/main/btnQuit");
    imgFighter = Find<Engine::Transform>("video/imgFighter");
    imgCan = Find<Engine::Transform>("video/imgCan");
    ribbon = Find<Engine::Transform>("video/ribbon");
    sparks = Find<Engine::Transform>("video/sparks");
    // The rest positions are read once here because Animate moves both nodes. Read at each show
    // instead, they could be positions from the middle of a tween, and the art would drift.
    if (Engine::RectTransform* fighter = RectOf(imgFighter.get())) m_FighterHome = fighter->anchoredPosition();
    if (Engine::RectTransform* offer = RectOf(ribbon.get())) m_RibbonHome = offer->anchoredPosition();
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    AddListener(btnResume.get(), [this] { OnBtnResume(); });
    AddListener(btnQuit.get(), [this] { OnBtnQuit(); });
}

void DemoVideoUI::OnShow() { Animate(); }

void DemoVideoUI::Play(DemoVideoRequest request) {
    // Stops a CloseAfterReward still waiting from the previous video, which would otherwise close
    // the panel in the middle of this one.
    StopAllRoutines();
    m_Request = std::move(request);
    m_Stage = Stage::CountingDown;
    m_Watched = 0;
    transform()->SetAsLastSibling();
    SetText(txtScene.get(), m_Request.sceneName);
    SetActive(reward.get(), false);
    SetActive(confirm.get(), false);
    ShowCountDown();
}

void DemoVideoUI::Update() {
    if (m_Stage != Stage::CountingDown || asking()) return;
    m_Watched += Engine::Time::unscaledDeltaTime();
    // A request of zero seconds has nothing remaining, so it is rewarded on the first update after
    // Play.
    if (remainingSeconds() <= 0) {
        Reward();
        return;
    }
    ShowCountDown();
}

void DemoVideoUI::OnClose() { Answer(false); }

bool DemoVideoUI::asking() const {
    const Engine::Transform* question = confirm.get();
    return question && question->gameObject()->activeSelf();
}

// Clamped, because the last frame usually overshoots: 15.02 s watched of 15 leaves 0, not -0.02.
float DemoVideoUI::remainingSeconds() const { return std::max(0.0f, m_Request.seconds - m_Watched); }

void DemoVideoUI::ShowCountDown() {
    // Rounds up, so 4.2 s left reads 5 and the whole last second reads 1. The floor of 1 keeps 0
    // off the screen for a request without length, whose bar is drawn full below rather than
    // dividing by zero.
    const int seconds = std::max(1, static_cast<int>(std::ceil(remainingSeconds())));
    SetText(txtCountDown.get(), fmt::format("{} 秒后可领取奖励", seconds));
    SetFill(imgProgress.get(), m_Request.seconds > 0 ? m_Watched / m_Request.seconds : 1.0f);
}

void DemoVideoUI::Reward() {
    m_Stage = Stage::Rewarded;
    // Answering true empties the callback, so the Answer(false) in OnClose cannot turn a watched
    // video into an unwatched one when the panel closes itself.
    Answer(true);
    SetText(txtCountDown.get(), "奖励已发放");
    SetFill(imgProgress.get(), 1.0f);
    if (Engine::Transform* banner = reward.get()) {
        SetActive(banner, true);
        // A scale tween left from an earlier reward would fight the new one, so it is killed
        // before the banner pops up from zero.
        Engine::Tween::KillTweensOf(banner);
        banner->SetLocalScale(Engine::Vector3::zero());
        Engine::Tween::Scale(banner, 1.0f, PopupAnimation::kSeconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
    }
    PlayAudio("Sfx/sfx_getAward");
    StartRoutine(CloseAfterReward());
}

Engine::Routine DemoVideoUI::CloseAfterReward() {
    // Waits in real time like the count-down, so the panel also closes itself while the game is
    // paused.
    co_await Engine::WaitForSecondsRealtime{kRewardShowSeconds};
    Close();
}

void DemoVideoUI::Answer(bool completed) {
    // The callback is taken out of the request before it runs. Later answers find it empty, and a
    // callback that calls Play again does not have its new request wiped on return.
    if (Vanta::DemoAdPresenter::VideoFinished finished = std::exchange(m_Request.finished, nullptr))
        finished(completed);
}

void DemoVideoUI::OnBtnClose() {
    PlayClickSFX();
    // Outside the count-down no reward is at stake, so the panel closes without asking.
    if (m_Stage != Stage::CountingDown) {
        Close();
        return;
    }
    // The question is already up; opening it again would restart its animation.
    if (asking()) return;
    SetActive(confirm.get(), true);
    PopupAnimation::Open(confirmMask.get(), confirmMain.get());
}

void DemoVideoUI::OnBtnResume() {
    PlayClickSFX();
    // Hiding the node is also what resumes the video, since Update stands still while asking() is
    // true. The time watched so far is kept.
    SetActive(confirm.get(), false);
}

void DemoVideoUI::OnBtnQuit() {
    PlayClickSFX();
    // Answered before Close, so the Answer(false) in OnClose has nothing left to report.
    Answer(false);
    Close();
}

void DemoVideoUI::OnBackKey() {
    if (asking()) {
        OnBtnResume();
    } else {
        OnBtnClose();
    }
}

// Runs at each show, so the fighter, the sparks and the ribbon are put back to a fixed start
// before their loops begin. The loops use unscaled time and keep moving in a paused game.
void DemoVideoUI::Animate() {
    if (Engine::RectTransform* fighter = RectOf(imgFighter.get())) {
        Engine::Tween::KillTweensOf(fighter);
        fighter->SetAnchoredPosition(m_FighterHome);
        // One way takes 0.42 s, so a full hop of 26 units up and back lasts 0.84 s.
        Engine::Tween::AnchorMove(fighter, m_FighterHome + Engine::Vector2{0, kBounceHeight}, kBounceSeconds)
            .SetEase(Engine::Ease::OutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetUnscaledTime();
    }
    if (Engine::Transform* can = imgCan.get()) {
        Engine::Tween::KillTweensOf(can);
        // Swings between -5 and 5 degrees, 0.9 s each way. The lambda holds a bare pointer to the
        // node, which is why the tween is linked to it.
        Engine::Tween::Value(-kWobbleDegrees, kWobbleDegrees, kWobbleSeconds,
                             [can](float degrees) {
                                 can->SetLocalEulerAngles({0, 0, degrees});
                             })
            .SetEase(Engine::Ease::InOutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetLink(can)
            .SetUnscaledTime();
    }
    if (Engine::Transform* group = sparks.get()) {
        for (int i = 0; i < group->childCount(); ++i) {
            Engine::Transform* spark = group->GetChild(i);
            Engine::Tween::KillTweensOf(spark);
            spark->SetLocalScale(Engine::Vector3::one() * 0.7f);
            // Each spark starts 0.18 s after the one before, the third one at 0.36 s, so they
            // twinkle in turn instead of pulsing together.
            Engine::Tween::Scale(spark, 1.2f, kSparkSeconds)
                .SetEase(Engine::Ease::InOutQuad)
                .SetDelay(0.18f * static_cast<float>(i))
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetUnscaledTime();
        }
    }
    if (Engine::RectTransform* offer = RectOf(ribbon.get())) {
        Engine::Tween::KillTweensOf(offer);
        const Engine::Vector2 home = m_RibbonHome;
        const Engine::Vector2 away = home + Engine::Vector2{kRibbonOffset, 0};
        offer->SetAnchoredPosition(away);
        auto place = [offer](Engine::Vector2 at) { offer->SetAnchoredPosition(at); };
        // One round lasts 0.45 + 2.2 + 0.35 + 0.6 = 3.6 s. It ends at the away position where it
        // began, so the loop restarts without a visible jump.
        Engine::Tween::Sequence()
            .Append(
                Engine::Tween::Value(away, home, kRibbonInSeconds, place).SetEase(Engine::Ease::OutBack).SetLink(offer))
            .AppendInterval(kRibbonStaySeconds)
            .Append(
                Engine::Tween::Value(home, away, kRibbonOutSeconds, place).SetEase(Engine::Ease::InQuad).SetLink(offer))
            .AppendInterval(kRibbonAwaySeconds)
            .SetLoops(-1)
            .SetLink(offer)
            .SetUnscaledTime();
    }
}

} // namespace Scrapfur
