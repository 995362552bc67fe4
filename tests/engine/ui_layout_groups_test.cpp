/*
 * Checks where layout groups put their children and how fitters size an object to its content,
 * then how long a press counts in the frame input. The layout tests create boxes, set up a group
 * and run it, either directly, through a forced rebuild or by stepping a frame. Most results are
 * converted to distances from the parent's top left corner with y down, so expected numbers can be
 * added up from padding, sizes and spacing. Changing a setting afterwards shows no effect until
 * the layout has run again.
 */
#include "engine/input/frame_input.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace Engine {
// GoogleTest finds `PrintTo` through the namespace of the printed type, so these must stay in
// `Engine`; in the unnamed namespace below they would not be picked up and failures would show raw
// bytes.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
} // namespace Engine

using namespace Engine;
using namespace UIScene;

namespace {

/// The child's rectangle in its parent's space measured from the parent's top-left corner, y
/// down: what a layout promises.
Rect FromTopLeft(const RectTransform* child) {
    // The parent must be a `RectTransform`, since the cast does not check. A rect is measured from
    // its own pivot and `localPosition` says where that pivot lies in the parent. With centred
    // pivots, a 100 × 40 child at (-140, 75) in a 400 × 200 parent gives x = -140 - 50 + 200 = 10
    // and y = 100 - (75 + 20) = 5.
    const auto* parent = static_cast<const RectTransform*>(child->parent());
    Rect pr = parent->rect();
    Rect r = child->rect();
    Vector3 p = child->localPosition();
    return {p.x + r.x - pr.x, pr.yMax() - (p.y + r.yMax()), r.width, r.height};
}

// A box with children of the given sizes, in a scene of its own so that cases cannot influence
// each other. The pointers refer to objects in that scene and must not be used once the `Row` is
// gone.
struct Row {
    explicit Row(Vector2 size, std::vector<Vector2> sizes) {
        box = Box("Row", scene.root(), {}, size);
        for (size_t i = 0; i < sizes.size(); ++i) {
            items.push_back(Box("Item" + std::to_string(i), box->transform(), {}, sizes[i])->rectTransform());
        }
    }
    // Follows the order of creation, and hidden or ignored children would be listed too.
    std::vector<Rect> Placed() const {
        std::vector<Rect> out;
        for (const RectTransform* item : items) out.push_back(FromTopLeft(item));
        return out;
    }
    Scene scene;
    GameObject* box;
    std::vector<RectTransform*> items;
};

} // namespace

// Padding leaves 370 × 180 for the children. The row is 100 + 8 + 60 = 168 wide, so centred it
// starts at 10 + (370 - 168) / 2 = 111; across the row each child is aligned by itself, giving y
// 75 and 85. The column is 68 high, so at the bottom it starts at 200 - 15 - 68 = 117.
TEST(UILayoutGroups, RowsAndColumnsPlaceChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* what;
        bool vertical;
        TextAnchor alignment;
        std::vector<Rect> expected;
    };
    // Items of 100×40 and 60×20 in a 400×200 box, padding left 10 / right 20 / top 5 / bottom 15,
    // spacing 8.
    const Case cases[] = {
        {"row, upper left", false, TextAnchor::UpperLeft, {{10, 5, 100, 40}, {118, 5, 60, 20}}},
        {"row, middle centre", false, TextAnchor::MiddleCenter, {{111, 75, 100, 40}, {219, 85, 60, 20}}},
        {"row, lower right", false, TextAnchor::LowerRight, {{212, 145, 100, 40}, {320, 165, 60, 20}}},
        {"column, upper left", true, TextAnchor::UpperLeft, {{10, 5, 100, 40}, {10, 53, 60, 20}}},
        {"column, lower centre", true, TextAnchor::LowerCenter, {{145, 117, 100, 40}, {165, 165, 60, 20}}},
    };
    for (const Case& c : cases) {
        Row row({400, 200}, {{100, 40}, {60, 20}});
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) {
            group = row.box->AddComponent<VerticalLayoutGroup>();
        } else {
            group = row.box->AddComponent<HorizontalLayoutGroup>();
        }
        // The order is left, right, top, bottom. The four values differ so that swapped sides
        // would show.
        group->SetPadding({10, 20, 5, 15});
        group->SetSpacing(8);
        group->SetChildAlignment(c.alignment);
        // Runs the layout at once, so the result can be read without stepping a frame.
        group->SetLayout();
        EXPECT_EQ(row.Placed(), c.expected) << c.what;
    }
}

