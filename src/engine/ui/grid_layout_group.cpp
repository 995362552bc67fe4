/*
 * Turns a list of children into a grid of equal cells. Grid derives the column and row counts from
 * the constraint, and both measuring and placing go through it, so a change there affects the size
 * the group asks for as well as where children land. Placing then measures the block of cells in
 * use, aligns it inside the padding and walks the children by index. In the Flexible case the
 * counts depend on the rectangle's current width, so that width has to be settled first.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    m_Constraint = constraint;
    m_ConstraintCount = std::max(1, count);
}

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
    // Rounds up, so a last partial line still counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows. No children give 0, which the callers below raise to 1.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (m_Constraint) {
    case Constraint::FixedColumnCount:
        columns = m_ConstraintCount;
        rows = std::max(1, ceilDiv(count, columns));
        return;
    case Constraint::FixedRowCount:
        rows = m_ConstraintCount;
        columns = std::max(1, ceilDiv(count, rows));
        return;
    case Constraint::Flexible: {
        float width = gameObject()->rectTransform()->size().x - PaddingAlong(0);
        // n cells need n steps less one gap, so one gap is added to the width before dividing.
        // With cells of 100, gaps of 10 and a width of 320, 330 / 110 gives 3 columns.
        float step = m_CellSize.x + m_Spacing.x;
        // A hair of tolerance: a width made for exactly n cells must hold n.
        columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + m_Spacing.x + 0.001f) / step))) : 1;
        rows = std::max(1, ceilDiv(count, columns));
        return;
    }
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int count = static_cast<int>(LayoutChildren().size());
    int columns = 1, rows = 1;
    Grid(count, columns, rows);
    // Only the width takes this guess, 5 children asking for 3 columns; the height keeps the rows
    // that follow from the current width.
    if (axis == 0 && m_Constraint == Constraint::Flexible) {
        // Without a column count the preferred shape is about square.
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    int cells = axis == 0 ? columns : rows;
    float cell = axis == 0 ? m_CellSize.x : m_CellSize.y;
    float gap = axis == 0 ? m_Spacing.x : m_Spacing.y;
    return PaddingAlong(axis) + static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
}

void GridLayoutGroup::PlaceChildren() {
    std::vector<RectTransform*> children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    Grid(count, columns, rows);
    // A partly filled grid is aligned by the cells it uses.
    const bool byRows = m_StartAxis == Axis::Horizontal;
    // Two children in a three-column grid filled by rows use 2 columns and 1 row, so centring
    // works on two cells, not three.
    const int usedColumns = byRows ? std::min(columns, count) : (count + rows - 1) / rows;
    const int usedRows = byRows ? (count + columns - 1) / columns : std::min(rows, count);

    const Vector2 room = gameObject()->rectTransform()->size();
    const Vector2 block{static_cast<float>(usedColumns) * m_CellSize.x +
                            static_cast<float>(usedColumns - 1) * m_Spacing.x,
                        static_cast<float>(usedRows) * m_CellSize.y + static_cast<float>(usedRows - 1) * m_Spacing.y};
    const Vector2 start{padding().left + (room.x - PaddingAlong(0) - block.x) * AlignmentFraction(0),
                        padding().top + (room.y - PaddingAlong(1) - block.y) * AlignmentFraction(1)};
    const bool fromRight = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool fromBottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;

    // Filled by rows with 3 used columns, child 3 gets column 0 and row 1; starting from the right
    // mirrors that to column 2. Rows count downwards, as Place expects.
    for (int i = 0; i < count; ++i) {
        int column = byRows ? i % usedColumns : i / usedRows;
        int row = byRows ? i / usedColumns : i % usedRows;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Vector2 corner{start.x + static_cast<float>(column) * (m_CellSize.x + m_Spacing.x),
                       start.y + static_cast<float>(row) * (m_CellSize.y + m_Spacing.y)};
        Place(children[i], corner, m_CellSize);
    }
}

} // namespace Engine
