/*
 * Turns a layout's node tree into live UI objects in passes over one list. MakeNode walks the
 * tree, creates each object with its components and records the pair in m_Made. Connect then
 * resolves the path references between nodes, AddClass attaches the registered classes, and the
 * last pass switches off inactive nodes. The order matters: a path may point at a node created
 * later, and a class may look for widgets that have to be there. The whole run happens inside a
 * construction scope opened by BuildPanel.
 */
#include "framework/ui/layout/panel_layout_builder.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "framework/asset/held_picture.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/panel_classes.h"

#include <string_view>
#include <vector>

namespace VantaFramework::Layout {

namespace {

using Engine::GameObject;
using Engine::Transform;

/// What the second pass needs: each node with the object made for it.
struct Made {
    // Points into the layout, which therefore has to outlive the build and stay unchanged during
    // it.
    const Node* node;
    GameObject* go;
};

// Good for one Build call: m_Made is never cleared, so a second call would connect and extend the
// first tree's objects again.
class Builder {
public:
    Builder(const PanelLayout& layout, const PanelClasses& classes, Engine::AssetCatalog& catalog)
        : m_Layout(layout), m_Classes(classes), m_Catalog(catalog) {}

    // Each pass finishes for the whole tree before the next starts. Connecting needs all the
    // nodes, and classes come after connecting so that they find the toggles, sliders and scroll
    // views already wired.
    GameObject* Build() {
        GameObject* root = MakeNode(m_Layout.root, nullptr);
        for (const Made& made : m_Made) Connect(*made.node, made.go, root);
        for (const Made& made : m_Made) AddClass(*made.node, made.go);
        // Hidden last, so every component exists before a hidden part is switched off.
        for (const Made& made : m_Made) {
            if (!made.node->active) made.go->SetActive(false);
        }
        return root;
    }

private:
    GameObject* MakeNode(const Node& node, Transform* parent) {
        GameObject* go = GameObject::CreateUI(node.name, parent);
        // Placing has to come before the components: AddSkeleton reworks the size and scale set
        // here, and a native-size image is sized after it too.
        Place(node.rect, go);
        AddComponents(node, go);
        // Recorded before the children are visited, which puts the root first in the list;
        // AddClass relies on that to recognise the root.
        m_Made.push_back({&node, go});
        for (const Node& child : node.children) MakeNode(child, go->transform());
        return go;
    }

    // Copies the spec as it stands, since the reader has already turned presets and insets into
    // anchors, size and position. Depth scale stays 1, and a rotation of 0 leaves the new
    // transform's own angles alone.
    static void Place(const RectSpec& r, GameObject* go) {
        Engine::RectTransform* rect = go->rectTransform();
        rect->SetAnchors(r.anchorMin, r.anchorMax);
        rect->SetPivot(r.pivot);
        rect->SetSizeDelta(r.sizeDelta);
        rect->SetAnchoredPosition(r.anchoredPosition);
        rect->SetLocalScale({r.scale.x, r.scale.y, 1});
        if (r.rotation != 0) rect->SetLocalEulerAngles({0, 0, r.rotation});
    }

