/*
 * Shared open and close animations for popups, driven by tweens on the mask and the body. Close
 * builds on Shrink, and the body's tween alone decides when the callbacks run. Either picture may
 * be null and is then skipped.
 */
#include "screens/common/popup_animation.h"

#include "engine/object/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/ui/base_ui.h"

namespace Scrapfur::PopupAnimation {

namespace {

// Runs before each animation so that an old tween neither fights the new one nor fires its
// completion later.
void Stop(Engine::Image* mask, Engine::Transform* main) {
    if (mask) Engine::Tween::KillTweensOf(mask);
    if (main) Engine::Tween::KillTweensOf(main);
}

} // namespace

void Open(Engine::Image* mask, Engine::Transform* main) {
    Stop(mask, main);
    if (mask) {
        mask->SetAlpha(0);
        Engine::Tween::Fade(mask, kMaskAlpha, kSeconds).SetUnscaledTime();
    }
    if (main) {
        main->SetLocalScale(Engine::Vector3::zero());
        Engine::Tween::Scale(main, 1.0f, kSeconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
    }
}

void Shrink(Engine::Image* mask, Engine::Transform* main, std::function<void()> done) {
    Stop(mask, main);
    if (mask) Engine::Tween::Fade(mask, 0.0f, kSeconds).SetUnscaledTime();
    if (!main) {
        // With no body to wait for, the callback runs inside this call, before the mask has faded.
        if (done) done();
        return;
    }
    auto finished = [done = std::move(done)] {
        if (done) done();
    };
    Engine::Tween::Scale(main, 0.0f, kSeconds).SetUnscaledTime().OnComplete(finished);
}

void Close(VantaFramework::BaseUI* panel, Engine::Image* mask, Engine::Transform* main, std::function<void()> closed) {
    // The panel may be destroyed while it shrinks; then neither Close nor the callback runs.
    Engine::Ref<VantaFramework::BaseUI> closing(panel);
    Shrink(mask, main, [closing, closed = std::move(closed)] {
        VantaFramework::BaseUI* live = closing.get();
        if (!live) return;
        live->Close();
        // Runs after the panel's Close and uses only its own captures, not the panel.
        if (closed) closed();
    });
}

} // namespace Scrapfur::PopupAnimation
