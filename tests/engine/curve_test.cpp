/*
 * Checks that curves and gradients interpolate linearly between keys, hold the end values outside
 * them, and have a fallback when they have no keys.
 */
#include "engine/core/curve.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Curve, StraightBetweenKeysAndFlatBeyond) {
    const Curve empty;
    const Curve curve{{1, 10}, {0, 0}, {2, 10}}; // any order
    struct Case {
        float time, value;
    };
    // At 0.25 the value is a quarter of the way from 0 to 10, so 2.5.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{1, 10}, Case{1.5f, 10}, Case{5, 10}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
    }
    EXPECT_EQ(empty.Evaluate(3), 0.0f);
    // Shows that the keys were sorted by time, though given as 1, 0, 2.
    EXPECT_EQ(curve.keys().front().time, 0.0f);
}

TEST(Gradient, BlendsColourAndAlphaBetweenKeys) {
    const Gradient fade{{0, Color{1, 1, 1, 1}}, {1, Color{1, 0, 0, 0}}};
    EXPECT_EQ(fade.Evaluate(-1), (Color{1, 1, 1, 1}));
    EXPECT_EQ(fade.Evaluate(0.5f), (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(fade.Evaluate(2), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::white());
}
