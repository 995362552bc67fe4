/*
 * Checks the layout helpers for images, rects and scroll views against sizes worked out by hand.
 * The scenes are laid out so that a shortcut would show: the image starts at a wrong size, the
 * rects have off-centre pivots and one canvas is scaled. The scroll test feeds the computed
 * position back into the view and measures where the item ends up.
 */
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "framework/core/image_extent.h"
#include "framework/core/rect_transform_extent.h"
#include "framework/core/scroll_rect_extent.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace VantaFramework;

namespace {

// The sprite wraps a texture made on the spot, so its native size is exactly w by h and nothing
// has to be loaded.
Image* MakeImage(int w, int h) {
    Image* image = GameObject::CreateUI("Icon")->AddComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>("UI/pic", "", w, h)));
    return image;
}

} // namespace

TEST(UIExtents, ImagesScaleToAWidthOrHeightKeepingTheirAspect) {
    Testing::TestWorld w;
    Image* image = MakeImage(200, 100);
    // A size without the picture's proportions: the helper must work from the native 200 x 100,
    // giving 50 * 100 / 200 = 25, and not from this rect.
    image->gameObject()->rectTransform()->SetSizeDelta({7, 7});
    ImageExtent::ScaleProportionalToWidth(image, 50);
    EXPECT_EQ(image->gameObject()->rectTransform()->size(), (Vector2{50, 25}));
    ImageExtent::ScaleProportionalToHight(image, 40);
    EXPECT_EQ(image->gameObject()->rectTransform()->size(), (Vector2{80, 40}));

    LogCapture log;
    // A height of zero leaves no aspect to keep, so the rect stays at the native size and a
    // warning is logged.
    Image* flat = MakeImage(200, 0);
    ImageExtent::ScaleProportionalToWidth(flat, 50);
    EXPECT_EQ(flat->gameObject()->rectTransform()->size(), (Vector2{200, 0}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Image Icon has no native size to scale"));
}

TEST(UIExtents, ClearPivotOffsetIsTheCentreWhateverThePivot) {
    Testing::TestWorld w;
    UISystem::Of(w.world()).SetScreenSize({2560, 1440}); // the canvas scales by 2
    Canvas* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    RectTransform* rect = GameObject::CreateUI("Box", canvas->transform())->rectTransform();
    rect->SetSizeDelta({100, 50});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({10, 20});
    Vector3 centre = RectTransformExtent::ClearPivotOffset(rect);
    // The pivot is the top left corner, so the centre lies 50 to the right and 25 down. From the
    // middle of the screen that is 1280 + 60 * 2 = 1400 and 720 - 5 * 2 = 710.
    EXPECT_EQ(centre, (Vector3{1280 + (10 + 50) * 2, 720 + (20 - 25) * 2, 0}));
    Vector3 corners[4];
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre.
    rect->GetWorldCorners(corners);
    EXPECT_EQ(centre, (corners[0] + corners[2]) * 0.5f);
}

TEST(UIExtents, CenterPointBringsAnItemToTheMiddleOfTheView) {
    Testing::TestWorld w;
    Canvas* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    GameObject* view = GameObject::CreateUI("Strip", canvas->transform());
    view->rectTransform()->SetSizeDelta({300, 100});
    auto* scroll = view->AddComponent<ScrollRect>();
    RectTransform* content = GameObject::CreateUI("Content", view->transform())->rectTransform();
    // Anchored and pivoted on the left edge, so item positions count from the start of the strip.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1500, 100});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    auto item = [&](float x) {
        RectTransform* r = GameObject::CreateUI("Item", content)->rectTransform();
        r->SetAnchors({0, 0.5f}, {0, 0.5f});
        r->SetPivot({0, 0.5f}); // the pivot is off-centre on purpose
        r->SetSizeDelta({100, 100});
        // `x` is the wanted centre, and the pivot sits half a width of 50 to its left.
        r->SetAnchoredPosition({x - 50, 0});
        return r;
    };
    RectTransform* middle = item(900);

    Vector2 target = ScrollRectExtent::CenterPoint(scroll, middle);
    // The strip can scroll 1500 - 300 = 1200. With the item in the middle the view starts at 900 -
    // 150 = 750.
    EXPECT_NEAR(target.x, 750.0f / 1200.0f, 1e-5f);
    EXPECT_EQ(target.y, scroll->normalizedPosition().y); // this axis cannot scroll
    scroll->SetNormalizedPosition(target);
    Vector3 centre = RectTransformExtent::ClearPivotOffset(middle);
    EXPECT_NEAR(view->transform()->InverseTransformPoint(centre).x, 0, 1e-3f);

    // Items near an end cannot reach the middle: 60 - 150 is below 0 and 1450 - 150 = 1300 is
    // above 1200, so the result is clamped.
    EXPECT_EQ(ScrollRectExtent::CenterPoint(scroll, item(60)).x, 0);
    EXPECT_EQ(ScrollRectExtent::CenterPoint(scroll, item(1450)).x, 1);
}