// Of four children, number 1 is inactive and number 3 opts out. Neither takes room nor adds a gap,
// so just one spacing is subtracted.
TEST(UILayoutGroups, ControlAndExpandShareTheRoomAndSkipHiddenOrIgnoredChildren) {
    Row row({300, 50}, {{10, 10}, {10, 10}, {10, 10}, {10, 10}});
    row.items[1]->gameObject()->SetActive(false);
    row.items[3]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    row.items[0]->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    auto* group = row.box->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    // Control lets the group set the children's sizes and expand hands them the room left over,
    // here in both directions; that is why the heights become 50.
    group->SetChildControl(true, true);
    group->SetChildForceExpand(true, true);
    group->SetLayout();
    // 300 − 10 spacing − (100 + 10) preferred = 180 shared by the two placed children.
    EXPECT_EQ(FromTopLeft(row.items[0]), (Rect{0, 0, 190, 50}));
    // Each gets 90 of the 180 left: 100 + 90 = 190 and 10 + 90 = 100. The second has no layout
    // element, and its own width of 10 counts as preferred.
    EXPECT_EQ(FromTopLeft(row.items[2]), (Rect{200, 0, 100, 50}));
    EXPECT_EQ(row.items[3]->size(), (Vector2{10, 10})); // ignored: untouched
}

// Cells start 60 apart across and 35 apart down. Flexible rows take three columns because 3 × 50 +
// 2 × 10 = 170 fits into 200 and a fourth would need 230; the count of 1 in that case has no
// effect. From the lower right, the block of 170 × 65 stays in the upper left of the box and only
// the filling order turns round, so child 0 lands at (120, 35).
TEST(UILayoutGroups, GridFillsCellsFromItsCornerAlongItsAxis) {
    struct Case {
        const char* what;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<Vector2> corners; // of children 0 to 4
    };
    using G = GridLayoutGroup;
    // Five cells of 50×30 with spacing (10, 5) in a 200×200 box.
    const Case cases[] = {
        {"flexible rows",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         1,
         {{0, 0}, {60, 0}, {120, 0}, {0, 35}, {60, 35}}},
        {"two columns",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         {{0, 0}, {60, 0}, {0, 35}, {60, 35}, {0, 70}}},
        {"two rows, by columns",
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         2,
         {{0, 0}, {0, 35}, {60, 0}, {60, 35}, {120, 0}}},
        {"from the lower right",
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         3,
         {{120, 35}, {60, 35}, {0, 35}, {120, 0}, {60, 0}}},
    };
    for (const Case& c : cases) {
        // The children start at 1 × 1, so the size check at the end proves that the grid gave them
        // the cell size.
        Row grid({200, 200}, std::vector<Vector2>(5, Vector2{1, 1}));
        auto* group = grid.box->AddComponent<GridLayoutGroup>();
        group->SetCellSize({50, 30});
        group->SetSpacing({10, 5});
        group->SetStartCorner(c.corner);
        group->SetStartAxis(c.axis);
        group->SetConstraint(c.constraint, c.count);
        group->SetLayout();
        std::vector<Vector2> corners;
        for (const Rect& r : grid.Placed()) corners.push_back({r.x, r.y});
        EXPECT_EQ(corners, c.corners) << c.what;
        EXPECT_EQ(grid.items[0]->size(), (Vector2{50, 30})) << c.what;
    }
}

