/*
 * Exercises the shorthands that SimpleMono offers to widgets: time and number texts, child lookup,
 * pointer callbacks, giving sprites back, colours and activation. The tests build a PartScene,
 * which is a world of their own with the component under test at the top and a text two levels
 * below it. They call the component and then read the outcome from the engine side: the label, the
 * listener, the catalog's reference counts or the captured log.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/simple_mono.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

using namespace Engine;
using VantaFramework::ObjectArgs;
using VantaFramework::SimpleMono;
using VantaFramework::UIListener;

namespace {

class Part : public SimpleMono {};

struct PartScene {
    PartScene() {
        root = GameObject::CreateUI("Part");
        part = root->AddComponent<Part>();
        label = GameObject::CreateUI("Label", GameObject::CreateUI("Body", root->transform())->transform())
                    ->AddComponent<Text>();
    }
    // Members are built before the constructor body runs, so the world is up when the objects are
    // created. The pointers below are borrowed from it and are good only while it lives.
    Testing::TestWorld w;
    GameObject* root;
    Part* part;
    Text* label;
};

} // namespace

TEST(SimpleMono, TimeStampsShowHoursMinutesAndSecondsWithTwoDigitsAtLeast) {
    struct Case {
        int64_t seconds;
        const char* shown;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05. Hours do not roll over into days (360000 /
    // 3600 = 100) and take as many digits as they need, while a negative time is shown as zero.
    const Case cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {60, "00:01:00"},
        {3725, "01:02:05"},
        {86399, "23:59:59"},
        {360000, "100:00:00"},
        {3600LL * 12345 + 61, "12345:01:01"},
        {-5, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(SimpleMono::FormatTimeStamp(c.seconds), c.shown) << c.seconds;
    PartScene scene;
    scene.part->SetTimeStamp(scene.label, 3725);
    EXPECT_EQ(scene.label->text(), "01:02:05");
}

TEST(SimpleMono, NumbersShowInPlainDecimalForm) {
    PartScene scene;
    // A whole float loses its decimal point, 0.1f does not show its binary rounding, and 1e7f is
    // written out without an exponent.
    const std::pair<float, const char*> floats[] = {
        {1.5f, "1.5"}, {2.0f, "2"}, {0.1f, "0.1"}, {-3.25f, "-3.25"}, {1e7f, "10000000"}};
    for (const auto& [value, shown] : floats) {
        scene.part->SetText(scene.label, value);
        EXPECT_EQ(scene.label->text(), shown) << value;
    }
    scene.part->SetText(scene.label, 3000);
    EXPECT_EQ(scene.label->text(), "3000");
}

TEST(SimpleMono, FindLooksOnTheBaseForAnEmptyPathAndBelowItOtherwise) {
    PartScene scene;
    EXPECT_EQ(SimpleMono::Find<Part>(scene.root, ""), scene.part);
    EXPECT_EQ(SimpleMono::Find<Text>(scene.root, ""), nullptr);
    EXPECT_EQ(scene.part->Find<Text>("Body/Label"), scene.label);
    // The base may also be a transform. This one is "Body", so the path starts below it and leaves
    // "Body" out.
    EXPECT_EQ(SimpleMono::Find<Text>(scene.label->transform()->parent(), "Label"), scene.label);
    LogCapture log;
    EXPECT_EQ(scene.part->Find<Text>("Body/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "No child \"Body/Missing\" below Part"), 1);
}

TEST(SimpleMono, PointerCallbacksReplaceTheirSlotAndArgumentsOnlyWhenGiven) {
    PartScene scene;
    GameObject* target = scene.label->gameObject();
    std::vector<std::string> heard;
    // Callbacks have a slot per event, but the arguments are one list for the whole listener. Here
    // it goes from {1} to {2} when OnClickDown is called, so the click later reports 2 although it
    // was registered while the list held 1.
    scene.part->OnClick(target,
                        [&](PointerEventData&, const ObjectArgs& args) {
                            heard.push_back("first " + std::to_string(std::any_cast<int>(args.at(0))));
                        },
                        {std::any(1)});
    // Replaces the first callback instead of joining it, which is why "first" is never heard.
    scene.part->OnClick(target, [&](PointerEventData&, const ObjectArgs& args) {
        heard.push_back("second " + std::to_string(std::any_cast<int>(args.at(0))));
    });
    scene.part->OnClickDown(target,
                            [&](PointerEventData&, const ObjectArgs& args) {
                                heard.push_back("down " + std::to_string(std::any_cast<int>(args.at(0))));
                            },
                            {std::any(2)});
    auto listeners = target->GetComponents<UIListener>();
    ASSERT_EQ(listeners.size(), 1u); // one listener, added the first time
    PointerEventData event;
    listeners[0]->OnPointerDown(event);
    listeners[0]->OnPointerClick(event);
    // The click kept the shared arguments, which the press then replaced for every slot.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 2", "second 2"}));
}

TEST(SimpleMono, ReleasingAnImagesPictureTakesItOffSoItGoesBackOnce) {
    PartScene scene;
    AssetCatalog& catalog = AssetCatalog::Of(scene.w.world());
    // The image goes on "Body" so that the root stays without one; the LoadSpriteAsync call at the
    // end depends on that.
    Image* image = scene.label->gameObject()->transform()->parent()->gameObject()->AddComponent<Image>();
    image->SetSprite(catalog.LoadNow<Sprite>("UIArt/btn_blue"));
    // This second load counts as a reference of its own, so the image accounts for one of the two
    // and the handle for the other.
    auto held = catalog.LoadNow<Sprite>("UIArt/btn_blue");
    EXPECT_EQ(catalog.ReferenceCount(held.get()), 2);
    scene.part->Release(image);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(catalog.ReferenceCount(held.get()), 1);
    LogCapture log;
    // None of these three calls may move the count: the image has already lost its sprite, the
    // instance is null, and the root has no image to load for.
    scene.part->Release(image);
    scene.part->ReleaseInstance(nullptr);
    scene.part->LoadSpriteAsync(scene.root, "UIArt/btn_blue");
    EXPECT_EQ(catalog.ReferenceCount(held.get()), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No image to show UIArt/btn_blue on Part"), 1);
}

TEST(SimpleMono, ButtonsAndWidgetsGoThroughTheirShorthands) {
    PartScene scene;
    auto* button = scene.root->AddComponent<Image>()->gameObject()->AddComponent<Button>();
    int clicks = 0;
    scene.part->AddListener(button, [&] { ++clicks; });
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    // The last two digits are alpha: hex 80 is 128, so 128 / 255.
    scene.part->SetColor(scene.label, "#FF000080");
    EXPECT_EQ(scene.label->color(), (Color{1, 0, 0, 128 / 255.0f}));
    // Text that cannot be read as a colour gives white; the red set before does not stay.
    scene.part->SetColor(scene.label, "not a colour");
    EXPECT_EQ(scene.label->color(), Color::white());
    scene.part->SetActive(scene.label, false);
    EXPECT_FALSE(scene.label->gameObject()->activeSelf());
}
