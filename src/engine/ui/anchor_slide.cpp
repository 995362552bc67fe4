/*
 * Builds one sequence from the legs on each enable and links it to the component, the link by
 * which OnDisable finds and ends it.
 */
#include "engine/ui/anchor_slide.h"

#include "engine/object/game_object.h"
#include "engine/tween/tween.h"

namespace Engine {

void AnchorSlide::OnEnable() {
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect || legs.empty()) return;
    rect->SetAnchoredPosition(legs.front().from);
    SequenceHandle sequence = Tween::Sequence();
    sequence.SetLink(this);
    Ref<RectTransform> target(rect);
    for (const Leg& leg : legs) {
        if (leg.delay > 0) sequence.AppendInterval(leg.delay);
        Vector2 from = leg.from;
        // Shares its start time with the move appended next and was added first, so the rectangle
        // is at `from` before the move begins.
        sequence.AppendCallback([target, from] {
            if (RectTransform* live = target.get()) live->SetAnchoredPosition(from);
        });
        sequence.Append(Tween::AnchorMove(rect, leg.to, leg.seconds).SetEase(leg.ease));
    }
}

void AnchorSlide::OnDisable() { Tween::KillTweensOf(this); }

} // namespace Engine