// The usual scroll list: a grid of fixed columns whose content grows downwards with its items.
TEST(UILayoutGroups, AFitterGrowsTheContentToItsGridAndNestedRowsLayOutInOnePass) {
    Scene scene;
    RectTransform* content = Box("Content", scene.root(), {}, {400, 10})->rectTransform();
    // The pivot sits on the top edge, so a change of height leaves the top where it is and moves
    // the bottom. With a centred pivot the list would grow both ways.
    content->SetPivot({0.5f, 1});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding({0, 0, 10, 10});
    grid->SetCellSize({120, 80});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const float top = content->position().y;
    std::vector<RectTransform*> cells;
    // Seven cells in three columns make three rows, the last holding a single cell. Its icons can
    // only be centred after the grid has widened it from 1 × 1 to 120 × 80, so parents have to be
    // placed before their children.
    for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell", content, {}, {1, 1})->rectTransform());
    // A row of two icons inside the last cell.
    auto* icons = cells.back()->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* icon = Box("Icon", cells.back(), {}, {30, 30})->rectTransform();
    Box("Icon", cells.back(), {}, {30, 30});
    icons->SetSpacing(4);
    icons->SetChildAlignment(TextAnchor::MiddleCenter);

    LayoutUtility::ForceRebuild(content);
    EXPECT_EQ(content->size(), (Vector2{400, 10 + 3 * 80 + 2 * 20 + 10}));
    EXPECT_FLOAT_EQ(content->position().y, top); // grown downwards from its top pivot
    // Cell 6 opens the third row, below the padding of 10 and two steps of 80 + 20.
    EXPECT_EQ(FromTopLeft(cells[6]), (Rect{0, 10 + 2 * 100, 120, 80}));
    // The two icons and their gap take 30 + 4 + 30 = 64, so the first is at (120 - 64) / 2 = 28
    // across and (80 - 30) / 2 = 25 down.
    EXPECT_EQ(FromTopLeft(icon), (Rect{28, 25, 30, 30}));

    // Fewer items: the frame's own pass shrinks it again.
    for (int i = 3; i < 7; ++i) GameObject::Destroy(cells[i]->gameObject());
    // Three cells are left, a single row: 10 + 80 + 10 = 100. The last cell and its icons are gone
    // too, so `icons` and `icon` must not be used any more.
    scene.world.Step();
    EXPECT_EQ(content->size(), (Vector2{400, 100}));
}

// The label starts at 10 × 10. The fixed lower bounds are there because comparing with
// `preferredWidth` alone would also pass if the text measured next to nothing.
TEST(UILayoutGroups, AFitterSizesALabelToItsText) {
    Scene scene;
    auto* label = Box("Label", scene.root(), {}, {10, 10})->AddComponent<Text>();
    label->SetFontSize(24);
    label->SetText("金币 1234");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scene.world.Step();
    Vector2 size = label->rectTransform()->size();
    EXPECT_FLOAT_EQ(size.x, label->preferredWidth());
    EXPECT_GT(size.x, 60.0f);
    EXPECT_GE(size.y, 24.0f);
}

// `primaryDown` tells of the press itself, not of the pointer being held: after one step it is
// false although the mouse is not released until later, and the release does not raise it again.
TEST(FrameInput, PrimaryPressesAndTheBackKeyLastOneFrame) {
    Scene scene;
    FrameInput& input = FrameInput::Of(scene.world.world());
    scene.Down({100, 50}, 1); // a second finger is not the primary pointer
    EXPECT_FALSE(input.primaryDown());
    scene.Down({300, 200}, kMousePointerId);
    input.ReportBackKey();
    // Reported between frames: they belong to the next frame, and are gone after it.
    EXPECT_TRUE(input.primaryDown());
    EXPECT_TRUE(input.backKeyDown());
    EXPECT_EQ(input.primaryPosition(), (Vector2{300, 200}));
    scene.world.Step();
    EXPECT_FALSE(input.primaryDown());
    EXPECT_FALSE(input.backKeyDown());
    scene.Up({300, 200}, kMousePointerId);
    EXPECT_FALSE(input.primaryDown());
}
