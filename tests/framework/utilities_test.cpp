/*
 * Checks the framework's small helpers: component lookup by child path, adding a component once,
 * walking children backwards, hiding a panel, zeroing a vector axis, parsing HTML colours and
 * joining strings. The tree tests share a fixture that builds Panel/Bg/Icon afresh for each test,
 * with a Marker on Icon alone at first, so a lookup can be checked by comparing pointers. The
 * other tests work on plain values.
 */
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "framework/core/color_util.h"
#include "framework/core/hide_panel.h"
#include "framework/core/string_builder_extension.h"
#include "framework/core/transform_extent.h"
#include "framework/core/vector3_extent.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace VantaFramework;

namespace {

struct Marker : Component {};

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("Panel");
        auto* bg = GameObject::Create("Bg", root->transform());
        icon = GameObject::Create("Icon", bg->transform());
        icon->AddComponent<Marker>();
    }
    // GoogleTest constructs the fixture before it calls SetUp, so this world already exists when
    // the first object is created.
    Testing::TestWorld w;
    GameObject* root = nullptr;
    GameObject* icon = nullptr;
};

} // namespace

TEST_F(TreeTest, GetComponentFollowsThePathAndLogsAMissingChild) {
    auto* holder = root->AddComponent<Marker>();
    EXPECT_EQ(ComponentExtent::GetComponent<Marker>(holder, "Bg/Icon"), icon->GetComponent<Marker>());
    EXPECT_EQ(TransformExtent::GetComponent<Marker>(root->transform(), "Bg/Icon"), icon->GetComponent<Marker>());
    EXPECT_EQ(TransformExtent::GetComponent<Marker>(root->transform(), "Bg"), nullptr); // no such component
    // The message quotes the whole path rather than the part that failed, and names the object the
    // search began at.
    LogCapture log;
    EXPECT_EQ(TransformExtent::GetComponent<Marker>(root->transform(), "Bg/Nope"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "No child \"Bg/Nope\" below Panel"), 1);
}

TEST_F(TreeTest, GetOrAddComponentAddsOnlyOnce) {
    Marker* added = GetOrAddComponent<Marker>(root);
    EXPECT_EQ(GetOrAddComponent<Marker>(root), added);
    // An equal pointer alone would not rule out a second Marker on the object, so the count is
    // checked too.
    EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
}

TEST_F(TreeTest, RectTransformIsTheUiObjectsRectangle) {
    auto* ui = GameObject::CreateUI("Button");
    EXPECT_EQ(TransformExtent::RectTransform(ui->transform()), ui->rectTransform());
    EXPECT_EQ(TransformExtent::RectTransform(root->transform()), nullptr);
}

TEST_F(TreeTest, ClearEmptyChildVisitsChildrenFromTheLast) {
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, icon->transform());
    auto* shelf = GameObject::Create("shelf");
    std::vector<std::string> seen;
    // Each callback shortens the list being walked. From the end, indexes 2, 1, 0 stay valid while
    // the count falls from 3 to 0; a forward walk by index would take a, then miss b, which has
    // moved into slot 0.
    TransformExtent::ClearEmptyChild(icon->transform(), [&](Transform* child) {
        seen.push_back(child->gameObject()->name());
        child->SetParent(shelf->transform()); // the callback may move the child away
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(icon->transform()->childCount(), 0);
}

TEST_F(TreeTest, HidePanelHidesItsOwnObject) {
    root->AddComponent<HidePanel>()->DeActive();
    EXPECT_FALSE(root->activeSelf());
}

TEST(Vector3Extent, ZeroesOneAxis) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(Vector3Extent::XY(v), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3Extent::XZ(v), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3Extent::YZ(v), Vector3(0, 2, 3));
}

TEST(ColorUtil, ParsesHtmlColoursAndFallsBackToWhite) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    };
    // A short form doubles each digit: #0F08 reads as 00 FF 00 88, so alpha is 0x88 / 255. Without
    // alpha digits the colour is opaque. A name must match whole: reddish is refused although it
    // begins with red.
    const Case cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}},
        {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#F00", true, {1, 0, 0, 1}},
        {"#0F08", true, {0, 1, 0, 0x88 / 255.0f}},
        {"#336699", true, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"red", true, {1, 0, 0, 1}},
        {"Grey", true, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"lightblue", true, {0xAD / 255.0f, 0xD8 / 255.0f, 0xE6 / 255.0f, 1}},
        {"black", true, {0, 0, 0, 1}},
        {"", false, Color::white()},
        {"#", false, Color::white()},
        {"#12345", false, Color::white()},
        {"#GG0000", false, Color::white()},
        {"FF0000", false, Color::white()},
        {"reddish", false, Color::white()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts black so that a refused text proves the parser writes white itself instead of
        // leaving the caller's value alone.
        Color parsed = Color::black();
        EXPECT_EQ(ColorUtil::ParseHtmlString(c.text, parsed), c.ok);
        EXPECT_EQ(parsed, c.color);
        EXPECT_EQ(ColorUtil::ParseHtmlString(c.text), c.color);
    }
}

TEST(StringBuilderExtension, AppendJoinSkipsEverythingWhenAnArgumentIsMissing) {
    std::string text = "ids:";
    StringBuilderExtension::AppendJoin(&text, ",", {"1", "2", "3"});
    EXPECT_EQ(text, "ids:1,2,3");
    StringBuilderExtension::AppendJoin(&text, std::nullopt, {"4"});
    // The 4 comes before the missing item and is still not appended, so a refused join leaves no
    // partial text.
    StringBuilderExtension::AppendJoin(&text, ",", {"4", std::nullopt});
    StringBuilderExtension::AppendJoin(nullptr, ",", {"4"});
    EXPECT_EQ(text, "ids:1,2,3");
    StringBuilderExtension::AppendJoin(&text, "", {});
    EXPECT_EQ(text, "ids:1,2,3");
}