    // Adds what a node can hold by itself. Fields that name other nodes (toggle graphic and group,
    // slider fill and handle, scroll content and viewport) are left to Connect, because those
    // nodes may not exist yet.
    void AddComponents(const Node& node, GameObject* go) {
        if (const auto& s = node.canvasGroup) {
            auto* group = go->AddComponent<Engine::CanvasGroup>();
            group->SetAlpha(s->alpha);
            group->SetInteractable(s->interactable);
            group->SetBlocksRaycasts(s->blocksRaycasts);
            group->SetIgnoreParentGroups(s->ignoreParentGroups);
        }
        if (node.image) AddImage(*node.image, go);
        if (node.text) AddText(*node.text, go);
        if (node.skeleton) AddSkeleton(*node.skeleton, go);
        if (node.mask) go->AddComponent<Engine::Mask>()->SetShowMaskGraphic(node.mask->showGraphic);
        if (node.rectMask) go->AddComponent<Engine::RectMask2D>();
        if (const auto& s = node.button) {
            auto* button = go->AddComponent<Engine::Button>();
            button->SetInteractable(s->interactable);
            // Only the "no tint" case is written; otherwise the button keeps the transition it was
            // created with.
            if (!s->tint) button->SetTransition(Engine::Selectable::Transition::None);
        }
        // The condition asks whether the node has a group at all; the value inside is its
        // allowSwitchOff.
        if (node.toggleGroup) go->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(*node.toggleGroup);
        if (const auto& s = node.toggle) {
            auto* toggle = go->AddComponent<Engine::Toggle>();
            toggle->SetIsOnWithoutNotify(s->isOn);
            toggle->SetInteractable(s->interactable);
        }
        if (const auto& s = node.slider) {
            auto* slider = go->AddComponent<Engine::Slider>();
            // The range goes in before the value, so the value is never set against the
            // component's initial range.
            slider->SetRange(s->min, s->max);
            slider->SetWholeNumbers(s->wholeNumbers);
            slider->SetDirection(s->direction);
            slider->SetValueWithoutNotify(s->value);
            slider->SetInteractable(s->interactable);
        }
        if (const auto& s = node.row) AddRow(*s, go);
        if (const auto& s = node.grid) AddGrid(*s, go);
        if (const auto& s = node.fitter) {
            auto* fitter = go->AddComponent<Engine::ContentSizeFitter>();
            fitter->SetHorizontalFit(s->horizontal);
            fitter->SetVerticalFit(s->vertical);
        }
        if (const auto& s = node.layoutElement) {
            auto* element = go->AddComponent<Engine::LayoutElement>();
            element->SetIgnoreLayout(s->ignore);
            element->SetPreferredWidth(s->preferredWidth);
            element->SetPreferredHeight(s->preferredHeight);
        }
        if (const auto& s = node.scrollView) {
            auto* scroll = go->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(s->horizontal);
            scroll->SetVertical(s->vertical);
            scroll->SetMovementType(s->movement);
            scroll->SetInertia(s->inertia);
            scroll->SetElasticity(s->elasticity);
            scroll->SetDecelerationRate(s->decelerationRate);
        }
        // A slide whose entries were all refused by the reader arrives empty and adds nothing.
        if (!node.slide.empty()) go->AddComponent<Engine::AnchorSlide>()->legs = node.slide;
    }

    // Colour, fill and raycast settings are applied before the picture is looked for, so an image
    // with no sprite, or one that fails to load, still works as a plain coloured area.
    void AddImage(const ImageSpec& s, GameObject* go) {
        auto* image = go->AddComponent<Engine::Image>();
        image->SetColor(s.color);
        image->SetType(s.type);
        image->SetFillMethod(s.fillMethod);
        image->SetFillOrigin(s.fillOrigin);
        image->SetFillAmount(s.fillAmount);
        image->SetFillClockwise(s.fillClockwise);
        image->SetFillCenter(s.fillCenter);
        image->SetPreserveAspect(s.preserveAspect);
        image->SetRaycastTarget(s.raycastTarget);
        if (s.sprite.empty()) return;
        std::shared_ptr<Engine::Sprite> picture = m_Catalog.LoadNow<Engine::Sprite>(s.sprite); // logs a missing key
        if (!picture) return;
        // From here on the picture exists: only then is it assigned, given its HeldPicture and, if
        // asked, used for the native size, which needs the sprite already set.
        image->SetSprite(std::move(picture));
        go->AddComponent<HeldPicture>();
        if (s.nativeSize) image->SetNativeSize();
    }

    static void AddText(const TextSpec& s, GameObject* go) {
        auto* text = go->AddComponent<Engine::Text>();
        text->SetText(s.content);
        text->SetFontSize(s.size);
        text->SetColor(s.color);
        text->SetAlignment(s.alignment);
        text->SetFontStyle(s.style);
        text->SetSupportRichText(s.richText);
        text->SetResizeTextForBestFit(s.bestFit);
        text->SetResizeTextSizes(s.minSize, s.maxSize);
        text->SetLineSpacing(s.lineSpacing);
        text->SetHorizontalOverflow(s.horizontalOverflow);
        text->SetVerticalOverflow(s.verticalOverflow);
        text->SetRaycastTarget(s.raycastTarget);
    }

