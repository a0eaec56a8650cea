/*
 * Checks how StackLayout places and sizes children along a row or column, and when it does that
 * work again. The tests put a layout on the LayoutScene box, add children with preferred sizes and
 * step a frame, since positions are only read after the frame has run the layout. With a
 * SizeFitter on the same object, the sizes flow the other way as well: the children's needs go up
 * through nested layouts and set the size of the box.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/layout/LayoutScene.h"
#include "engine/layout/SizeFitter.h"
#include "engine/layout/StackLayout.h"
#include "engine/ui/Text.h"

namespace hb::engine {
namespace {

using layouttest::LayoutScene;
using Direction = StackLayout::Direction;

// The count is asserted first, so a mismatch leaves this helper before an index can run past the
// children. Rectangles are compared in box coordinates with y down, and with a small tolerance for
// rounding.
void ExpectRects(const LayoutScene& ui, const std::vector<Rect>& want) {
    ASSERT_EQ(ui.box.ChildCount(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        const Rect got = ui.InBox(ui.box.Child(i));
        EXPECT_NEAR(got.x, want[i].x, 1e-3f);
        EXPECT_NEAR(got.y, want[i].y, 1e-3f);
        EXPECT_NEAR(got.width, want[i].width, 1e-3f);
        EXPECT_NEAR(got.height, want[i].height, 1e-3f);
    }
}

TEST(StackLayout, PlacesAndSizesChildrenPerAxis) {
    // Box 400x300, padding left 10, right 20, top 30, bottom 40: inside 370x230 from (10,30).
    // Children are 80x30 and would like 100x50, 200x60 and 50x40; spacing 10.
    const struct {
        const char* name;
        Direction direction;
        // Control gives a child its preferred size on that axis; without it the child keeps its 80
        // or 30. Expand hands out the room left over. In the column sharing the free height, 50 +
        // 60 + 40 plus two gaps is 170 of 230, so each child gets 60 / 3 = 20 more: 70, 80 and 60.
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        // Along the stack the children are aligned as one block, across it each by itself. The
        // centred column is 170 high and starts at 30 + (230 - 170) / 2 = 60, while its first
        // child sits at x 10 + (370 - 100) / 2 = 145. The bottom right row is 370 wide and fills
        // the inside exactly, so only y shows the alignment: 260 - 50 = 210.
        BoxAlignment alignment;
        std::vector<Rect> want;
    } cases[] = {
        {"column keeps sizes",
         Direction::Column,
         false,
         false,
         false,
         false,
         BoxAlignment::TopLeft,
         {{10, 30, 80, 30}, {10, 70, 80, 30}, {10, 110, 80, 30}}},
        {"column of preferred sizes",
         Direction::Column,
         true,
         true,
         false,
         false,
         BoxAlignment::TopLeft,
         {{10, 30, 100, 50}, {10, 90, 200, 60}, {10, 160, 50, 40}}},
        {"column filling the width",
         Direction::Column,
         true,
         true,
         true,
         false,
         BoxAlignment::TopLeft,
         {{10, 30, 370, 50}, {10, 90, 370, 60}, {10, 160, 370, 40}}},
        {"column sharing the free height",
         Direction::Column,
         false,
         true,
         false,
         true,
         BoxAlignment::TopLeft,
         {{10, 30, 80, 70}, {10, 110, 80, 80}, {10, 200, 80, 60}}},
        {"column centred",
         Direction::Column,
         true,
         true,
         false,
         false,
         BoxAlignment::Center,
         {{145, 60, 100, 50}, {95, 120, 200, 60}, {170, 190, 50, 40}}},
        {"row to the bottom right",
         Direction::Row,
         true,
         true,
         false,
         false,
         BoxAlignment::BottomRight,
         {{10, 210, 100, 50}, {120, 200, 200, 60}, {330, 220, 50, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutScene ui;
        StackLayout& layout = ui.box.AddComponent<StackLayout>(c.direction);
        layout.SetPadding({10, 20, 30, 40});
        layout.SetSpacing(10);
        layout.SetControlChildSize(c.controlWidth, c.controlHeight);
        layout.SetExpandChildren(c.expandWidth, c.expandHeight);
        layout.SetChildAlignment(c.alignment);
        for (Vec2 preferred : {Vec2{100, 50}, Vec2{200, 60}, Vec2{50, 40}}) {
            ui.Child(preferred);
        }
        ui.Frame();
        ExpectRects(ui, c.want);
    }
}

TEST(StackLayout, AFitterSizesTheBoxToWhatItsChildrenNeed) {
    LayoutScene ui;
    StackLayout& layout = ui.box.AddComponent<StackLayout>(Direction::Column);
    layout.SetPadding({10, 20, 30, 40});
    layout.SetSpacing(10);
    layout.SetControlChildSize(true, true);
    // Along the column the heights add up, while across it the widest child decides.
    ui.box.AddComponent<SizeFitter>(SizeFitter::Fit::Preferred, SizeFitter::Fit::Preferred);
    ui.Child({100, 50});
    ui.Child({200, 60});
    ui.Frame();
    EXPECT_EQ(ui.box.Layout().Size(), (Vec2{230, 190}));  // 200 + 30 wide, 50 + 10 + 60 + 70 high
}

/// A column that counts how often it placed its children.
class CountingColumn : public StackLayout {
public:
    // Counts the call, then hands over to the real layout, so the children are still placed and
    // the final sizes can be checked.
    void ApplyChildren(int axis) override {
        ++applied;
        StackLayout::ApplyChildren(axis);
    }
    int applied = 0;
};

TEST(StackLayout, RunsOnlyInTheFrameAfterWhatItDependsOnChanged) {
    LayoutScene ui;
    CountingColumn& column = ui.box.AddComponent<CountingColumn>();
    column.SetControlChildSize(true, true);
    ui.Child({100, 50});
    SceneObject& label = ui.Child({-1, -1});
    Text& text = label.AddComponent<Text>();
    text.SetFontSize(40);
    text.SetText("four");  // 4 characters of 20 units: 80x40
    ui.Child({100, 50});
    ui.Frame();
    const struct {
        const char* change;
        // The steps act on one scene and build on each other, so their order matters: Child(0) is
        // still the first 100x50 child when it is hidden, because the label moves to the front
        // only in the last step.
        std::function<void()> make;
        bool relaid;
    } steps[] = {
        {"nothing", [] {}, false},
        {"the box moved",
         [&] {
             ui.box.Layout().SetAnchoredPosition({30, 0});
         },
         false},
        {"a child scaled",
         [&] {
             label.SetLocalScale({2, 2, 1});
         },
         false},
        {"a text changed", [&] { text.SetText("longer"); }, true},
        {"a child hidden", [&] { ui.box.Child(0).SetActive(false); }, true},
        {"a child added",
         [&] {
             ui.Child({10, 10});
         },
         true},
        {"the box resized",
         [&] {
             ui.box.Layout().SetSizeDelta({500, 300});
         },
         true},
        {"a setting changed", [&] { column.SetSpacing(5); }, true},
        {"a child moved in front", [&] { label.SetAsFirstSibling(); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        column.applied = 0;
        step.make();
        ui.Frame();
        // Exactly 2 also shows that one change doesn't cause a second pass within the frame.
        EXPECT_EQ(column.applied, step.relaid ? 2 : 0);  // once per axis
    }
    // The label is first now, "longer" is 6 characters wide; the hidden child takes no room.
    EXPECT_EQ(label.Layout().Size(), (Vec2{120, 40}));
    // Child(2) is the second 100x50 child, behind the label and the hidden one. The label's 40
    // plus a single spacing of 5 gives 45, so a hidden child adds no gap either.
    EXPECT_EQ(ui.InBox(ui.box.Child(2)).y, 45);
}

TEST(StackLayout, ANestedColumnGrowsItsParentRowInTheSameFrame) {
    LayoutScene ui;
    StackLayout& row = ui.box.AddComponent<StackLayout>(Direction::Row);
    row.SetControlChildSize(true, true);
    ui.box.AddComponent<SizeFitter>(SizeFitter::Fit::Preferred, SizeFitter::Fit::Preferred);
    SceneObject& inner = ui.GetScene().CreateUiObject("column", &ui.box);
    inner.AddComponent<StackLayout>(Direction::Column).SetControlChildSize(true, true);
    ui.Child({40, 20}, &inner);
    ui.Child({60, 20}, &inner);
    ui.Child({30, 70});
    ui.Frame();
    // The inner column is 60 wide and 20 + 20 = 40 high. Beside the 30x70 child that makes 60 + 30
    // = 90 by 70.
    EXPECT_EQ(ui.box.Layout().Size(), (Vec2{90, 70}));
    ui.Child({50, 60}, &inner);
    ui.Frame();
    // The new child raises the column to 100, which now exceeds 70. One frame has to carry this
    // from the column through the row to the fitter.
    EXPECT_EQ(ui.box.Layout().Size(), (Vec2{90, 100}));
    EXPECT_EQ(ui.InBox(ui.box.Child(1)).x, 60);
}

}  // namespace
}  // namespace hb::engine
