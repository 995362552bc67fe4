/*
 * Maps linear progress to eased progress with one closed formula per curve. Evaluate settles both
 * ends first and then picks the formula, sending the power curves of the in-out kind through
 * InOutPower and the bounces through OutBounce. No state is kept between calls, so a tween may ask
 * for progress in any order, backwards included.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <cmath>

namespace Engine::Easing {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// One sine turn per 3 units of its argument. The argument grows by 10 over the tween, so a swing
// lasts 0.3 of it; in-out grows by 20 with 4.5 per turn, giving 0.225.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

// Four arcs of one parabola, shifted so that they meet at 1. As d * d equals n, the first arc
// reaches 1 at t = 1/d; the later ones dip to 0.75, 0.9375 and 0.984375 and climb back to 1.
// Changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// In-out from an in-curve power: the first half speeds up, the second mirrors it.
float InOutPower(float t, float power) {
    // Both halves give 0.5 at t = 0.5. With power 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and t =
    // 0.75 gives the mirrored 0.9375.
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Some formulas miss their ends: InExpo would give 2^-10, about 0.001, at 0. Past 1 the
    // circular ones would take the root of a negative number.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float PI = Mathf::PI;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine: return std::sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return InOutPower(t, 2.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return InOutPower(t, 3.0f);
    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return InOutPower(t, 4.0f);
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return InOutPower(t, 5.0f);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    // Negative while t is below kBack / (kBack + 1), about 0.63, which is the pull back before the
    // move.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        float u = 2.0f * t;
        return t < 0.5f ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                        : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    }
    // The power of two is the growing swing. The 10.75 puts the sine at -1 when t = 1, so the
    // curve arrives at 1.
    case Ease::InElastic: return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic: {
        float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
    }
    // The out-bounce turned round in both time and value.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

} // namespace Engine::Easing
