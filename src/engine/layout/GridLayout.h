#pragma once

#include <cstdint>

#include "core/math/Vec2.h"
#include "engine/core/Cloneable.h"
#include "engine/layout/ChildLayout.h"

namespace hb::engine {

/// Lays the active children out in cells of one size, row by row from the top left. The number
/// of columns is fixed, follows from a fixed number of rows, or (Flexible) is as many as the
/// width holds; the whole block of cells is aligned in the padded rectangle.
class GridLayout : public Cloneable<GridLayout, ChildLayout> {
public:
    enum class Constraint : std::uint8_t { Flexible, FixedColumns, FixedRows };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { ChangeSetting(cellSize_, size); }
    /// Canvas units between columns (x) and rows (y).
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { ChangeSetting(spacing_, spacing); }
    Constraint GetConstraint() const { return constraint_; }
    /// `count` columns or rows (at least 1); ignored when Flexible.
    void SetConstraint(Constraint constraint, int count = 1);

    /// Columns the children take now.
    int Columns() const;
    void ApplyChildren(int axis) override;

protected:
    /// The width of its columns (Flexible: its own width, it asks for none), the height of its rows.
    float Measure(int axis) const override;

private:
    /// Cells along `axis` (columns or rows) that `children` children take in `columns` columns.
    static int CellsAlong(int axis, int columns, int children);
    /// Width or height of `cells` cells and the spacing between them.
    float BlockSize(int axis, int cells) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 1;
};

}  // namespace hb::engine
