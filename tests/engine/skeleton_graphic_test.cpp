/*
 * Checks how a skeleton's pose becomes picture quads in a UI: their pixel corners, tint, pointer
 * handling and picture loading. The fixture puts a SkeletonAnimation and a SkeletonGraphic on one
 * object and steps the world once; the tests then paint into a recorder and read the quads back.
 * Skeleton units become pixels through the object's scale of 100, so the 2×2 box covers 200×200
 * pixels, the same area as the Under image behind it.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/ui_tree.h"
#include "support/recording_painter.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace UIScene;

namespace {

// A badge (48×32 pixels) on the root, a 6×4 icon on a hand turned 90° half a unit up, and a
// slot whose picture does not exist.
const char* kSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "hand", "parent": "root", "y": 0.5, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "badge"},
    {"name": "lost", "bone": "root", "attachment": "lost"},
    {"name": "hand", "bone": "hand", "attachment": "icon", "color": "ff000080"}
  ],
  "skins": [{"name": "default", "attachments": {
    "body": {"badge": {"picture": "UI/badge", "width": 0.48, "height": 0.32}},
    "lost": {"lost": {"picture": "UI/none", "width": 0.1, "height": 0.1}},
    "hand": {"icon": {"picture": "UI/icon", "x": 0.1, "width": 0.06, "height": 0.04}}}}],
  "animations": {}
})";

using Testing::RecordingPainter;

class SkeletonGraphicTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalog().SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
        under = ImageBox("Under", scene.root(), {100, 50}, {200, 200});
        GameObject* go = Box("Portrait", scene.root(), {100, 50}, {2, 2});
        go->transform()->SetLocalScale({100, 100, 1});
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(SkeletonData::Parse(kSkeleton, "test"));
        graphic = go->AddComponent<SkeletonGraphic>();
        scene.world.Step();
    }

    AssetCatalog& catalog() { return AssetCatalog::Of(scene.world.world()); }
    std::vector<RecordingPainter::Quad> Paint(float groupAlpha = 1) {
        RecordingPainter recorder;
        graphic->Paint(recorder, groupAlpha);
        return recorder.quads;
    }

    // Declared before the scene, so it is constructed first and destroyed last, and errors logged
    // during the scene's set-up are captured too.
    LogCapture log;
    Scene scene;
    Image* under = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    SkeletonGraphic* graphic = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

TEST_F(SkeletonGraphicTest, DrawsEachSlotInItsObjectsSpaceAroundThePivot) {
    auto quads = Paint();
    ASSERT_EQ(quads.size(), 2u); // the lost picture is skipped
    // Screen centre (640, 360) plus the box's offset.
    EXPECT_EQ(quads[0].picture, "UI/badge");
    // The badge is 0.48×0.32 units, 48×32 pixels at scale 100, so its corners lie 24 and 16 from
    // the centre.
    ExpectNear(quads[0].corners[0], {740 - 24, 410 - 16});
    ExpectNear(quads[0].corners[2], {740 + 24, 410 + 16});
    // The hand turns the icon upright 50 pixels up, its centre 10 along the hand.
    EXPECT_EQ(quads[1].picture, "UI/icon");
    // Turning by 90° maps (x, y) to (-y, x): the icon's corner (-3, -2) becomes (2, -3), around a
    // centre at 410 + 50 + 10 = 470.
    ExpectNear(quads[1].corners[0], {740 + 2, 410 + 60 - 3});
    ExpectNear(quads[1].corners[2], {740 - 2, 410 + 60 + 3});
}

TEST_F(SkeletonGraphicTest, SlotColourGraphicColourAndGroupAlphaMultiply) {
    graphic->SetColor({1, 1, 0.5f, 0.5f});
    auto quads = Paint(0.5f);
    ASSERT_EQ(quads.size(), 2u);
    // The badge's slot sets no colour, so blue is the graphic's 0.5 and alpha is 0.5 × 0.5 = 0.25.
    // The icon's slot colour ff000080 removes green and scales alpha by 128/255, to about 0.125.
    EXPECT_FLOAT_EQ(quads[0].color.b, 0.5f);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(quads[1].color.g, 0);
    EXPECT_NEAR(quads[1].color.a, 0.25f * 128 / 255, 1e-3f);
}

TEST_F(SkeletonGraphicTest, PointersPassThroughUnlessAsked) {
    const Vector2 centre{740, 410};
    // The graphic covers this point as well, yet by default the hit goes to the image beneath.
    EXPECT_EQ(RaycastUI(UISystem::Of(scene.world.world()), centre), under);
    graphic->SetRaycastTarget(true);
    EXPECT_EQ(RaycastUI(UISystem::Of(scene.world.world()), centre), graphic);
}

TEST_F(SkeletonGraphicTest, LoadsPicturesOnceAndReleasesThemWithTheGraphic) {
    Paint();
    Paint();
    // Both paints meet the missing picture, but its failure is reported once.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "UI/none"), 1);
    auto badge = catalog().LoadNow<Sprite>("UI/badge");
    EXPECT_EQ(catalog().ReferenceCount(badge.get()), 2); // the graphic's and this one
    GameObject::Destroy(graphic->gameObject());
    // The count is read after a step, by which time the destroyed graphic has given up its
    // reference.
    scene.world.Step();
    EXPECT_EQ(catalog().ReferenceCount(badge.get()), 1);
}

TEST_F(SkeletonGraphicTest, NoSkeletonDrawsNothing) {
    GameObject* bare = Box("Bare", scene.root(), {}, {10, 10});
    auto* lone = bare->AddComponent<SkeletonGraphic>();
    RecordingPainter recorder;
    lone->Paint(recorder, 1);
    EXPECT_TRUE(recorder.quads.empty());
}
