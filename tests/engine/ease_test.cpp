/*
 * Holds the curves of Easing::Evaluate to known numbers first and to one another after that. The
 * flat list of curves drives the check of end points and clamping, a table of samples pins each
 * curve at one inner time, and the back curves get a test of their overshoot. The last test takes
 * the curves by family and derives the out and in-out forms from the in form, so a wrong formula
 * shows at times the samples miss. Linear has no family and rests on the first two tests.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// Kept by hand: a curve left out of this list is not checked for its end points, and nothing here
// would notice.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

struct Family {
    Ease in, out, inOut;
    bool inOutIsHalvedIn; // back and elastic in-outs use their own overshoot and period
};
constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

} // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOneAndClampsItsInput) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are compared exactly, not nearly. A bare 2^(10t - 10), which gives InExpo its
        // 0.03125 at one half, would give about 0.001 at zero and fail here.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The samples can be worked out by hand. InOutQuad at 0.75 is 1 - 0.5 * 0.5 / 2 = 0.875, and
    // InBounce at 0.5 is 1 - 0.765625, the mirror of OutBounce.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The sine, circle and back values above are rounded to seven decimals, hence a tolerance.
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, OutBackOvershootsAboveOneNearSixTenthsAndInBackDipsBelowZero) {
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.6f), 1.0993f, 1e-3f);
    // By 0.9 the curve is already sinking back towards one, so its peak must lie earlier.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f), Easing::Evaluate(Ease::OutBack, 0.9f));
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.4f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::InOutBack, 0.85f), 1.0f);
}

TEST(EaseTest, OutMirrorsInAndInOutIsInAtDoubleSpeedThenOut) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            EXPECT_NEAR(Easing::Evaluate(f.out, t), 1.0f - Easing::Evaluate(f.in, 1.0f - t), 1e-5f);
            // The mirror check above still covers back and elastic; just the halving below does
            // not hold for them.
            if (!f.inOutIsHalvedIn) continue;
            // For InOutQuad at 0.75 this is 0.5 + OutQuad(0.5) / 2 = 0.5 + 0.375 = 0.875, the same
            // as in the table of known values.
            float expected =
                t < 0.5f ? Easing::Evaluate(f.in, 2 * t) / 2 : 0.5f + Easing::Evaluate(f.out, 2 * t - 1) / 2;
            EXPECT_NEAR(Easing::Evaluate(f.inOut, t), expected, 1e-5f);
        }
    }
}
