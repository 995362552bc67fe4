/*
 * Runs the revive offer after a death in zombie survival: a count-down that ends in going home
 * unless a video is watched. Opening starts the CountDown routine, which the close buttons, a
 * finished video and the end of the match each cut short. m_VideoOpen pauses the routine while a
 * video plays, and m_Left makes leaving final, so that neither a late reward nor a second press
 * acts after it. Init has to supply the digits and the way home before the window is shown.
 */
#include "screens/battle/windows/zombie_mode_window.h"

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/battle/windows/window_widgets.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur {

void ZombieModeWindow::Awake() {
    main = Find<Engine::Transform>("main");
    imgMask = Find<Engine::Image>("imgMask");
    imgNumber = Find<Engine::Image>("main/imgNumber");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnPlayAD = Find<Engine::Button>("main/btnPlayAD");
    btnCancel = Find<Engine::Button>("main/btnCancel");
    AddListener(btnClose.get(), [this] { OnBtnCloseClick(); });
    AddListener(btnCancel.get(), [this] { OnBtnCloseClick(); });
    AddListener(btnPlayAD.get(), [this] { OnBtnPlayADClick(); });
}

void ZombieModeWindow::Init(const PlayUILinks& links) {
    m_Digits = links.commonSprite;
    m_ReturnHome = links.returnHome;
}

bool ZombieModeWindow::IsShown() const { return main && main->gameObject()->activeSelf(); }

void ZombieModeWindow::SetShown(bool shown) {
    SetActive(imgMask.get(), shown);
    SetActive(main.get(), shown);
}

void ZombieModeWindow::ShowZombieModeDeadWindow() {
    SetShown(true);
    if (Engine::Image* mask = imgMask.get()) {
        Engine::Tween::KillTweensOf(mask);
        mask->SetAlpha(0);
        Engine::Tween::Fade(mask, kMaskAlpha, kMaskSeconds);
    }
    if (Engine::Transform* body = main.get()) {
        Engine::Tween::KillTweensOf(body);
        body->SetLocalScale({0, 0, 1});
        Engine::Tween::Scale(body, 1.0f, kOpenSeconds).SetEase(Engine::Ease::OutBack);
    }
    // A count-down left from an earlier showing would run beside the new one and could send the
    // player home early.
    StopRoutine(m_CountDown);
    m_CountDown = StartRoutine(CountDown());
    SdkExtension::ReportGameEvent(NameOf(GameData::gameModelType), SS_Game::game_RevivePanel);
}

Engine::Routine ZombieModeWindow::CountDown() {
    // The index is one less than the digit shown: i = 4 shows 5 and i = 0 shows 1. Each digit
    // stays for a second, so the exit comes one second after the 1 appears.
    for (int i = kSeconds - 1; i >= 0; --i) {
        const size_t digit = static_cast<size_t>(i);
        // A digit without a picture hides the number, but the count goes on.
        ShowSharedPicture(imgNumber.get(), digit < m_Digits.size() ? m_Digits[digit] : nullptr);
        co_await Engine::WaitForSeconds{1};
        // The video covers the game: the count-down holds while it plays, so the player is not
        // sent home in the middle of the video that was to revive them.
        if (m_VideoOpen) co_await Engine::WaitWhile{[this] { return m_VideoOpen; }};
        // Survival won on the clock while the player lay here: the results are on their way,
        // and going home now would lose the match's rewards.
        if (MatchHasEnded()) {
            Hide();
            co_return;
        }
    }
    ExitGame();
}

// With no GameManager the match does not count as ended, so the count-down carries on.
bool ZombieModeWindow::MatchHasEnded() {
    GameManager* match = GameManager::Instance.get();
    return match && match->gameStatue == GameStatue::End;
}

void ZombieModeWindow::OnBtnCloseClick() { ExitGame(); }

// Reached from both close buttons and from the end of the count-down; m_Left lets the first
// through and stops the rest.
void ZombieModeWindow::ExitGame() {
    if (m_Left) return;
    m_Left = true;
    // After a button press the routine is still waiting, and it would go on changing digits while
    // the home scene loads.
    StopRoutine(m_CountDown);
    if (m_ReturnHome) m_ReturnHome();
}

void ZombieModeWindow::OnBtnPlayADClick() {
    PlayClickSFX();
    // Reported before the availability check, so presses that find no video are counted too.
    SdkExtension::Report_RewardAd_BtnClick(kRebirthScene);
    if (!Vanta::VantaSdk::Instance()->GetVideoFlag()) {
        ShowTips(kNoVideoTip);
        return;
    }
    if (m_VideoOpen || m_Left) return; // one video at a time, and none once leaving
    // Set before ShowAD, so a callback that arrives during the call is not overwritten afterwards.
    m_VideoOpen = true;
    Engine::Ref<ZombieModeWindow> self(this);
    // The first callback revives the player. The second just clears the flag, which lets the
    // count-down move on to its next digit.
    SdkExtension::ShowAD(
        kRebirthScene,
        [self] {
            if (ZombieModeWindow* live = self.get()) live->OnRevived();
        },
        [self] {
            if (ZombieModeWindow* live = self.get()) live->m_VideoOpen = false;
        });
}

void ZombieModeWindow::OnRevived() {
    m_VideoOpen = false;
    if (m_Left) return;
    // Must stop before the window hides, or the routine would run out in the background and send
    // the revived player home.
    StopRoutine(m_CountDown);
    m_CountDown = {};
    Hide();
    GameManager* match = GameManager::Instance.get();
    // The match or the player may be gone by the time the video ends; the rebirth is then left
    // out.
    if (Role* player = match ? match->player.get() : nullptr) match->RebirthRole(player, true);
    SdkExtension::ReportGameEvent(NameOf(GameData::gameModelType), SS_Game::game_Revived);
}

// Kills the opening tweens, then fades and shrinks. The window still counts as shown until the
// shrink completes.
void ZombieModeWindow::Hide() {
    if (Engine::Image* mask = imgMask.get()) {
        Engine::Tween::KillTweensOf(mask);
        Engine::Tween::Fade(mask, 0.0f, kMaskSeconds);
    }
    Engine::Transform* body = main.get();
    if (!body) {
        // Without a body there is no tween to wait for, so the rest is switched off at once.
        SetShown(false);
        return;
    }
    Engine::Tween::KillTweensOf(body);
    Engine::Ref<ZombieModeWindow> self(this);
    Engine::Tween::Scale(body, 0.0f, kCloseSeconds).OnComplete([self] {
        if (ZombieModeWindow* live = self.get()) live->SetShown(false);
    });
}

} // namespace Scrapfur
