/*
 * Shows the countdown to the player's return after a death, one digit picture a second. Init
 * supplies the digit pictures, and ShowCountdownDeathWnd starts a routine that shows the object,
 * steps through them and hides it again.
 */
#include "screens/battle/windows/count_down_window.h"

#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "screens/battle/windows/window_widgets.h"
#include "services/game/sdk_extension.h"

#include <cmath>

namespace Scrapfur {

void CountDownWindow::Awake() {
    objNormalModeDeadCountdown = ObjectAt(this, "objNormalModeDeadCountdown");
    imgNormalModeDeadCountdown = Find<Engine::Image>("objNormalModeDeadCountdown/imgNormalModeDeadCountdown");
}

void CountDownWindow::Init(const PlayUILinks& links) { m_Digits = links.commonSprite; }

void CountDownWindow::ShowCountdownDeathWnd(float time) {
    SdkExtension::ShowInters(kIntersScene);
    // A countdown still running is stopped first, or two routines would draw on the same image.
    StopRoutine(m_CountDown);
    m_CountDown = StartRoutine(CountDown(static_cast<int>(std::ceil(time))));
}

Engine::Routine CountDownWindow::CountDown(int seconds) {
    SetActive(objNormalModeDeadCountdown.get(), true);
    // A time of 2.4 is rounded up to 3, giving indexes 2, 1 and 0 for a second each. With 0
    // seconds the object is hidden again without a wait.
    for (int i = seconds - 1; i >= 0; --i) {
        const size_t digit = static_cast<size_t>(i);
        ShowSharedPicture(imgNormalModeDeadCountdown.get(), digit < m_Digits.size() ? m_Digits[digit] : nullptr);
        co_await Engine::WaitForSeconds{1};
    }
    SetActive(objNormalModeDeadCountdown.get(), false);
}

} // namespace Scrapfur
