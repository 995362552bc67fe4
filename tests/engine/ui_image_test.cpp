/*
 * Checks the meshes that images are drawn from, without drawing anything: filled, sliced and tiled
 * geometry is built straight into a `UIMesh` and then measured by area, by bounds or at single
 * vertices. Area tells how much is covered and bounds tell where, so a fill is tested with both.
 * Later tests go through an `Image` in a scene to check that its settings reach that geometry.
 * Positions have y up, and texture coordinates run from 0 at the left and bottom to 1 at the right
 * and top.
 */
#include "engine/asset/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace UIScene;

namespace {

using Method = ImageFillMethod;

// Sums half the cross product of two sides over the triangles. The absolute value makes winding
// irrelevant, but overlapping triangles count twice, so a match with the expected area also speaks
// against overlaps. An empty mesh gives 0.
float Area(const UIMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector2 a = mesh.vertices[mesh.indices[i]].position;
        Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The smallest rectangle around the vertices. The mesh must have at least one: `at(0)` throws on
// an empty one.
Rect Bounds(const UIMesh& mesh) {
    Vector2 lo = mesh.vertices.at(0).position, hi = lo;
    for (const UIVertex& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A sprite of w × h pixels for tests that need its size and proportions, not its picture.
std::shared_ptr<Sprite> MakeSprite(int w, int h) {
    return std::make_shared<Sprite>(std::make_shared<Texture>("UI/pic", "", w, h));
}

// Centred on the origin with an area of 10000, so a share of the area times 10000 is the expected
// result and a texture coordinate is (position + 50) / 100.
const Rect kSquare{-50, -50, 100, 100};

} // namespace

// Runs 80 cases: four origins, two directions and ten amounts each. Steps of an eighth are chosen
// because there the share of the angle equals the share of a square's area: 45° from the centre is
// a triangle of 50 × 50 / 2 = 1250, an eighth of 10000. Halfway, at 22.5°, it would be about 518
// and not 625.
TEST(UIImage, RadialFillsCoverTheirShareOfTheRectangle) {
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        float amount;
        float share; // of the area
    };
    std::vector<Case> cases;
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {true, false}) {
            for (int eighth = 1; eighth < 8; ++eighth) {
                cases.push_back({Method::Radial360, origin, clockwise, eighth / 8.0f, eighth / 8.0f});
            }
            // Around a corner 45° is half; around an edge 45° is an eighth, 90° a half.
            cases.push_back({Method::Radial90, origin, clockwise, 0.5f, 0.5f});
            // A quarter of the half turn is 45° from the middle of an edge, a triangle with two
            // sides of 50: 1250, or 0.125 of the square.
            cases.push_back({Method::Radial180, origin, clockwise, 0.25f, 0.125f});
            cases.push_back({Method::Radial180, origin, clockwise, 0.5f, 0.5f});
        }
    }
    for (const Case& c : cases) {
        UIMesh mesh;
        ImageGeometry::Filled(mesh, kSquare, c.method, c.origin, c.clockwise, c.amount);
        EXPECT_NEAR(Area(mesh), c.share * 10000, 0.5f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " clockwise " << c.clockwise
            << " amount " << c.amount;
        // Points where the sweep cuts an edge must take the texture coordinate of that place;
        // otherwise the picture would be squeezed into the filled part instead of being cut.
        for (const UIVertex& v : mesh.vertices) {
            EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-5f);
            EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100, 1e-5f);
        }
    }
}

