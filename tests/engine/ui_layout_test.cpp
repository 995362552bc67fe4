/*
 * Checks how a canvas turns screen pixels into layout units, how anchored rectangles follow a
 * changed screen, and how layered canvases order drawing and pointer hits. The layout tests place
 * boxes in a Scene, then resize the screen or change the match and read the same rectangles again,
 * so each block of expectations builds on the state left by the one before. Corners and positions
 * come out in screen pixels, while size() stays in canvas units.
 */
#include "engine/core/log.h"
#include "engine/ui/layer_canvases.h"
#include "engine/ui/ui_tree.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace UIScene;

namespace {

// Of the four corners that GetWorldCorners fills, index 2 is read as the top right here and index
// 0 as the bottom left below.
Vector2 TopRight(const RectTransform* rect) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return corners[2].xy();
}

Vector2 BottomLeft(const RectTransform* rect) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return corners[0].xy();
}

} // namespace

TEST(UILayout, ScaleFactorFollowsWidthHeightOrABlend) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // The blend is geometric, not a plain average: 2560x720 is 2 times the reference width and 1
    // times its height, so a match of 0.5 gives the square root of 2 rather than 1.5. At 640x360
    // both ratios are 0.5, so the match makes no difference.
    const Case cases[] = {
        {{1280, 720}, 1, 1},
        {{2560, 1440}, 1, 2},
        {{1920, 720}, 1, 1},
        {{1920, 720}, 0, 1.5f},
        {{2560, 720}, 0.5f, 1.41421356f},
        {{640, 360}, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, Canvas::kReferenceResolution, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(UILayout, AnchoredWidgetsKeepTheirPlaceOnTwoScreens) {
    Scene scene;
    GameObject* panel = Box("Panel", scene.root(), {}, {});
    // Anchored to both far corners with no size of its own, the panel takes exactly its parent's
    // size.
    panel->rectTransform()->SetAnchors({0, 0}, {1, 1});
    RectTransform* corner = Box("Corner", panel->transform(), {-20, -20}, {100, 50})->rectTransform();
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    RectTransform* left = Box("Left", panel->transform(), {60, 0}, {80, 80})->rectTransform();
    left->SetAnchors({0, 0.5f}, {0, 0.5f});

    EXPECT_EQ(panel->rectTransform()->size(), (Vector2{1280, 720}));
    // The corner's pivot is its own top right, so the offset counts from the screen's: 1280 - 20
    // and 720 - 20.
    EXPECT_EQ(TopRight(corner), (Vector2{1260, 700}));
    EXPECT_EQ(left->position().xy(), (Vector2{60, 360}));

    // Twice the pixels: the same layout, every length doubled.
    UISystem::Of(scene.world.world()).SetScreenSize({2560, 1440});
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 2);
    EXPECT_EQ(panel->rectTransform()->size(), (Vector2{1280, 720}));
    EXPECT_EQ(TopRight(corner), (Vector2{2520, 1400}));
    // 100x50 units cover 200x100 pixels at scale 2, so this is 2520 - 200 and 1400 - 100.
    EXPECT_EQ(BottomLeft(corner), (Vector2{2320, 1300}));
    EXPECT_EQ(left->position().xy(), (Vector2{120, 720}));

    // A wider screen of the reference height: the canvas grows wider, the corner follows it.
    UISystem::Of(scene.world.world()).SetScreenSize({1920, 720});
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 1);
    EXPECT_EQ(panel->rectTransform()->size(), (Vector2{1920, 720}));
    EXPECT_EQ(TopRight(corner), (Vector2{1900, 700}));

    // Matching the width instead shrinks the canvas's height.
    scene.canvas->SetMatchWidthOrHeight(0);
    // The scale is now 1920 / 1280 = 1.5, which leaves 720 / 1.5 = 480 units of height and turns
    // the 20 unit margin into 30 pixels.
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 1.5f);
    EXPECT_EQ(panel->rectTransform()->size(), (Vector2{1280, 480}));
    EXPECT_EQ(TopRight(corner), (Vector2{1890, 690}));
}

TEST(UILayout, RefusesAScreenWithoutArea) {
    Scene scene;
    LogCapture log;
    UISystem::Of(scene.world.world()).SetScreenSize({0, 720});
    EXPECT_TRUE(log.Has(LogLevel::Error, "UI screen size refused: 0x720"));
    // A refused size must leave the previous one in force.
    EXPECT_EQ(UISystem::Of(scene.world.world()).screenSize(), (Vector2{1280, 720}));
}

TEST(UILayout, LayersDrawAndTakePointersInOrderWhateverTheCreationOrder) {
    Testing::TestWorld w;
    GameObject* root = GameObject::Create("UIRoot");
    std::array<Canvas*, 4> layers = CreateLayerCanvases(root->transform());
    for (size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(layers[i]->gameObject()->name(), kLayerCanvasNames[i]);
        EXPECT_EQ(layers[i]->sortingOrder(), static_cast<int>(i));
        EXPECT_EQ(root->transform()->Find(kLayerCanvasNames[i]), layers[i]->transform());
    }
    EXPECT_EQ(UISystem::Of(w.world()).canvases(), (std::vector<Canvas*>(layers.begin(), layers.end())));

    // Panels made later on a lower layer stay below; within a layer the last child is on top.
    Image* tip = ImageBox("Tip", layers[3]->transform(), {}, {100, 100});
    Image* bottomFirst = ImageBox("First", layers[0]->transform(), {}, {100, 100});
    Image* bottomSecond = ImageBox("Second", layers[0]->transform(), {}, {100, 100});
    Vector2 centre{640, 360};
    EXPECT_EQ(RaycastUI(UISystem::Of(w.world()), centre), tip);
    // An inactive object takes no pointers, so the hit falls through to the lowest layer.
    tip->gameObject()->SetActive(false);
    EXPECT_EQ(RaycastUI(UISystem::Of(w.world()), centre), bottomSecond);
    bottomFirst->transform()->SetAsLastSibling();
    EXPECT_EQ(RaycastUI(UISystem::Of(w.world()), centre), bottomFirst);
    // The boxes reach only 50 pixels from the centre, so a point near the screen's corner hits
    // nothing.
    EXPECT_EQ(RaycastUI(UISystem::Of(w.world()), {10, 10}), nullptr);
}
