/*
 * Drives toggles, sliders and scroll lists with simulated pointer presses and drags in a UI scene,
 * then checks their values, notifications and layout. The helpers build a small control tree and
 * hand back pointers to its parts. Boxes are placed relative to the scene's centre while the
 * pointer works in screen positions, so tests add kCentre to a box's offset. World steps are
 * needed where a control acts by itself, such as a group's Start or a list coasting after release.
 */
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace UIScene;

namespace {

const Vector2 kCentre{640, 360};

// Three toggles in one group, with every change logged as index and sign, such as "2+". The
// listeners capture this, so the object has to stay in place while its toggles can still report.
struct Tabs {
    explicit Tabs(Scene& scene, bool allowSwitchOff) {
        group = Box("Tabs", scene.root(), {}, {600, 100})->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            Image* image =
                ImageBox("Tab" + std::to_string(i), group->transform(), {-200.0f + 200.0f * i, 0}, {150, 80});
            Toggle* toggle = image->gameObject()->AddComponent<Toggle>();
            toggle->SetGraphic(ImageBox("Check", image->transform(), {}, {20, 20}));
            toggle->SetGroup(group);
            toggle->onValueChanged().AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
    }
    Vector2 At(int i) const { return kCentre + Vector2{-200.0f + 200.0f * i, 0}; }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

void Click(Scene& scene, Vector2 at) {
    scene.Down(at);
    scene.Up(at);
}

/// A vertical list 300 high showing 900 of content, its top at the view's top.
struct List {
    explicit List(Scene& scene, ScrollRect::MovementType type = ScrollRect::MovementType::Elastic) {
        Image* view = ImageBox("View", scene.root(), {}, {300, 300});
        view->gameObject()->AddComponent<RectMask2D>();
        content = Box("Content", view->transform(), {}, {300, 900})->rectTransform();
        // Anchored and pivoted at the top edge, the content has y = 0 when its top shows, and y
        // grows as the list scrolls down, up to 900 - 300 = 600 at the bottom end.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

} // namespace

TEST(UIControls, TogglesInAGroupSwitchEachOtherOff) {
    Scene scene;
    Tabs tabs(scene, false);
    scene.world.Step(); // the group's Start switches its first toggle on
    EXPECT_TRUE(tabs.toggles[0]->isOn());
    EXPECT_TRUE(tabs.toggles[0]->graphic()->enabled());
    EXPECT_FALSE(tabs.toggles[1]->graphic()->enabled());

    Click(scene, tabs.At(2));
    EXPECT_EQ(tabs.group->ActiveToggle(), tabs.toggles[2]);
    EXPECT_FALSE(tabs.toggles[0]->isOn());
    EXPECT_FALSE(tabs.toggles[0]->graphic()->enabled());
    Click(scene, tabs.At(2)); // the last one on stays on
    EXPECT_TRUE(tabs.toggles[2]->isOn());
    // Silences the listeners, not the group rule: toggle 2 is still switched off, but neither
    // change is logged.
    tabs.toggles[1]->SetIsOnWithoutNotify(true);
    // The first entry comes from the group's Start. On a click the old toggle reports off before
    // the new one reports on, and the repeated click adds nothing.
    EXPECT_EQ(tabs.changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(tabs.toggles[2]->isOn());
}

TEST(UIControls, AGroupThatAllowsSwitchOffLetsTheLastToggleGo) {
    Scene scene;
    Tabs tabs(scene, true);
    scene.world.Step();
    // A group that allows none does not pick a first toggle at Start, so the log begins with the
    // click.
    EXPECT_FALSE(tabs.group->AnyTogglesOn());
    Click(scene, tabs.At(1));
    Click(scene, tabs.At(1));
    EXPECT_FALSE(tabs.group->AnyTogglesOn());
    EXPECT_EQ(tabs.changes, (std::vector<std::string>{"1+", "1-"}));

    Toggle* loose = ImageBox("Loose", scene.root(), {0, 200}, {50, 50})->gameObject()->AddComponent<Toggle>();
    Click(scene, kCentre + Vector2{0, 200});
    EXPECT_TRUE(loose->isOn());
}

TEST(UIControls, ASliderClampsRoundsAndFollowsItsHandle) {
    Scene scene;
    Image* track = ImageBox("Slider", scene.root(), {}, {200, 20});
    Slider* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Box("Fill", track->transform(), {}, {})->rectTransform();
    fill->SetAnchors({0, 0}, {1, 1});
    RectTransform* handle = ImageBox("Handle", track->transform(), {}, {20, 30})->rectTransform();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    std::vector<float> values;
    slider->onValueChanged().AddListener([&values](float v) { values.push_back(v); });

    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // Rounds to 3. Listeners hear the stored value, not the requested one, so 42 below arrives as
    // 10, the end of the range.
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3);
    slider->SetValue(3.2f); // rounds to the same value: no call
    slider->SetValue(42);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    EXPECT_EQ(fill->anchorMax().x, 1);

    // Pressing the track jumps; the handle then moves with the pointer from the first pixel.
    Vector2 left = kCentre + Vector2{-100, 0};
    // 62 of 200 units is 3.1 on a range of 10 and rounds to 3. The handle and the fill are placed
    // from the rounded value, at 0.3 rather than 0.31.
    scene.Down(left + Vector2{62, 0});
    EXPECT_EQ(slider->value(), 3);
    EXPECT_NEAR(handle->anchorMin().x, 0.3f, 1e-6f);
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-6f);
    scene.Move(left + Vector2{64, 0});
    scene.Move(left + Vector2{139, 0});
    EXPECT_EQ(slider->value(), 7);
    scene.Up(left + Vector2{139, 0});

