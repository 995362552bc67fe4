/*
 * Shows and hides a text card over a dimming mask by tweening both. ShowTip and HideTip each
 * cancel the running tweens before starting their own, so either may interrupt the other. The
 * window object stays active until the card has finished shrinking.
 */
#include "screens/common/introduce_window.h"

#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Scrapfur {

void IntroduceWindow::Awake() {
    btnClose = Find<Engine::Button>("main/btnClose");
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    txtIntroduce = Find<Engine::Text>("main/txtIntroduce");
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
}

void IntroduceWindow::ShowTip(const std::string& message) {
    SetActive(gameObject(), true);
    SetText(txtIntroduce.get(), message);
    if (Engine::Image* mask = imgMask.get()) {
        // A fade left over from HideTip would otherwise keep pulling the alpha towards 0.
        Engine::Tween::KillTweensOf(mask);
        mask->SetAlpha(0);
        Engine::Tween::Fade(mask, kMaskAlpha, kMaskSeconds).SetUnscaledTime();
    }
    if (Engine::Transform* card = main.get()) {
        // Also stops a shrink still under way, whose completion would hide the window just
        // reopened.
        Engine::Tween::KillTweensOf(card);
        card->SetLocalScale(Engine::Vector3::zero());
        Engine::Tween::Scale(card, 1.0f, kScaleSeconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
    }
}

void IntroduceWindow::HideTip() {
    if (Engine::Image* mask = imgMask.get()) {
        Engine::Tween::KillTweensOf(mask);
        Engine::Tween::Fade(mask, 0.0f, kMaskSeconds).SetUnscaledTime();
    }
    // The tween can outlive the window, so the callback holds a Ref and checks it instead of
    // capturing this.
    Engine::Ref<Engine::GameObject> window(gameObject());
    auto hide = [window] {
        if (Engine::GameObject* go = window.get()) go->SetActive(false);
    };
    Engine::Transform* card = main.get();
    // Without a card there is no tween to wait for, so the window hides at once and the mask fade
    // is not seen.
    if (!card) {
        hide();
        return;
    }
    Engine::Tween::KillTweensOf(card);
    Engine::Tween::Scale(card, 0.0f, kScaleSeconds).SetUnscaledTime().OnComplete(hide);
}

void IntroduceWindow::OnBtnClose() {
    PlayClickSFX();
    HideTip();
}

} // namespace Scrapfur