// Area alone cannot tell a fill from its mirror image, so this test looks at where the filled part
// lies. Bounds are coarse, though: half of a corner sweep is a triangle whose bounds are the whole
// square, and how much of it is covered is left to the area test.
TEST(UIImage, RadialFillsStartAtTheirOriginAndTurnTheirWay) {
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        float amount;
        Rect region; // where the filled part lies
    };
    const Case cases[] = {
        {Method::Radial360, 2, true, 0.25f, {0, 0, 50, 50}},      // from the top, clockwise: top right
        {Method::Radial360, 2, false, 0.25f, {-50, 0, 50, 50}},   // against it: top left
        {Method::Radial360, 0, true, 0.5f, {-50, -50, 50, 100}},  // from the bottom, clockwise: left half
        {Method::Radial360, 1, false, 0.5f, {-50, 0, 100, 50}},   // from the right, anticlockwise: top half
        {Method::Radial180, 0, true, 0.5f, {-50, -50, 50, 100}},  // around the bottom edge from the left
        {Method::Radial90, 0, false, 0.5f, {-50, -50, 100, 100}}, // around the bottom-left corner
    };
    for (const Case& c : cases) {
        UIMesh mesh;
        ImageGeometry::Filled(mesh, kSquare, c.method, c.origin, c.clockwise, c.amount);
        Rect b = Bounds(mesh);
        EXPECT_NEAR(b.xMin(), c.region.xMin(), 1e-3f) << static_cast<int>(c.method) << "/" << c.origin;
        EXPECT_NEAR(b.xMax(), c.region.xMax(), 1e-3f) << static_cast<int>(c.method) << "/" << c.origin;
        EXPECT_NEAR(b.yMin(), c.region.yMin(), 1e-3f) << static_cast<int>(c.method) << "/" << c.origin;
        EXPECT_NEAR(b.yMax(), c.region.yMax(), 1e-3f) << static_cast<int>(c.method) << "/" << c.origin;
    }
}

// With 0.3 of 100 units, origin 0 keeps 30 units from the left or bottom and origin 1 keeps them
// from the right or top. Horizontal from the right thus spans x 20 to 50 and takes the picture
// from 0.7 to 1.
TEST(UIImage, LinearFillsCutTheQuadAndItsPicture) {
    struct Case {
        Method method;
        int origin;
        Rect position;
        Rect uv;
    };
    const Case cases[] = {
        {Method::Horizontal, 0, {-50, -50, 30, 100}, {0, 0, 0.3f, 1}},
        {Method::Horizontal, 1, {20, -50, 30, 100}, {0.7f, 0, 0.3f, 1}},
        {Method::Vertical, 0, {-50, -50, 100, 30}, {0, 0, 1, 0.3f}},
        {Method::Vertical, 1, {-50, 20, 100, 30}, {0, 0.7f, 1, 0.3f}},
    };
    for (const Case& c : cases) {
        UIMesh mesh;
        ImageGeometry::Filled(mesh, kSquare, c.method, c.origin, true, 0.3f);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        // In a quad's vertices, index 0 is the lower left corner and index 2 the upper right, so
        // these two describe the whole rectangle.
        const UIVertex& lo = mesh.vertices[0];
        const UIVertex& hi = mesh.vertices[2];
        EXPECT_NEAR(lo.position.x, c.position.xMin(), 1e-4f);
        EXPECT_NEAR(lo.position.y, c.position.yMin(), 1e-4f);
        EXPECT_NEAR(hi.position.x, c.position.xMax(), 1e-4f);
        EXPECT_NEAR(hi.position.y, c.position.yMax(), 1e-4f);
        EXPECT_NEAR(lo.uv.x, c.uv.xMin(), 1e-5f);
        EXPECT_NEAR(lo.uv.y, c.uv.yMin(), 1e-5f);
        EXPECT_NEAR(hi.uv.x, c.uv.xMax(), 1e-5f);
        EXPECT_NEAR(hi.uv.y, c.uv.yMax(), 1e-5f);
    }
    // The two ends of the range: nothing filled leaves no vertices at all, and a full circle
    // covers the square exactly, which is why the area is compared without a tolerance.
    UIMesh empty;
    ImageGeometry::Filled(empty, kSquare, Method::Radial360, 0, true, 0);
    EXPECT_TRUE(empty.vertices.empty());
    UIMesh full;
    ImageGeometry::Filled(full, kSquare, Method::Radial360, 0, true, 1);
    EXPECT_EQ(Area(full), 10000);
}

// Borders of 10 on a 30 × 30 picture cut it into nine quads of four vertices each. The corners
// keep their size while the middle pieces stretch over the rest.
TEST(UIImage, SlicedKeepsBordersAndShrinksThemWhenTheyDoNotFit) {
    UIMesh mesh;
    ImageGeometry::Sliced(mesh, {0, 0, 100, 40}, {10, 10, 10, 10}, {30, 30}, true);
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{10, 10})); // bottom-left corner: 10×10, a third of the picture
    EXPECT_NEAR(mesh.vertices[2].uv.x, 1.0f / 3, 1e-6f);
    EXPECT_FLOAT_EQ(Area(mesh), 4000);

    // Emptied first so that the vertex count below belongs to the second call. The width of 10
    // cannot hold two borders of 10, so both shrink by half to 5; the height of 40 can, so those
    // stay at 10. That leaves two columns by three rows, six quads.
    mesh.Clear();
    ImageGeometry::Sliced(mesh, {0, 0, 10, 40}, {10, 10, 10, 10}, {30, 30}, false);
    EXPECT_EQ(mesh.vertices.size(), 6u * 4); // no centre column left, no centre piece
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{5, 10}));
    EXPECT_FLOAT_EQ(Area(mesh), 400);
}

