/*
 * Spawns a pulse at intervals and lets a tween grow, fade and finally release it. Each pulse runs
 * on its own after it is loaded, so several overlap when duration exceeds interval: 1.5 s against
 * 0.6 s.
 */
#include "screens/flow/arrow_ani.h"

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Scrapfur {

void ArrowAni::Update() {
    const float now = Engine::Time::time();
    if (now <= lastTime + interval) return;
    // Set to the current time rather than advanced by interval, so a long frame yields one pulse
    // and not a burst to catch up.
    lastTime = now;
    CreateArrow();
}

void ArrowAni::CreateArrow() {
    // Copied so that the load callback does not need this component to be alive still.
    const float seconds = duration;
    LoadTemplateAsync(kArrowKey, transform(), [seconds](Engine::GameObject* arrow) {
        if (!arrow) return; // the catalogue has named the key
        Engine::Ref<Engine::GameObject> pulse(arrow);
        Engine::Ref<Engine::Image> image(arrow->GetComponent<Engine::Image>());
        arrow->transform()->SetLocalScale(Engine::Vector3::one());
        Engine::Tween::Value(1.0f, kEndScale, seconds,
                             [pulse, image](float v) {
                                 // The opacity falls linearly with the scale: 0.8 at scale 1, 0.4
                                 // at 3 and 0 at 5.
                                 if (Engine::Image* img = image.get())
                                     img->SetColor({1, 1, 1, (kEndScale - v) / kEndScale});
                                 if (Engine::GameObject* go = pulse.get()) go->transform()->SetLocalScale({v, v, 1});
                             })
            .SetEase(Engine::Ease::Linear)
            .SetLink(arrow)
            .OnComplete([pulse] {
                // A finished pulse is given back instead of piling up under the screen.
                if (Engine::GameObject* go = pulse.get()) VantaFramework::Korvo::Asset()->ReleaseInstance(go);
            });
    });
}

} // namespace Scrapfur