    /// As in the world, a skeleton unit is a unit of the object's space: the object is scaled by
    /// the picture density so the pictures show at their own size over the node's rectangle.
    static void AddSkeleton(const SkeletonSpec& s, GameObject* go) {
        constexpr float kUnits = Engine::Sprite::kPixelsPerUnit;
        Engine::RectTransform* rect = go->rectTransform();
        // Size and scale change by opposite factors, so the node covers the same area as before.
        // With a density of 100, a 200 wide node at scale 1 becomes 2 wide at scale 100, which is
        // still 200.
        rect->SetSizeDelta(rect->sizeDelta() * (1 / kUnits));
        Engine::Vector3 scale = rect->localScale();
        rect->SetLocalScale({scale.x * kUnits, scale.y * kUnits, 1});
        auto* skeleton = go->AddComponent<Engine::SkeletonAnimation>();
        // Without data the components are still added, so the node keeps its graphic and raycast
        // setting but has no skin or animation.
        if (s.data) {
            skeleton->SetSkeletonData(s.data);
            if (!s.skin.empty()) skeleton->SetSkin(s.skin);
            if (!s.animation.empty()) skeleton->SetAnimation(0, s.animation, s.loop);
        }
        go->AddComponent<Engine::SkeletonGraphic>()->SetRaycastTarget(s.raycastTarget);
    }

    static void AddRow(const RowSpec& s, GameObject* go) {
        // Both groups share this base class, so one set of calls below configures either.
        Engine::HorizontalOrVerticalLayoutGroup* row = nullptr;
        if (s.vertical) {
            row = go->AddComponent<Engine::VerticalLayoutGroup>();
        } else {
            row = go->AddComponent<Engine::HorizontalLayoutGroup>();
        }
        row->SetPadding(s.padding);
        row->SetSpacing(s.spacing);
        row->SetChildAlignment(s.alignment);
        row->SetChildControl(s.controlWidth, s.controlHeight);
        row->SetChildForceExpand(s.expandWidth, s.expandHeight);
    }

    static void AddGrid(const GridSpec& s, GameObject* go) {
        auto* grid = go->AddComponent<Engine::GridLayoutGroup>();
        grid->SetPadding(s.padding);
        grid->SetCellSize(s.cellSize);
        grid->SetSpacing(s.spacing);
        grid->SetChildAlignment(s.alignment);
        grid->SetStartCorner(s.startCorner);
        grid->SetStartAxis(s.startAxis);
        grid->SetConstraint(s.constraint, s.count);
    }

    /// The node at `path` from `from` ("Viewport/Content", "../Tabs"), or from the root when the
    /// path starts with "/". Nullptr, with an error line, when there is none.
    GameObject* Resolve(const Node& node, const char* field, const std::string& path, GameObject* from,
                        GameObject* root) const {
        // A view into the caller's text that shrinks from the front as steps are taken; nothing is
        // copied.
        std::string_view rest = path;
        Transform* at = from->transform();
        if (rest.starts_with('/')) {
            // The root's own name is not part of such a path: "/main/btnClose" starts at the
            // root's child "main", although messages show the node as "TipBoxUI/main/btnClose".
            at = root->transform();
            rest.remove_prefix(1);
        }
        // Takes one step per segment. For "../Tabs" the first round moves to the parent and leaves
        // "Tabs"; the second finds that child and leaves nothing, which ends the loop. An empty
        // path would give the starting node itself.
        while (at && !rest.empty()) {
            size_t slash = rest.find('/');
            std::string_view segment = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            if (segment == "..") {
                // The root has no parent, so climbing above it gives null, ends the loop and is
                // reported like a missing node.
                at = at->parent();
            } else if (!segment.empty() && segment != ".") {
                // Empty segments and "." never reach this point, so "a//b" and "a/./b" lead to the
                // same node as "a/b".
                Transform* next = nullptr;
                for (Transform* child : at->children()) {
                    if (child->gameObject()->name() == segment) {
                        // Among children of the same name the first one wins.
                        next = child;
                        break;
                    }
                }
                at = next;
            }
        }
        if (!at) {
            Engine::Log::Error(m_Layout.document + ": " + node.path + ": " + field + ": no node \"" + path +
                               "\"; left unset");
            return nullptr;
        }
        return at->gameObject();
    }

