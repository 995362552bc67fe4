/*
 * Opens and closes the leave dialog by fading its mask and scaling its body, and hands the choice
 * to leave to the callback taken in Init. Opening and closing animate the same two objects, so
 * each kills the running tweens before it starts its own. The active state of main doubles as the
 * shown flag and stays set until the closing scale completes.
 */
#include "screens/battle/windows/return_window.h"

#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Scrapfur {

void ReturnWindow::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnReturnHome = Find<Engine::Button>("main/btnReturnHome");
    btnContinue = Find<Engine::Button>("main/btnContinue");
    AddListener(btnReturnHome.get(), [this] { OnBtnReturnHomeClick(); });
    AddListener(btnContinue.get(), [this] { OnBtnContinueClick(); });
}

void ReturnWindow::Init(const PlayUILinks& links) { m_ReturnHome = links.returnHome; }

bool ReturnWindow::IsShown() const { return main && main->gameObject()->activeSelf(); }

void ReturnWindow::SetShown(bool shown) {
    SetActive(imgMask.get(), shown);
    SetActive(main.get(), shown);
}

void ReturnWindow::Show() {
    SetShown(true);
    if (Engine::Image* mask = imgMask.get()) {
        Engine::Tween::KillTweensOf(mask);
        mask->SetAlpha(0);
        Engine::Tween::Fade(mask, kMaskAlpha, kMaskSeconds);
    }
    if (Engine::Transform* body = main.get()) {
        Engine::Tween::KillTweensOf(body);
        // Only x and y start at zero and grow; z is kept at 1.
        body->SetLocalScale({0, 0, 1});
        Engine::Tween::Scale(body, 1.0f, kBodySeconds).SetEase(Engine::Ease::OutBack);
    }
}

void ReturnWindow::OnBtnReturnHomeClick() {
    // One way home, however often the button is pressed while the home scene loads.
    if (m_Leaving) return;
    m_Leaving = true;
    // The callback is empty until Init has run, and calling an empty std::function throws.
    if (m_ReturnHome) m_ReturnHome();
}

void ReturnWindow::OnBtnContinueClick() {
    if (Engine::Image* mask = imgMask.get()) {
        Engine::Tween::KillTweensOf(mask);
        Engine::Tween::Fade(mask, 0.0f, kMaskSeconds);
    }
    Engine::Transform* body = main.get();
    if (!body) return;
    Engine::Tween::KillTweensOf(body);
    Engine::Ref<ReturnWindow> self(this);
    // The objects are switched off when the shrink ends, not before, or the animation would not be
    // seen. The window may be gone by then, so the callback goes through a Ref and checks it.
    Engine::Tween::Scale(body, 0.0f, kBodySeconds).OnComplete([self] {
        if (ReturnWindow* live = self.get()) live->SetShown(false);
    });
}

} // namespace Scrapfur
