/*
 * Runs the count-down before a match on one tween sequence. OpenStartCountDown preloads the
 * panel's template, opens the panel and hands it the callback; StartCountDown then builds the
 * timeline, whose callbacks swap the pictures through SetSprite and finally report back and close.
 * Where the panel or its number is missing, the callback is called without the wait, so the match
 * is not held up.
 */
#include "screens/battle/windows/count_down_ui.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/core/korvo.h"
#include "screens/battle/windows/window_widgets.h"

namespace Scrapfur {

namespace {

// Each number grows to three times its size while fading to a tenth of full opacity.
constexpr float kBurstScale = 3;
constexpr float kBurstAlpha = 0.1f;
// Each loop lasts one second, so 4 loops fill kSeconds; a change here also needs new callback
// times in StartCountDown.
constexpr int kNumbers = 4; // 3, 2, 1 and the start

} // namespace

void CountDownUI::Awake() {
    imgCount = Find<Engine::Image>("imgCount");
    imgCountBG = Find<Engine::Image>("imgCountBG");
    images.clear();
    if (auto* list = Find<Engine::Transform>("images")) {
        for (Engine::Transform* child : list->children()) {
            auto* picture = child->gameObject()->GetComponent<Engine::Image>();
            // A child without an Image still takes a slot, because SetSprite picks pictures by
            // their position in the list.
            images.push_back(picture ? picture->sprite() : nullptr);
        }
    }
}

void CountDownUI::StartCountDown(std::function<void()> cb) {
    PlayAudio(kCountSfx);
    Engine::Image* number = imgCount.get();
    if (!number) {
        Engine::Log::Error("CountDownUI has no imgCount: the count-down ends at once");
        if (cb) cb();
        Close();
        return;
    }
    Engine::Transform* at = number->transform();
    // The fade runs on the image and the scale on its transform, so each target has to be cleared.
    // Scale and alpha are then reset, as an earlier run leaves the number large and faint.
    Engine::Tween::KillTweensOf(number);
    Engine::Tween::KillTweensOf(at);
    at->SetLocalScale({0, 0, 1});
    number->SetAlpha(1);
    Engine::Ref<CountDownUI> self(this);
    auto sprite = [self](int index) {
        return [self, index] {
            if (CountDownUI* live = self.get()) live->SetSprite(index);
        };
    };
    // The layout's own 3 shows during the first second; pictures 2, 1 and 0 replace it at seconds
    // 1, 2 and 3, just as a new loop begins, and the end comes at second 4.
    Engine::Tween::Sequence()
        .Append(Engine::Tween::Scale(at, kBurstScale, 1).SetEase(Engine::Ease::OutBack).SetLoops(kNumbers))
        .Join(Engine::Tween::Fade(number, kBurstAlpha, 1).SetLoops(kNumbers))
        .InsertCallback(1, sprite(2))
        .InsertCallback(2, sprite(1))
        .InsertCallback(3, sprite(0))
        .InsertCallback(kSeconds,
                        [self, cb = std::move(cb)] {
                            CountDownUI* live = self.get();
                            if (!live) return;
                            if (cb) cb();
                            live->Close();
                        })
        .SetLink(this);
}

void CountDownUI::SetSprite(int spriteIndex) {
    // The sound comes before the range check, so the beat is heard even when a picture is missing.
    PlayAudio(spriteIndex == 0 ? kStartSfx : kCountSfx);
    const size_t index = static_cast<size_t>(spriteIndex);
    if (spriteIndex < 0 || index >= images.size()) {
        Engine::Log::Warning("CountDownUI has no picture " + std::to_string(spriteIndex));
        return;
    }
    ShowSharedPicture(imgCount.get(), images[index]);
    ShowSharedPicture(imgCountBG.get(), images[index]);
}

void OpenStartCountDown(std::function<void()> done) {
    using VantaFramework::Korvo;
    Korvo::UI()->PreLoadRes<CountDownUI>([done = std::move(done)](std::shared_ptr<Engine::Template> loaded) {
        // The template is cached now, so the panel is made inside Open or not at all.
        if (loaded) Korvo::UI()->Open<CountDownUI>([done](CountDownUI* panel) { panel->StartCountDown(done); });
        // Covers both failures: no template, or a template from which Open made no panel.
        if (!loaded || !Korvo::UI()->GetBase<CountDownUI>()) {
            Engine::Log::Error("The start count-down cannot be shown: the match starts without it");
            if (done) done();
        }
    });
}

} // namespace Scrapfur
