/*
 * Animates a tip and closes it on a timer. OnShow only unfolds the strip; the countdown starts in
 * SetContent, so a tip without content stays open.
 */
#include "screens/progression/tips_ui.h"

#include "engine/tween/tween.h"
#include "engine/tween/wait_for_tween.h"
#include "engine/ui/text.h"

namespace Scrapfur {

namespace {

// Only y is zero, so the strip collapses vertically at full width.
const Engine::Vector3 kFolded{1, 0, 1};

} // namespace

void TipsUI::Awake() {
    main = Find<Engine::Transform>("main");
    txtContent = Find<Engine::Text>("main/txtContent");
}

void TipsUI::OnShow() {
    Engine::Transform* body = main.get();
    if (!body) return;
    Engine::Tween::KillTweensOf(body);
    body->SetLocalScale(kFolded);
    Engine::Tween::Scale(body, Engine::Vector3::one(), kFoldSeconds).SetUnscaledTime();
}

void TipsUI::SetContent(const std::string& content) {
    SetText(txtContent.get(), content);
    // Drops the previous message's countdown, which would otherwise close the panel early on the
    // new text.
    StopAllRoutines();
    StartRoutine(FoldAndClose());
}

Engine::Routine TipsUI::FoldAndClose() {
    // Real time: a tip shown over a paused game must still go away.
    co_await Engine::WaitForSecondsRealtime{kShowSeconds};
    if (Engine::Transform* body = main.get()) {
        // Stops any tween still scaling the body, so two don't compete.
        Engine::Tween::KillTweensOf(body);
        co_await Engine::WaitForTween{Engine::Tween::Scale(body, kFolded, kFoldSeconds).SetUnscaledTime()};
    }
    Close();
}

} // namespace Scrapfur