// Tiles of 40 in 100 × 50 give columns of 40, 40 and 20 and rows of 40 and 10, six quads in all.
// The last one is 20 × 10, so it shows 20/40 = 0.5 of the picture across and 10/40 = 0.25 up.
TEST(UIImage, TiledRepeatsAtNativeSizeAndCutsTheLastTiles) {
    UIMesh mesh;
    ImageGeometry::Tiled(mesh, {0, 0, 100, 50}, {40, 40});
    ASSERT_EQ(mesh.vertices.size(), 6u * 4);
    const UIVertex& lastCorner = mesh.vertices.back(); // bottom-right of the top-right tile
    EXPECT_EQ(lastCorner.position, (Vector2{100, 40}));
    // Tile 5 is the last and starts at vertex 20; two further on is its upper right corner.
    EXPECT_FLOAT_EQ(mesh.vertices[4 * 5 + 2].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[4 * 5 + 2].uv.y, 0.25f);
    EXPECT_FLOAT_EQ(Area(mesh), 5000);
}

// One mesh is used for three builds without being cleared here. The second bounds are smaller than
// the first, so `BuildMesh` has to replace the old content and not add to it.
TEST(UIImage, ImageBuildsItsTypeAndPreservesAspect) {
    Scene scene;
    Image* image = ImageBox("Icon", scene.root(), {}, {100, 100});
    UIMesh mesh;
    image->BuildMesh(mesh);
    EXPECT_EQ(Bounds(mesh), kSquare); // no sprite: a plain rectangle

    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Method::Horizontal);
    image->SetFillAmount(0.5f);
    image->BuildMesh(mesh);
    EXPECT_EQ(Bounds(mesh), (Rect{-50, -50, 50, 100})); // plain rectangles fill too

    image->SetSprite(MakeSprite(200, 100));
    // The fill amount is still 0.5, but a simple image ignores it. A 2:1 picture in a 100 × 100
    // box keeps the full width and gets a height of 50, centred, hence y from -25 to 25.
    image->SetType(Image::Type::Simple);
    image->SetPreserveAspect(true);
    image->BuildMesh(mesh);
    EXPECT_EQ(Bounds(mesh), (Rect{-50, -25, 100, 50}));
}

// Without a sprite there is no size to take, so the box keeps its own. Fill amounts are held
// within 0 to 1 when set: 1.5 reads back as 1 and -0.5 as 0.
TEST(UIImage, NativeSizeIsTheSpritePixelSizeAndFillIsClamped) {
    Scene scene;
    Image* image = ImageBox("Icon", scene.root(), {}, {100, 100});
    image->SetNativeSize(); // no sprite: nothing changes
    EXPECT_EQ(image->rectTransform()->size(), (Vector2{100, 100}));

    image->SetSprite(MakeSprite(64, 24));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->size(), (Vector2{64, 24}));

    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST(UIImage, ImagesTextsAndGroupsAreFadeAndTintTargets) {
    // Checked when compiling: dropping one of these base classes stops the build before a test
    // runs.
    static_assert(std::is_base_of_v<AlphaTarget, Image> && std::is_base_of_v<ColorTarget, Image>);
    static_assert(std::is_base_of_v<AlphaTarget, Text> && std::is_base_of_v<ColorTarget, Text>);
    static_assert(std::is_base_of_v<AlphaTarget, CanvasGroup>);
    Scene scene;
    Image* image = ImageBox("Icon", scene.root(), {}, {100, 100});
    image->SetColor({1, 0, 0, 1});
    // Set through the base class, as code that knows nothing of images would do it. Just the alpha
    // may change; the red stays.
    AlphaTarget& fade = *image;
    fade.SetAlpha(0.25f);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.25f}));
}