    // Wires the references of one node. Each GetComponent on the node itself relies on
    // AddComponents having added that component for the same spec.
    void Connect(const Node& node, GameObject* go, GameObject* root) const {
        if (const auto& s = node.toggle) {
            auto* toggle = go->GetComponent<Engine::Toggle>();
            if (!s->graphic.empty()) {
                if (GameObject* mark = Resolve(node, "toggle.graphic", s->graphic, go, root)) {
                    toggle->SetGraphic(mark->GetComponent<Engine::Graphic>());
                }
            }
            if (!s->group.empty()) {
                GameObject* holder = Resolve(node, "toggle.group", s->group, go, root);
                auto* group = holder ? holder->GetComponent<Engine::ToggleGroup>() : nullptr;
                // Reports only a node that exists but has no group; when the node itself is
                // missing, Resolve has already written the line.
                if (holder && !group) {
                    Engine::Log::Error(m_Layout.document + ": " + node.path + ": toggle.group: \"" + s->group +
                                       "\" has no toggleGroup; left unset");
                }
                toggle->SetGroup(group);
            }
        }
        if (const auto& s = node.slider) {
            auto* slider = go->GetComponent<Engine::Slider>();
            if (!s->fill.empty()) {
                if (GameObject* fill = Resolve(node, "slider.fill", s->fill, go, root))
                    slider->SetFillRect(fill->rectTransform());
            }
            if (!s->handle.empty()) {
                if (GameObject* handle = Resolve(node, "slider.handle", s->handle, go, root)) {
                    slider->SetHandleRect(handle->rectTransform());
                }
            }
            slider->SetValueWithoutNotify(s->value); // places the fill and handle just connected
        }
        if (const auto& s = node.scrollView) {
            auto* scroll = go->GetComponent<Engine::ScrollRect>();
            // Not tested for an empty path, unlike the viewport, because the reader drops a scroll
            // view that has no content.
            if (GameObject* content = Resolve(node, "scrollView.content", s->content, go, root)) {
                scroll->SetContent(content->rectTransform());
            }
            if (!s->viewport.empty()) {
                if (GameObject* viewport = Resolve(node, "scrollView.viewport", s->viewport, go, root)) {
                    scroll->SetViewport(viewport->rectTransform());
                }
            }
        }
    }

    // Adds the registered class, then hands over the layer if the result is a panel and this is
    // the root. A panel class on a deeper node keeps its own layer, and a class that is not a
    // BaseUI is left as added.
    void AddClass(const Node& node, GameObject* go) const {
        if (node.className.empty()) return;
        Engine::Component* added = m_Classes.Add(node.className, go);
        if (auto* panel = dynamic_cast<BaseUI*>(added); panel && go == m_Made.front().go) {
            panel->layer = m_Layout.layer.value_or(UILayer::Bottom);
        }
    }

    const PanelLayout& m_Layout;
    const PanelClasses& m_Classes;
    Engine::AssetCatalog& m_Catalog;
    // Parents come before their children, and the root is the first entry.
    std::vector<Made> m_Made;
};

} // namespace

GameObject* BuildPanel(const PanelLayout& layout, const PanelClasses& classes, Engine::AssetCatalog& catalog) {
    // Components wake once the whole tree exists, as in any template: panels find their widgets
    // in Awake, and a slide starts from legs it has been given.
    Engine::ConstructionScope scope(Engine::World::Current());
    // The result is worked out before the scope is destroyed at the closing brace, so the passes,
    // hiding included, are complete by the time the scope ends.
    return Builder(layout, classes, catalog).Build();
}

} // namespace VantaFramework::Layout
