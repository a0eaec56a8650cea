/*
 * Checks where GridLayout puts its cells and what height it asks of a SizeFitter. Each scene puts
 * a grid on the 400x300 box, adds children and runs one frame before the results are read.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/layout/GridLayout.h"
#include "engine/layout/LayoutScene.h"
#include "engine/layout/SizeFitter.h"

namespace hb::engine {
namespace {

using layouttest::LayoutScene;
using Constraint = GridLayout::Constraint;

TEST(GridLayout, FillsRowsFromTheTopLeft) {
    // Box 400x300; five 100x50 cells, 10 apart.
    const struct {
        const char* name;
        Constraint constraint;
        int count;
        BoxAlignment alignment;
        // The centred block is 320x110, so it starts at (400 - 320) / 2 = 40 and (300 - 110) / 2 =
        // 95. Its short last row keeps the block's left edge instead of being centred by itself.
        std::vector<Vec2> want;  // top left of each cell in the box
        // Three columns take 3 * 100 + 2 * 10 = 320; a fourth would need 430. Two fixed rows also
        // give 3, as 5 / 2 is rounded up.
        int columns;
    } cases[] = {
        {"as many columns as fit",
         Constraint::Flexible,
         0,
         BoxAlignment::TopLeft,
         {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}},
         3},
        {"two columns",
         Constraint::FixedColumns,
         2,
         BoxAlignment::TopLeft,
         {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}},
         2},
        {"two rows",
         Constraint::FixedRows,
         2,
         BoxAlignment::TopLeft,
         {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}},
         3},
        {"centred block",
         Constraint::Flexible,
         0,
         BoxAlignment::Center,
         {{40, 95}, {150, 95}, {260, 95}, {40, 155}, {150, 155}},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutScene ui;
        GridLayout& grid = ui.box.AddComponent<GridLayout>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(c.constraint, c.count);
        grid.SetChildAlignment(c.alignment);
        for (int i = 0; i < 5; ++i) {
            // Children start at 80x30, so the grid has to resize them to the cell size.
            ui.Child({-1, -1});
        }
        ui.Frame();
        EXPECT_EQ(grid.Columns(), c.columns);
        for (std::size_t i = 0; i < c.want.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "cell " << i);
            EXPECT_EQ(ui.InBox(ui.box.Child(i)), (Rect{c.want[i].x, c.want[i].y, 100, 50}));
        }
    }
}

TEST(GridLayout, AFitterTakesTheHeightOfItsRows) {
    LayoutScene ui;
    GridLayout& grid = ui.box.AddComponent<GridLayout>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    grid.SetPadding({0, 0, 5, 5});
    ui.box.AddComponent<SizeFitter>(SizeFitter::Fit::Unconstrained, SizeFitter::Fit::Preferred);
    for (int i = 0; i < 7; ++i) {  // three columns in 400: three rows
        ui.Child({-1, -1});
    }
    ui.Frame();
    // Three rows need 3 * 50 + 2 * 10 = 170, plus 5 of padding above and below. The unconstrained
    // width stays at 400.
    EXPECT_EQ(ui.box.Layout().Size(), (Vec2{400, 180}));
}

}  // namespace
}  // namespace hb::engine
