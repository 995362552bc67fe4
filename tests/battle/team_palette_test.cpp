// The team palette: what each side looks like in the normal and the colour-blind look, and that
// the colour-blind pair stays apart for viewers with each common colour-vision deficiency.
#include "battle/presentation/team_palette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using Scrapfur::TeamLook;
using Scrapfur::TeamPalette;
using Scrapfur::TeamType;

TEST(TeamPaletteTest, EachSideInEachLook) {
    struct Case {
        TeamType side;
        bool colourBlind;
        const char* suffix;
        const char* tracer;
        const char* mark; // nullptr: no mark
    };
    const Case cases[] = {
        {TeamType::Blue, false, "Blue", "BattleArt/bullet_blue", nullptr},
        {TeamType::Red, false, "Red", "BattleArt/bullet_red", nullptr},
        {TeamType::None, false, "Blue", "BattleArt/bullet_blue", nullptr},
        {TeamType::Blue, true, "SafeBlue", "BattleArt/bullet_safe_blue", "UIArt/Controls/mark_circle"},
        {TeamType::Red, true, "SafeOrange", "BattleArt/bullet_safe_orange", "UIArt/Controls/mark_triangle"},
    };
    for (const Case& c : cases) {
        const TeamLook look = TeamPalette::Of(c.side, c.colourBlind);
        SCOPED_TRACE(std::string(c.suffix));
        EXPECT_STREQ(look.suffix, c.suffix);
        EXPECT_STREQ(look.tracerKey, c.tracer);
        if (c.mark) {
            EXPECT_STREQ(look.markKey, c.mark);
        } else {
            EXPECT_EQ(look.markKey, nullptr);
        }
    }
}

/// Linear-light sRGB.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

/// The colour as seen with full protanopia, deuteranopia or tritanopia (Machado, Oliveira and
/// Fernandes 2009), then its CIE L*a*b*.
std::array<float, 3> SeenLab(Engine::Color c, int deficiency) {
    static constexpr float kSim[3][9] = {
        {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f},
        {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f},
        {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f},
    };
    const float r0 = Linear(c.r), g0 = Linear(c.g), b0 = Linear(c.b);
    const float* m = kSim[deficiency];
    const float r = m[0] * r0 + m[1] * g0 + m[2] * b0;
    const float g = m[3] * r0 + m[4] * g0 + m[5] * b0;
    const float b = m[6] * r0 + m[7] * g0 + m[8] * b0;
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(TeamPaletteTest, TheColourBlindPairStaysApartUnderEachDeficiency) {
    const Engine::Color blue = TeamPalette::Of(TeamType::Blue, true).colour;
    const Engine::Color orange = TeamPalette::Of(TeamType::Red, true).colour;
    const char* names[] = {"protanopia", "deuteranopia", "tritanopia"};
    for (int d = 0; d < 3; ++d) {
        const auto a = SeenLab(blue, d), b = SeenLab(orange, d);
        const float distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        // The normal blue and red come to 74 under protanopia; the safe pair keeps over 90 apart
        // under every one.
        EXPECT_GT(distance, 90.0f) << names[d];
    }
}

} // namespace
