/*
 * Plain value types that carry a panel from its document to the builder. A PanelLayout owns a tree
 * of Node values, and each Node holds a rectangle plus an optional spec per component, where an
 * empty optional means the component is not added. References to other nodes are kept as path
 * texts and are looked up only once the objects exist. The member defaults double as fallbacks for
 * many of the fields the reader finds absent or bad, so a change here can change how existing
 * documents look.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/ui/anchor_slide.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_layer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
// A forward declaration is enough, because SkeletonSpec only holds a shared pointer to it.
struct SkeletonData;
}

namespace VantaFramework::Layout {

// A panel layout (docs/panel_format.md) read into plain values: what the builder makes each
// instance from. Sizes and positions are canvas pixels of the 1280×720 reference view.

/// The rectangle transform's values, worked out from the document's rectangle.
struct RectSpec {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 anchoredPosition;
    // On an axis where the anchors coincide this is the size itself; on a stretched axis it is
    // minus the two insets, so insets of 10 and 30 give -40.
    Engine::Vector2 sizeDelta{100, 100};
    Engine::Vector2 scale{1, 1};
    float rotation = 0; // degrees, counter-clockwise
};

struct ImageSpec {
    std::string sprite; // picture key; empty for a plain colour
    Engine::Color color = Engine::Color::white();
    Engine::Image::Type type = Engine::Image::Type::Simple;
    Engine::ImageFillMethod fillMethod = Engine::ImageFillMethod::Radial360;
    // Index into the origin names of the fill method, so its meaning shifts with it: 1 is "right"
    // for Horizontal but "top" for Vertical.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    bool raycastTarget = true;
    // Takes effect only after the sprite has loaded; without a picture the rectangle keeps the
    // size from the document.
    bool nativeSize = false;
};

struct TextSpec {
    std::string content;
    int size = 24;
    Engine::Color color = Engine::Color::white();
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
    Engine::Text::FontStyle style = Engine::Text::FontStyle::Normal;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;
    Engine::Text::HorizontalOverflow horizontalOverflow = Engine::Text::HorizontalOverflow::Wrap;
    Engine::Text::VerticalOverflow verticalOverflow = Engine::Text::VerticalOverflow::Truncate;
    bool raycastTarget = false;
};

struct SkeletonSpec {
    std::string key;
    // Loaded while the document is read, so the builder shares one copy between the instances it
    // makes.
    std::shared_ptr<const Engine::SkeletonData> data; // null when it did not load
    std::string animation;                            // none when empty
    std::string skin;
    bool loop = true;
    bool raycastTarget = false;
};

struct ButtonSpec {
    bool interactable = true;
    bool tint = true; // colour tint on press and hover
};

struct ToggleSpec {
    bool isOn = false;
    bool interactable = true;
    std::string graphic; // node paths, see NodeReference
    std::string group;
};

struct SliderSpec {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    Engine::Slider::Direction direction = Engine::Slider::Direction::LeftToRight;
    // Like handle, a node path resolved from the slider's own node; empty leaves that part unset.
    std::string fill;
    std::string handle;
};

struct ScrollViewSpec {
    // Required: the reader leaves out the whole scroll view when this path is empty.
    std::string content;
    std::string viewport; // the node itself when empty
    bool horizontal = false;
    bool vertical = true;
    Engine::ScrollRect::MovementType movement = Engine::ScrollRect::MovementType::Elastic;
    bool inertia = true;
    float elasticity = 0.1f;
    float decelerationRate = 0.135f;
};

struct CanvasGroupSpec {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

struct MaskSpec {
    bool showGraphic = true;
};

struct RowSpec {
    // Picks the component: a vertical or a horizontal layout group, both set up from the same
    // fields.
    bool vertical = false;
    Engine::RectOffset padding;
    float spacing = 0;
    Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

struct GridSpec {
    Engine::RectOffset padding;
    Engine::Vector2 cellSize{100, 100};
    Engine::Vector2 spacing;
    Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
    Engine::GridLayoutGroup::Corner startCorner = Engine::GridLayoutGroup::Corner::UpperLeft;
    Engine::GridLayoutGroup::Axis startAxis = Engine::GridLayoutGroup::Axis::Horizontal;
    Engine::GridLayoutGroup::Constraint constraint = Engine::GridLayoutGroup::Constraint::Flexible;
    int count = 1;
};

struct FitterSpec {
    Engine::ContentSizeFitter::FitMode horizontal = Engine::ContentSizeFitter::FitMode::Unconstrained;
    Engine::ContentSizeFitter::FitMode vertical = Engine::ContentSizeFitter::FitMode::Unconstrained;
};

struct LayoutElementSpec {
    bool ignore = false;
    // -1 is what an absent key gives, and the lowest value the reader accepts.
    float preferredWidth = -1;
    float preferredHeight = -1;
};

struct Node {
    // Holds no "/" when it comes from the reader, since that character separates the steps of a
    // node path.
    std::string name;
    std::string path; // from the root, for messages ("TipBoxUI/main/btnClose")
    bool active = true;
    RectSpec rect;
    std::optional<CanvasGroupSpec> canvasGroup;
    // The reader fills at most one of image, text and skeleton, as a node carries a single
    // graphic.
    std::optional<ImageSpec> image;
    std::optional<TextSpec> text;
    std::optional<SkeletonSpec> skeleton;
    std::optional<MaskSpec> mask;
    bool rectMask = false;
    std::optional<ButtonSpec> button;
    std::optional<ToggleSpec> toggle;
    // Test whether it holds a value, not the value: an optional holding false still adds a group.
    std::optional<bool> toggleGroup; // its allowSwitchOff
    std::optional<SliderSpec> slider;
    // The reader fills either row or grid, never both.
    std::optional<RowSpec> row;
    std::optional<GridSpec> grid;
    std::optional<FitterSpec> fitter;
    std::optional<LayoutElementSpec> layoutElement;
    std::optional<ScrollViewSpec> scrollView;
    std::vector<Engine::AnchorSlide::Leg> slide;
    std::string className; // a registered PanelClasses name; empty for none
    // The builder keeps pointers to nodes in this tree, so it must not be changed while a panel is
    // being built.
    std::vector<Node> children;
};

struct PanelLayout {
    std::string document; // "UI/TipBoxUI.prefab.json", for messages
    // Empty when the document names no layer or an unknown one; the builder then uses Bottom.
    std::optional<UILayer> layer;
    Node root;
};

} // namespace VantaFramework::Layout
