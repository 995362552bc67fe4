#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/tween/ease.h"

#include <vector>

namespace Engine {

/// Moves its rectangle's anchored position through a list of legs each time it is enabled: a
/// strip sliding in, waiting and sliding out. Each leg starts at `from` after `delay` seconds and
/// reaches `to` in `seconds` (game time). The rectangle jumps to the first leg's start at once.
class AnchorSlide : public Component {
public:
    struct Leg {
        Vector2 from;
        Vector2 to;
        float seconds = 0;
        float delay = 0;
        Ease ease = Ease::Linear;
    };

    std::vector<Leg> legs;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
