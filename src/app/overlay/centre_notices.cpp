/*
 * Drives four labels that Awake creates hidden. The count label has two users: Update polls the
 * match's start count-down, while the rebirth and knock-out notices run the CountDown routine.
 * Both write through ShowCount, which animates the number only when it changes. The game-over tip
 * stops the routine and clears its labels, and short tips run on a separate timer.
 */
#include "app/overlay/centre_notices.h"

#include "app/overlay/overlay_widgets.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/match/game_manager.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

#include <cmath>

namespace Scrapfur::Overlay {

void CentreNotices::Awake() {
    m_Screens = gameObject()->GetComponentInParent<HeadlessBattleScreens>();
    Engine::Transform* root = transform();
    m_Count = MakeLabel("Count", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {300, 120}}, 110);
    m_Count->SetFontStyle(Engine::Text::FontStyle::Bold);
    m_Caption = MakeLabel("Caption", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {400, 40}}, 30);
    m_Tip = MakeLabel("Tip", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {600, 40}}, 30);
    m_Tip->SetColor(Colors::kGold);
    m_GameOver = MakeLabel("GameOver", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {600, 140}}, 72);
    m_GameOver->SetFontStyle(Engine::Text::FontStyle::Bold);
    m_GameOver->SetLineSpacing(1.1f);
    for (Engine::Text* text : {m_Count.get(), m_Caption.get(), m_Tip.get(), m_GameOver.get()}) text->gameObject()->SetActive(false);
}

// The comparisons are strict, so a whole number already belongs to the next step: 3.5 gives "3",
// 3.0 gives "2", and 1.0 or less, negative values included, gives the start word.
std::string CentreNotices::StartCountDownText(double secondsLeft) {
    if (secondsLeft > 3) return "3";
    if (secondsLeft > 2) return "2";
    if (secondsLeft > 1) return "1";
    return "开始！";
}

void CentreNotices::Update() {
    const GameManager* match = GameManager::Instance.get();
    const HeadlessBattleScreens* screens = m_Screens.get();
    // A negative countDownEndTime means that no count-down is set.
    bool counting = match && match->gameStatue == GameStatue::Start && screens && screens->countDownEndTime >= 0;
    if (counting) {
        m_StartShown = true;
        ShowCount(StartCountDownText(screens->countDownEndTime - Engine::Time::time()));
    } else if (m_StartShown) {
        // Clearing the flag makes this run once, on the first update after the start count-down.
        // The label is left alone if a CountDown routine is using it by then.
        m_StartShown = false;
        if (!m_CountDown.IsRunning()) m_Count->gameObject()->SetActive(false);
    }
}

void CentreNotices::ShowCount(const std::string& text) {
    Engine::Text* count = m_Count.get();
    // Update calls this with the same text many times in a row. Without the early return the
    // pop-in would restart on each call and never finish.
    if (count->gameObject()->activeSelf() && count->text() == text) return;
    count->SetText(text);
    count->gameObject()->SetActive(true);
    Engine::Tween::KillTweensOf(count->transform());
    // A tween killed halfway can leave the label at a scale in between, so full size is restored
    // before the new one grows it from 0.3.
    count->transform()->SetLocalScale({1, 1, 1});
    Engine::Tween::Scale(count->transform(), 0.3f, 0.35f).From().SetEase(Engine::Ease::OutBack);
}

void CentreNotices::ShowCountdownDeathWnd(float rebirthTime) {
    // The old routine has to stop first, or two of them would write different numbers to the same
    // label.
    StopRoutine(m_CountDown);
    // Rounding up keeps the count from ending before the wait does: 2.4 becomes 3 and shows 3, 2,
    // 1 over three seconds. With zero or less no number is shown.
    m_CountDown = StartRoutine(CountDown(static_cast<int>(std::ceil(rebirthTime)), "秒后复活"));
}

void CentreNotices::ShowZombieModeDeadWindow() {
    StopRoutine(m_CountDown);
    m_CountDown = StartRoutine(CountDown(kZombieDeadSeconds, "你被僵尸击倒了"));
}

// The caption is taken by value because the routine's frame outlives the call, and the caller's
// temporary string would be gone after the first wait.
Engine::Routine CentreNotices::CountDown(int from, std::string caption) {
    m_Caption->SetText(caption);
    m_Caption->gameObject()->SetActive(true);
    for (int left = from; left > 0; --left) {
        ShowCount(std::to_string(left));
        co_await Engine::WaitForSeconds{1.0f};
    }
    m_Count->gameObject()->SetActive(false);
    m_Caption->gameObject()->SetActive(false);
}

void CentreNotices::ShowGameOverTip() {
    StopRoutine(m_CountDown);
    // A stopped routine never reaches its own last lines, so the labels it would have hidden are
    // hidden here.
    m_Count->gameObject()->SetActive(false);
    m_Caption->gameObject()->SetActive(false);
    const GameManager* match = GameManager::Instance.get();
    std::string verdict;
    // While the result is undecided, or there is no match, the tip shows its heading alone.
    if (match && match->result.decided) verdict = match->result.isWin ? "\n胜利" : "\n失败";
    Engine::Text* over = m_GameOver.get();
    over->SetText("游戏结束" + verdict);
    over->gameObject()->SetActive(true);
    Engine::Tween::KillTweensOf(over->transform());
    over->transform()->SetLocalScale({1, 1, 1});
    Engine::Tween::Scale(over->transform(), 0.0f, 0.3f).From().SetEase(Engine::Ease::OutBack);
}

void CentreNotices::ShowTips(const std::string& text) {
    m_Tip->SetText(text);
    m_Tip->gameObject()->SetActive(true);
    // Restarting the timer gives a new tip its full time; the previous tip's timer would otherwise
    // hide it early.
    StopRoutine(m_TipTimer);
    m_TipTimer = StartRoutine(HideTipLater());
}

Engine::Routine CentreNotices::HideTipLater() {
    co_await Engine::WaitForSeconds{kTipSeconds};
    m_Tip->gameObject()->SetActive(false);
}

} // namespace Scrapfur::Overlay
