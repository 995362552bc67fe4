/*
 * Feeds panel layouts written as JSON through the reader and the builder and inspects the objects
 * that come out. The reader turns the text into a PanelLayout, checking names against the class
 * registry and the catalogue and logging faults; the builder makes the nodes, which the fixture
 * hangs under a canvas so that their rectangles can be measured on screen. One large layout covers
 * the components, a table of small ones covers the faults, and the last test goes through the
 * catalogue with documents on disk. A fault does not stop a build, but a document without a root
 * gives no template.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/anchor_slide.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/layout/panel_layout_builder.h"
#include "framework/ui/layout/panel_layout_reader.h"
#include "framework/ui/layout/panel_templates.h"
#include "framework/ui/panel_classes.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Engine;
using VantaFramework::PanelClasses;
using VantaFramework::UILayer;
namespace Layout = VantaFramework::Layout;

namespace {

// Two empty classes for layouts to name. Only the first derives from BaseUI, which makes its node
// a panel with a layer; the second is an ordinary component.
class ProbeUI : public VantaFramework::BaseUI {};
class ObjProbe : public VantaFramework::SimpleMono {};

// Only a label for error lines: the text is passed in directly and nothing is read from this path.
constexpr const char* kDocument = "UI/Probe.prefab.json";

class PanelLayoutTest : public ::testing::Test {
protected:
    // The classes must be registered before a layout is read, since an unregistered name is a
    // fault and its node gets no class.
    PanelLayoutTest() {
        classes.Register<ProbeUI>("ProbeUI");
        classes.Register<ObjProbe>("ObjProbe");
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    }
    // Text that is not JSON throws in the parser before the reader sees it, so the cases below are
    // all well-formed and wrong only in meaning.
    Layout::PanelLayout Read(const std::string& json) {
        return Layout::ReadPanelLayout(nlohmann::json::parse(json), kDocument, &catalog, &classes);
    }
    /// The layout built under the canvas.
    GameObject* Build(const std::string& json) {
        GameObject* root = Layout::BuildPanel(Read(json), classes, catalog);
        // The panel is built on its own and attached afterwards; its anchors are then measured
        // against the canvas, 1280 by 720 here.
        root->transform()->SetParent(canvas->transform(), false);
        return root;
    }
    // Corners 0 and 2 lie opposite each other, at the lower left and upper right, so their
    // difference gives the size. The cast is unchecked: pass only nodes that have a rectangle, as
    // layout nodes do.
    static Rect WorldRect(const Transform* t) {
        Vector3 c[4];
        static_cast<const RectTransform*>(t)->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

    Testing::TestWorld w;
    // Both references point into the world above, so the world has to be declared before them.
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    PanelClasses& classes = PanelClasses::Of(w.world());
    Canvas* canvas = nullptr;
};

// Node paths appear in three forms: "mark" or "Viewport/Content" starts at the node itself, ".."
// climbs to its parent, and "/tabs" starts at the panel's root. Tests look nodes up by these names
// and compute rectangles from these numbers, so a change here must be carried into the
// expectations below.
const char* kFullLayout = R"({
  "builder": "panel", "formatVersion": 1, "layer": "Top",
  "root": {
    "name": "ProbeUI", "class": "ProbeUI", "rect": {"anchor": "stretch"},
    "children": [
      {"name": "corner", "rect": {"anchor": "topLeft", "pos": [20, -10], "size": [100, 50]}},
      {"name": "framed", "rect": {"anchor": "stretch", "inset": {"left": 10, "right": 20, "top": 30, "bottom": 40}},
       "canvasGroup": {"alpha": 0.5, "blocksRaycasts": false}},
      {"name": "strip", "rect": {"anchor": "stretchTop", "height": 60}, "rectMask": true},
      {"name": "btnOk", "rect": {"anchor": "bottom", "pos": [0, 30], "size": [240, 84]},
       "image": {"sprite": "UIArt/btn_yellow", "type": "sliced", "color": "#80ff80"}, "button": {},
       "children": [{"name": "txt", "rect": {"anchor": "stretch"},
                     "text": {"content": "确定", "size": 34, "style": "bold", "alignment": "lowerRight",
                              "bestFit": true, "minSize": 20, "maxSize": 34, "richText": false}}]},
      {"name": "tabs", "rect": {"size": [400, 60]}, "toggleGroup": {"allowSwitchOff": true},
       "horizontalLayout": {"spacing": 10, "padding": 5},
       "children": [
         {"name": "tab1", "rect": {"size": [120, 50]}, "image": {},
          "toggle": {"isOn": true, "graphic": "mark", "group": ".."},
          "children": [{"name": "mark", "rect": {"size": [20, 20]}, "image": {"color": "#ff0000"}}]},
         {"name": "tab2", "rect": {"size": [120, 50]}, "image": {}, "toggle": {"group": "/tabs"}}]},
      {"name": "volume", "rect": {"size": [300, 20]}, "image": {},
       "slider": {"min": 0, "max": 10, "value": 5, "wholeNumbers": true, "fill": "Fill", "handle": "Handle"},
       "children": [{"name": "Fill", "rect": {"anchor": "stretch"}, "image": {}},
                    {"name": "Handle", "rect": {"size": [20, 30]}, "image": {}}]},
      {"name": "list", "rect": {"size": [300, 200]}, "image": {"raycastTarget": true},
       "scrollView": {"content": "Viewport/Content", "viewport": "Viewport", "movement": "clamped"},
       "children": [{"name": "Viewport", "rect": {"anchor": "stretch"}, "mask": {"showGraphic": false}, "image": {},
                     "children": [{"name": "Content", "rect": {"anchor": "stretchTop", "height": 10},
                                   "verticalLayout": {"spacing": 4},
                                   "contentSizeFitter": {"vertical": "preferred"},
                                   "children": [{"name": "a", "rect": {"size": [300, 50]}},
                                                {"name": "b", "rect": {"size": [300, 50]}, "layoutElement": {"ignore": true}},
                                                {"name": "c", "rect": {"size": [300, 50]}, "class": "ObjProbe"}]}]}]},
      {"name": "banner", "rect": {"size": [300, 80], "pos": [0, 200]},
       "skeleton": {"key": "Skeleton/UI_ItemTip.skel", "animation": "animation", "skin": "Shield", "loop": false}},
      {"name": "hidden", "active": false, "rect": {"size": [10, 10]}, "image": {"fillAmount": 0.25, "type": "filled",
       "fillMethod": "horizontal", "fillOrigin": "right", "preserveAspect": true}},
      {"name": "news", "rect": {"size": [100, 20]},
       "slide": [{"from": [500, 0], "to": [0, 0], "seconds": 0.5, "ease": "outQuad"},
                 {"from": [0, 0], "to": [-500, 0], "seconds": 0.5, "delay": 3}]}
    ]
  }
})";

} // namespace

TEST_F(PanelLayoutTest, ALayoutBuildsItsNodesWithTheirRectanglesComponentsAndClass) {
    // Capturing starts before the build, so lines from the reader, the builder and the first frame
    // are all seen.
    LogCapture log;
    GameObject* root = Build(kFullLayout);
    // One frame has to pass so that layout groups, the size fitter and the slider have placed
    // their rectangles before these are measured.
    w.Step();
    // Every line contains the empty string, so this asks for no errors at all, as the next line
    // does for warnings.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, ""), 0);
    Transform* r = root->transform();
    EXPECT_EQ(WorldRect(r), (Rect{0, 0, 1280, 720}));
    // World y grows upwards from the bottom. The top left corner is at (0, 720); the position
    // moves it to (20, 710), and the 50 of height below that puts the lower edge at 660.
    EXPECT_EQ(WorldRect(r->Find("corner")), (Rect{20, 660, 100, 50}));
    // The insets are taken off the canvas: width 1280 - 10 - 20 = 1250, height 720 - 30 - 40 =
    // 650, with the lower left at (10, 40).
    EXPECT_EQ(WorldRect(r->Find("framed")), (Rect{10, 40, 1250, 650}));
    // Stretched across the top, the strip takes its width from the canvas and only its height from
    // the document: 720 - 60 = 660.
    EXPECT_EQ(WorldRect(r->Find("strip")), (Rect{0, 660, 1280, 60}));
    EXPECT_NE(r->Find("strip")->gameObject()->GetComponent<RectMask2D>(), nullptr);
    // Centred on the bottom edge: (1280 - 240) / 2 = 520, raised by 30.
    EXPECT_EQ(WorldRect(r->Find("btnOk")), (Rect{520, 30, 240, 84}));

    auto* panel = root->GetComponent<ProbeUI>();
    ASSERT_NE(panel, nullptr);
    // The layer stands beside the root in the document, not in the root node, and is handed to the
    // panel's class.
    EXPECT_EQ(panel->layer, UILayer::Top);
    EXPECT_NE(r->Find("list/Viewport/Content/c")->gameObject()->GetComponent<ObjProbe>(), nullptr);

    auto* group = r->Find("framed")->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->blocksRaycasts());

    auto* image = r->Find("btnOk")->gameObject()->GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->key(), "UIArt/btn_yellow");
    EXPECT_EQ(image->sprite()->border(), (SpriteBorder{34, 34, 34, 30})); // recorded in the SVG
    EXPECT_EQ(image->type(), Image::Type::Sliced);
    // Hex 80 is 128 of 255 and ff is 1. Six digits give no alpha, so the colour is opaque.
    EXPECT_EQ(image->color(), (Color{128 / 255.0f, 1, 128 / 255.0f, 1}));
    // The button's object is empty, so its target is the graphic on its own node.
    EXPECT_EQ(r->Find("btnOk")->gameObject()->GetComponent<Button>()->targetGraphic(), image);
    auto* text = r->Find("btnOk/txt")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(text->text(), "确定");
    EXPECT_EQ(text->fontSize(), 34);
    EXPECT_EQ(text->fontStyle(), Text::FontStyle::Bold);
    EXPECT_EQ(text->alignment(), TextAnchor::LowerRight);
    EXPECT_TRUE(text->resizeTextForBestFit());
    EXPECT_EQ(text->resizeTextMinSize(), 20);
    EXPECT_FALSE(text->supportRichText());
    EXPECT_FALSE(text->raycastTarget()); // texts let pointers through unless they ask

    auto* tabs = r->Find("tabs")->gameObject()->GetComponent<ToggleGroup>();
    auto* tab1 = r->Find("tabs/tab1")->gameObject()->GetComponent<Toggle>();
    auto* tab2 = r->Find("tabs/tab2")->gameObject()->GetComponent<Toggle>();
    ASSERT_TRUE(tabs && tab1 && tab2);
    EXPECT_TRUE(tabs->allowSwitchOff());
    // One tab names the group by "..", the other by "/tabs"; both must reach the same component.
    EXPECT_EQ(tab1->group(), tabs);
    EXPECT_EQ(tab2->group(), tabs);
    // Found from the toggle's own node, so "mark" means the child of tab1.
    EXPECT_EQ(tab1->graphic(), r->Find("tabs/tab1/mark")->gameObject()->GetComponent<Graphic>());
    EXPECT_TRUE(tab1->isOn());
    // The padding of 5, the first tab's width of 120 and the spacing of 10 put the second tab 135
    // to the right of the row's edge.
    EXPECT_EQ(WorldRect(r->Find("tabs/tab2")).x - WorldRect(r->Find("tabs")).x, 5 + 120 + 10); // laid out in a row

    auto* slider = r->Find("volume")->gameObject()->GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_TRUE(slider->wholeNumbers());
    EXPECT_EQ(slider->fillRect(), r->Find("volume/Fill"));
    EXPECT_EQ(slider->handleRect(), r->Find("volume/Handle"));
    // 5 lies halfway between 0 and 10, so the fill covers half of the slider's 300.
    EXPECT_FLOAT_EQ(WorldRect(r->Find("volume/Fill")).width, 150); // half full

    auto* scroll = r->Find("list")->gameObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content(), r->Find("list/Viewport/Content"));
    EXPECT_EQ(scroll->viewport(), r->Find("list/Viewport"));
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    // The document does not mention horizontal scrolling, and it is off unless asked for.
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_FALSE(r->Find("list/Viewport")->gameObject()->GetComponent<Mask>()->showMaskGraphic());
    // The content grows to its two laid-out rows (the ignored one aside).
    EXPECT_FLOAT_EQ(WorldRect(r->Find("list/Viewport/Content")).height, 104);

    GameObject* banner = r->Find("banner")->gameObject();
    auto* skeleton = banner->GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "animation");
    EXPECT_NE(banner->GetComponent<SkeletonGraphic>(), nullptr);
    // The canvas centre is (640, 360), and the position raises it to (640, 560). Half the size,
    // 150 by 40, taken off gives the lower left at (490, 520).
    EXPECT_EQ(WorldRect(banner->transform()), (Rect{490, 520, 300, 80})); // the node's size on screen

    // Inactive nodes are still built and can still be found by path.
    ASSERT_NE(r->Find("hidden"), nullptr);
    GameObject* hidden = r->Find("hidden")->gameObject();
    EXPECT_FALSE(hidden->activeSelf());
    auto* fill = hidden->GetComponent<Image>();
    EXPECT_EQ(fill->fillMethod(), ImageFillMethod::Horizontal);
    // Origins are stored as numbers that depend on the fill method; for a horizontal fill, right
    // is 1.
    EXPECT_EQ(fill->fillOrigin(), 1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_TRUE(fill->preserveAspect());

    auto* slide = r->Find("news")->gameObject()->GetComponent<AnchorSlide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->legs.size(), 2u);
    EXPECT_FLOAT_EQ(slide->legs[1].delay, 3);
    EXPECT_EQ(slide->legs[0].ease, Ease::OutQuad);
}

TEST_F(PanelLayoutTest, AnAnchorSlideMovesThroughItsLegs) {
    GameObject* root = Build(kFullLayout);
    auto* news = root->transform()->Find("news")->gameObject()->rectTransform();
    // Read before any frame is stepped: the start position is set by the build, so the node is not
    // seen for a frame at its layout position.
    EXPECT_EQ(news->anchoredPosition(), (Vector2{500, 0})); // at the first start at once
    // The first leg takes 0.5 seconds, so by 0.6 it has ended at (0, 0).
    w.StepSeconds(0.6);
    EXPECT_EQ(news->anchoredPosition(), (Vector2{0, 0}));
    // The clock is now at 3.5: the first leg's 0.5 plus the second leg's delay of 3, so the move
    // is only about to begin.
    w.StepSeconds(2.9);
    EXPECT_EQ(news->anchoredPosition(), (Vector2{0, 0})); // waiting
    // At 4.3 the second leg, which runs from 3.5 to 4.0, has reached its end and the node stays
    // there.
    w.StepSeconds(0.8);
    EXPECT_EQ(news->anchoredPosition(), (Vector2{-500, 0}));
}

// Each fault is one error line naming the document, the node and the field, and the node is
// built with the safe default.
TEST_F(PanelLayoutTest, EachFaultIsOneLineAndTheDefaultStands) {
    struct Case {
        const char* root; // the root node's JSON; the document's other keys are added around it
        const char* error;
        // Pasted as it is in front of the root key, so a value given here has to end with a comma.
        const char* extra = ""; // top-level keys
    };
    // The start shared by all error lines; each case gives only the part that follows.
    const std::string d = std::string(kDocument) + ": ";
    // Each root has a single fault, so a single line is due. A node is reported by its path, as
    // "R"; a child without a usable name is reported by its position, as "R/children[0]". The
    // layer cases depend on the root's class: a plain root must not have a layer, a ProbeUI root
    // must have one, and an unknown layer gives only its own line, not the one for a missing layer
    // as well. Keys outside the root are reported under "document".
    const Case cases[] = {
        {R"({"name": "R", "buton": {}})", "R: unknown component \"buton\" ignored"},
        {R"({"name": "R", "image": {"spirte": "UIArt/btn_blue"}})", "R: image: unknown field \"spirte\" ignored"},
        {R"({"name": "R", "image": {"type": "slice"}})",
         "R: image.type: unknown value \"slice\" (simple, sliced, tiled, filled); simple used"},
        {R"({"name": "R", "image": {"color": "purplish"}})",
         "R: image.color: expected an HTML colour such as \"#FFD700\" or \"#00000080\"; white used"},
        {R"({"name": "R", "image": {"fillAmount": 2}})", "R: image.fillAmount: 2 is out of range 0 to 1; 1 used"},
        {R"({"name": "R", "image": {"fillMethod": "vertical", "fillOrigin": "left"}})",
         "R: image.fillOrigin: unknown origin \"left\" for this fill method (bottom, top); bottom used"},
        {R"({"name": "R", "text": {"size": "big"}})", "R: text.size: expected a whole number from 1 to 256; 24 used"},
        {R"({"name": "R", "image": {}, "text": {}})",
         "R: text: a node has one graphic and the image stands; put the text on a child"},
        {R"({"name": "R", "rect": {"anchor": "middle"}})",
         "R: rect.anchor: unknown anchor \"middle\" (a preset such as \"center\", \"top\", \"stretch\", or a point "
         "[x, y]); \"center\" used"},
        {R"({"name": "R", "rect": {"anchor": "stretch", "width": 300}})",
         "R: rect.width: a stretched rectangle takes its size from the anchors and the inset; ignored"},
        {R"({"name": "R", "rect": {"anchor": [0.5]}})",
         "R: rect.anchor: expected a pair of numbers [a, b]; \"center\" used"},
        {R"({"name": "R", "rect": {"anchor": [2, 0.5]}})",
         "R: rect.anchor: anchors are fractions from 0 to 1; clamped"},
        {R"({"name": "R", "rect": {"size": [10]}})",
         "R: rect.size: expected a pair of numbers [a, b]; [100, 100] used"},
        {R"({"name": "R", "class": "NoSuchUI"})", "R: class: no class \"NoSuchUI\" is registered; the node gets none"},
        {R"({"name": "R", "scrollView": {"vertical": true}})",
         "R: scrollView.content: missing: a scroll view needs the path of its content; left out"},
        {R"({"name": "R", "button": 3})", "R: button: expected an object (or true for the defaults); left out"},
        {R"({"name": "R", "button": true})",
         "R: a button, toggle or slider needs a graphic on its node to be pressed; add an image"},
        {R"({"name": "R", "children": [{"rect": {}}]})",
         "R/children[0]: name: expected a name without \"/\"; \"Node0\" used"},
        {R"({"name": "R", "image": {}, "toggle": {"group": "../Tabs"}})",
         "R: toggle.group: no node \"../Tabs\"; left unset"},
        {R"({"name": "R"})", "R: layer: only a panel's root has a layer; ignored", R"("layer": "Top",)"},
        {R"({"name": "R", "class": "ProbeUI"})",
         "R: layer: missing; a panel names its layer (Bottom, Middle, Top, Tip); Bottom used"},
        {R"({"name": "R", "class": "ProbeUI"})",
         "document: layer: unknown layer \"Side\" (Bottom, Middle, Top, Tip); Bottom used", R"("layer": "Side",)"},
        {R"({"name": "R"})", "document: formatVersion: this reader knows version 1; read as version 1",
         R"("formatVersion": 2,)"},
        {R"({"name": "R"})", "document: unknown key \"title\" ignored", R"("title": "a panel",)"},
    };
    for (const Case& c : cases) {
        // A capture for each case, so that lines of earlier cases are not counted again.
        LogCapture log;
        // With a layer as the extra key this gives {"builder": "panel", "layer": "Top","root":
        // {...}}. Cases without an extra key leave out formatVersion, which is no fault.
        std::string json = std::string(R"({"builder": "panel", )") + c.extra + R"("root": )" + c.root + "}";
        GameObject* root = Build(json);
        std::vector<std::string> errors;
        for (const LogEntry& e : log.Entries()) {
            // Warnings are set aside; a line of any other level, information included, would add
            // to the list and fail the case.
            if (e.level != LogLevel::Warning) errors.push_back(e.text);
        }
        // Comparing whole lists checks the number of lines as well as their text: a second line
        // fails just as a missing one does.
        EXPECT_EQ(errors, std::vector<std::string>{d + c.error}) << c.root;
        ASSERT_NE(root, nullptr) << c.root;
        // Removed before the next case, so the panels do not pile up under the shared canvas.
        GameObject::Destroy(root);
    }
    // The defaults that stood.
    GameObject* root = Build(R"({"builder": "panel", "root": {"name": "R", "image": {"type": "slice", "fillAmount": 2},
                                 "children": [{"name": "t", "text": {"size": "big"}}]}})");
    // This document has three faults on two nodes, and none keeps the others from being handled:
    // the unknown type falls back to simple, the fill amount of 2 is brought down to 1, and the
    // child's text gets size 24.
    EXPECT_EQ(root->GetComponent<Image>()->type(), Image::Type::Simple);
    EXPECT_FLOAT_EQ(root->GetComponent<Image>()->fillAmount(), 1);
    EXPECT_EQ(root->transform()->Find("t")->gameObject()->GetComponent<Text>()->fontSize(), 24);
}

TEST_F(PanelLayoutTest, TheCatalogueReadsALayoutOncePerLoadAndRefusesOneWithoutARoot) {
    // The catalogue is pointed at the fixture folder first, so the two names below lead to
    // documents on disk.
    catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
    // Lets the catalogue make templates from panel documents; it has to come before the first load
    // of one.
    VantaFramework::RegisterPanelTemplates(catalog);
    LogCapture log;
    auto faulty = catalog.LoadNow<Template>("UI/Faulty");
    // A faulty field does not cost the template: the load succeeds and a default takes the field's
    // place.
    ASSERT_NE(faulty, nullptr);
    // Two instances are made from one load, yet the fault is logged once: the document is read on
    // loading, not on each instantiation.
    GameObject* a = faulty->Instantiate();
    GameObject* b = faulty->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Faulty");
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "UI/Faulty.prefab.json: Faulty/label: text.alignment: unknown value \"middle\" "
                        "(upperLeft, upperCenter, upperRight, middleLeft, middleCenter, center, "
                        "middleRight, lowerLeft, lowerCenter, lowerRight); middleCenter used"),
              1);
    // Without a root there is nothing to build, so the load gives null and one error line instead
    // of an empty panel.
    EXPECT_EQ(catalog.LoadNow<Template>("UI/NoRoot"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "NoRoot.prefab.json: no \"root\" node object"), 1);
}
