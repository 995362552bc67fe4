#pragma once

namespace Engine {

/// The standard easing curves. Back curves overshoot by 1.70158 (about 10 %).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
/// The eased progress for a linear progress `t` in [0, 1] (clamped). Exactly 0 at 0 and 1 at 1;
/// back and elastic curves leave [0, 1] in between.
float Evaluate(Ease ease, float t);
} // namespace Easing

} // namespace Engine
