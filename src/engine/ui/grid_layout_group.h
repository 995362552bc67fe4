#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// Places the children in cells of `cellSize` (each child is sized to a cell), filling rows
/// (start axis Horizontal) or columns (Vertical) from the start corner. The constraint fixes the
/// number of columns or rows; Flexible fits as many columns as the width holds. The block of
/// cells is aligned in the rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { m_CellSize = size; }
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { m_Spacing = spacing; }
    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { m_StartCorner = corner; }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { m_StartAxis = axis; }
    Constraint constraint() const { return m_Constraint; }
    /// `count` below 1 counts as 1.
    void SetConstraint(Constraint constraint, int count = 1);
    int constraintCount() const { return m_ConstraintCount; }

    float PreferredSize(int axis) const override;

protected:
    void PlaceChildren() override;

private:
    /// Columns and rows the children fill, for `count` children.
    void Grid(int count, int& columns, int& rows) const;

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 1;
};

} // namespace Engine
