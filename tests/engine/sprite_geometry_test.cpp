/*
 * Checks how a sprite axis is cut into spans and how spans become textured quads and draw batches.
 * A span pairs a position range, p0 to p1, with the range of picture fractions, f0 to f1, shown
 * across it. The span functions work on one axis at a time and fill a vector; AppendGrid then
 * crosses an x list with a y list and adds quads to a DrawList under the material set beforehand.
 */
#include "engine/render/draw_list.h"
#include "engine/render/sprite_geometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// The size check is an ASSERT, so a wrong count leaves this helper before the loop can index past
// the end of actual. The calling test still carries on with its next statement.
void ExpectSpans(const std::vector<Span>& actual, const std::vector<Span>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].p0, expected[i].p0, 1e-5f);
        EXPECT_NEAR(actual[i].p1, expected[i].p1, 1e-5f);
        EXPECT_NEAR(actual[i].f0, expected[i].f0, 1e-5f);
        EXPECT_NEAR(actual[i].f1, expected[i].f1, 1e-5f);
    }
}

} // namespace

TEST(SpriteGeometry, SpansPerDrawMode) {
    enum class Mode { Simple, Sliced, Tiled };
    struct Case {
        const char* what;
        Mode mode;
        AxisLayout axis;
        float length;
        std::vector<Span> expected;
    };
    // An axis lists its size, its two borders and its pivot as a fraction. Shrinking: borders of
    // 0.5 + 0.5 in a length of 0.5 are halved to 0.25 each but keep their full picture fractions,
    // and no middle span is left. Tiling: a length of 2 less two borders of 0.25 leaves 1.5, which
    // the 0.5 middle fills three times.
    const std::vector<Case> cases = {
        {"simple around the centre", Mode::Simple, {2, 0, 0, 0.5f}, 0, {{-1, 1, 0, 1}}},
        {"simple from the bottom", Mode::Simple, {2, 0, 0, 0}, 0, {{0, 2, 0, 1}}},
        {"sliced keeps borders",
         Mode::Sliced,
         {1, 0.25f, 0.25f, 0.5f},
         3,
         {{-1.5f, -1.25f, 0, 0.25f}, {-1.25f, 1.25f, 0.25f, 0.75f}, {1.25f, 1.5f, 0.75f, 1}}},
        {"sliced without borders stretches", Mode::Sliced, {1, 0, 0, 0}, 3, {{0, 3, 0, 1}}},
        {"sliced borders shrink when too long",
         Mode::Sliced,
         {1, 0.5f, 0.5f, 0},
         0.5f,
         {{0, 0.25f, 0, 0.5f}, {0.25f, 0.5f, 0.5f, 1}}},
        {"tiled cuts the last tile", Mode::Tiled, {1, 0, 0, 0}, 2.5f, {{0, 1, 0, 1}, {1, 2, 0, 1}, {2, 2.5f, 0, 0.5f}}},
        {"tiled repeats only the middle",
         Mode::Tiled,
         {1, 0.25f, 0.25f, 0},
         2,
         {{0, 0.25f, 0, 0.25f},
          {0.25f, 0.75f, 0.25f, 0.75f},
          {0.75f, 1.25f, 0.25f, 0.75f},
          {1.25f, 1.75f, 0.25f, 0.75f},
          {1.75f, 2, 0.75f, 1}}},
        {"tiled shorter than one tile", Mode::Tiled, {1, 0, 0, 0.5f}, 0.4f, {{-0.2f, 0.2f, 0, 0.4f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Span> spans;
        if (c.mode == Mode::Simple) SimpleSpans(c.axis, spans);
        if (c.mode == Mode::Sliced) SlicedSpans(c.axis, c.length, spans);
        if (c.mode == Mode::Tiled) {
            EXPECT_TRUE(TiledSpans(c.axis, c.length, spans));
        }
        ExpectSpans(spans, c.expected);
    }
}

// Tiles of 0.001 over a length of 100 would need 100,000 spans. The false result reports the
// fallback, yet the vector is still filled, with one stretched span that the caller can draw.
TEST(SpriteGeometry, TooManyTilesStretchInstead) {
    std::vector<Span> spans;
    EXPECT_FALSE(TiledSpans({0.001f, 0, 0, 0}, 100, spans));
    ExpectSpans(spans, {{0, 100, 0, 1}});
}

TEST(SpriteGeometry, GridMapsFractionsToTextureCoordinatesAndMirrors) {
    DrawList list;
    list.SetMaterial(std::make_shared<Texture>("Pic", "", 100, 100), DrawFill::Picture, BlendMode::Alpha);
    Pose2D pose{{10, 20}, {2, 0}, {0, 2}};
    // The y span shows the lower half of the picture, so 2 units of height cover 50 texels, or
    // 0.04 units per texel.
    AppendGrid(list, pose, {{0, 1, 0, 1}}, {{0, 1, 0, 0.5f}}, Rect{0, 0, 1, 1}, Color::red(), false);
    AppendGrid(list, pose, {{0, 1, 0, 1}}, {{0, 1, 0, 1}}, Rect{0, 0, 1, 1}, Color::red(), true);
    ASSERT_EQ(list.quads().size(), 2u);
    const DrawQuad& plain = list.quads()[0];
    EXPECT_EQ(plain.corners[0], (Vector2{10, 20}));
    EXPECT_EQ(plain.corners[2], (Vector2{12, 22}));
    // Fractions count from the bottom; texture v counts from the top.
    EXPECT_FLOAT_EQ(plain.vBottom, 1.0f);
    EXPECT_FLOAT_EQ(plain.vTop, 0.5f);
    const DrawQuad& mirrored = list.quads()[1];
    EXPECT_EQ(mirrored.corners[0], (Vector2{10, 20}));
    // Mirroring flips the quad about the pose's origin: the far x corner lands at 10 - 2 = 8
    // instead of 12, while u still runs up to 1.
    EXPECT_EQ(mirrored.corners[1], (Vector2{8, 20}));
    EXPECT_FLOAT_EQ(mirrored.u1, 1.0f);
    // 2 units across 100 texels of a 100-pixel texture.
    EXPECT_FLOAT_EQ(list.batches()[0].unitsPerTexel, 0.04f);
}

// A batch is opened by a quad, not by SetMaterial: setting the same material again extends the
// batch, and b, which gets no quad, leaves no empty one. A changed fill alone is enough to split,
// so the four quads form batches of 2, 1 and 1.
TEST(DrawList, BatchesBreakOnMaterialChangesOnly) {
    auto a = std::make_shared<Texture>("A", "", 10, 10);
    auto b = std::make_shared<Texture>("B", "", 10, 10);
    DrawList list;
    DrawQuad quad;
    list.SetMaterial(a, DrawFill::Picture, BlendMode::Alpha);
    list.AddQuad(quad);
    list.SetMaterial(a, DrawFill::Picture, BlendMode::Alpha);
    list.AddQuad(quad);
    list.SetMaterial(b, DrawFill::Picture, BlendMode::Alpha); // unused: replaced by the next
    list.SetMaterial(a, DrawFill::Silhouette, BlendMode::Alpha);
    list.AddQuad(quad);
    list.SetMaterial(nullptr, DrawFill::Dot, BlendMode::Additive);
    list.AddQuad(quad);
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].count, 2u);
    EXPECT_EQ(list.batches()[1].fill, DrawFill::Silhouette);
    EXPECT_EQ(list.batches()[1].first, 2u);
    EXPECT_EQ(list.batches()[2].blend, BlendMode::Additive);
    list.Clear();
    EXPECT_TRUE(list.quads().empty());
    EXPECT_TRUE(list.batches().empty());
}
