/*
 * Lays children out in equal cells, filling each row from the left before starting the next one
 * below. Measuring and placing both take the column count from Columns, so the two follow the same
 * rule. Placing then shifts the whole block of occupied cells by the alignment's share of the free
 * space.
 */
#include "engine/layout/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace hb::engine {

void GridLayout::SetConstraint(Constraint constraint, int count) {
    ChangeSetting(constraint_, constraint);
    ChangeSetting(count_, std::max(1, count));
}

int GridLayout::Columns() const {
    const auto children = static_cast<int>(Children().size());
    switch (constraint_) {
        case Constraint::FixedColumns:
            return count_;
        case Constraint::FixedRows:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (children + count_ - 1) / count_);
        case Constraint::Flexible:
            break;
    }
    // The extra spacing makes up for the last cell having no gap after it: 320 inside, with cells
    // of 100 and gaps of 10, gives 330 / 110 = 3 columns.
    return std::max(1,
                    static_cast<int>(std::floor((InnerSize(0) + spacing_.x) / (cellSize_.x + spacing_.x))));
}

int GridLayout::CellsAlong(int axis, int columns, int children) {
    // Two children in a four-column grid occupy 2 cells across, so a single short row is aligned
    // by its own width.
    return axis == 0 ? std::min(columns, children) : (children + columns - 1) / columns;
}

float GridLayout::BlockSize(int axis, int cells) const {
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    // One gap fewer than cells: 3 cells of 100 with gaps of 10 take 320. Zero cells must give 0,
    // not a negative gap.
    return cells <= 0 ? 0 : static_cast<float>(cells) * (cell + gap) - gap;
}

float GridLayout::Measure(int axis) const {
    // Flexible columns follow from the width, so the present width is reported as it is; only the
    // height depends on the children.
    if (axis == 0 && constraint_ == Constraint::Flexible) {
        return Object().Layout().Size().x;
    }
    const int columns = Columns();
    const int cells = axis == 0 ? columns : CellsAlong(1, columns, static_cast<int>(Children().size()));
    return BlockSize(axis, cells) + PaddingTotal(axis);
}

void GridLayout::ApplyChildren(int axis) {
    const int columns = Columns();
    const auto& children = Children();
    const int count = static_cast<int>(children.size());
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float step = cell + (axis == 0 ? spacing_.x : spacing_.y);
    const float block = BlockSize(axis, CellsAlong(axis, columns, count));
    const float start = PaddingStart(axis) + (InnerSize(axis) - block) * AlignmentAlong(axis);
    for (int i = 0; i < count; ++i) {
        const int place = axis == 0 ? i % columns : i / columns;
        Place(*children[i], axis, start + static_cast<float>(place) * step, cell);
    }
}

}  // namespace hb::engine