    // Gripping the handle off its centre keeps the grip: no jump.
    Vector2 handleCentre = left + Vector2{140, 0};
    // Value 7 puts the handle's centre at 140, and 8 off it is still inside its half width of 10.
    // The pointer then travels 40 to the left, which takes the centre to 100, half of the track,
    // so the value is 5.
    scene.Down(handleCentre + Vector2{8, 0});
    EXPECT_EQ(slider->value(), 7);
    scene.Move(handleCentre + Vector2{-32, 0});
    EXPECT_EQ(slider->value(), 5);
    scene.Up(handleCentre);
}

TEST(UIControls, AFlungListComesToRestAndSpringsBackToItsEnd) {
    Scene scene;
    List list(scene);
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1); // the top is showing
    // Fling upwards quickly, then let go.
    scene.Drag(kCentre, kCentre + Vector2{0, 200}, 4);
    scene.Up(kCentre + Vector2{0, 200});
    EXPECT_GT(list.scroll->velocity().y, 100);
    float released = list.content->anchoredPosition().y;
    scene.world.Step(30);
    EXPECT_GT(list.content->anchoredPosition().y, released); // it coasts on
    // Long enough for the coasting to die out. Velocity has to reach exactly zero, otherwise the
    // list would keep creeping, which the ten extra steps check.
    scene.world.Step(600);
    EXPECT_EQ(list.scroll->velocity(), (Vector2{}));
    float rest = list.content->anchoredPosition().y;
    EXPECT_GE(rest, 0);
    EXPECT_LE(rest, 600.01f);
    scene.world.Step(10);
    EXPECT_EQ(list.content->anchoredPosition().y, rest);

    // Pulled past the bottom end, it rubber-bands, then springs back exactly to the end.
    list.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(list.content->anchoredPosition().y, 600, 0.01f);
    // Starts at the bottom end, 600, and pulls 200 further. Without resistance the content would
    // follow the pointer to 800, so anything between shows the rubber band.
    scene.Drag(kCentre, kCentre + Vector2{0, 200}, 4);
    float pulled = list.content->anchoredPosition().y;
    EXPECT_GT(pulled, 600);
    EXPECT_LT(pulled, 800);
    scene.Up(kCentre + Vector2{0, 200});
    scene.world.Step(200);
    EXPECT_NEAR(list.content->anchoredPosition().y, 600, 0.01f);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST(UIControls, AClampedListStopsAtItsEnds) {
    Scene scene;
    List list(scene, ScrollRect::MovementType::Clamped);
    scene.Drag(kCentre, kCentre + Vector2{0, -150}, 3); // down past the top
    // Exact even in the middle of the drag: a clamped list does not follow the pointer past its
    // end, so nothing has to spring back.
    EXPECT_EQ(list.content->anchoredPosition().y, 0);
    scene.Up(kCentre + Vector2{0, -150});
    scene.Drag(kCentre, kCentre + Vector2{0, 300}, 6); // a fling towards the bottom end
    scene.Up(kCentre + Vector2{0, 300});
    scene.world.Step(600);
    // The drag leaves the content short of the end, and the fling carries it the rest of the way.
    // It stops at 600 without overshoot, and its velocity is cleared there.
    EXPECT_EQ(list.content->anchoredPosition().y, 600);
    EXPECT_EQ(list.scroll->velocity(), (Vector2{}));

    // Normalized positions count from the bottom, 0, to the top, 1; the middle of the 600 of
    // travel is y = 300.
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(list.content->anchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(list.scroll->normalizedPosition().y, 0.5f, 1e-5f);
}
