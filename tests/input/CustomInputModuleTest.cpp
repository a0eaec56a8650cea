/*
 * Drives CustomInputModule with simulated mouse and touch input and compares the events that reach
 * the scene's objects. A static receiver name acts as a filter: while it is set, input goes to
 * elements below an InterfaceMarker of that name, to an open dialog or to empty space. FilterScene
 * supplies a button below a marked panel and one elsewhere, both writing to one log. Since the
 * receiver is static, the scene clears it when it is destroyed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/CustomInputModule.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "views/elements/InterfaceMarker.h"

namespace hb {
namespace {

using engine::SceneObject;
using Log = std::vector<std::string>;

/// A marked panel with a recorded button inside it, and a recorded button outside.
struct FilterScene : engine::uitest::InputScene<CustomInputModule> {
    FilterScene() {
        // Comes before the markers are added, so that those of an earlier scene are not found in
        // this one.
        InterfaceMarkersHolder::ResetInstance();
        SceneObject& panel = Box("panel", kInside, {300, 300});
        // The marker sits on the panel, not on the button, so the tests also show that the filter
        // accepts children of the marked element.
        panel.AddComponent<InterfaceMarker>("target");
        // Placed at the panel's own origin, so a click at kInside hits the button.
        inside = &Recorded("inside", {0, 0}, &panel);
        outside = &Recorded("outside", kOutside);
    }
    ~FilterScene() { CustomInputModule::Reciever().clear(); }

    static constexpr Vec2 kInside{-250, 0};
    static constexpr Vec2 kOutside{250, 0};
    SceneObject* inside = nullptr;
    SceneObject* outside = nullptr;
};

TEST(CustomInputModule, ReceiverLetsThroughOnlyTheMarkedElement) {
    // An empty receiver switches the filter off. "elsewhere" matches no marker, so both positions
    // are blocked. The expected logs differ by device: the mouse logs enter last, while a touch
    // enters first and exits when it is lifted.
    const struct {
        const char* reciever;
        bool touch;
        Log wantInside;
        Log wantOutside;
    } cases[] = {
        {"",
         false,
         {"inside:down", "inside:up", "inside:click1", "inside:enter"},
         {"outside:down", "outside:up", "outside:click1", "outside:enter"}},
        {"target", false, {"inside:down", "inside:up", "inside:click1", "inside:enter"}, {}},
        {"target", true, {"inside:enter", "inside:down", "inside:up", "inside:click1", "inside:exit"}, {}},
        {"elsewhere", true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "reciever '" << c.reciever << "'" << (c.touch ? " touch" : " mouse"));
        for (const bool outside : {false, true}) {
            // A new scene for each position gives an empty log and no leftover pointer state.
            FilterScene ui;
            CustomInputModule::Reciever() = c.reciever;
            const Vec2 at = outside ? FilterScene::kOutside : FilterScene::kInside;
            if (c.touch) {
                ui.TapAt(at);
            } else {
                ui.ClickAt(at);
            }
            EXPECT_EQ(ui.log, outside ? c.wantOutside : c.wantInside) << (outside ? "outside" : "inside");
        }
    }
}

TEST(CustomInputModule, ReleaseOutsideTheMarkedElementIsDropped) {
    FilterScene ui;
    CustomInputModule::Reciever() = "target";
    ui.Platform().TouchDown(1, FilterScene::Px(FilterScene::kInside));
    // A frame after each step makes the module handle press, move and release one by one.
    ui.Frame();
    ui.Platform().TouchMove(1, FilterScene::Px(FilterScene::kOutside));
    ui.Frame();
    ui.Platform().TouchUp(1, FilterScene::Px(FilterScene::kOutside));
    ui.Frame();
    // Neither the move nor the release outside is passed on, so the button gets no exit, up or
    // click.
    EXPECT_EQ(ui.log, (Log{"inside:enter", "inside:down"}));
    ASSERT_NE(ui.module.FindPointerData(1), nullptr);  // the dropped release left the pointer as it was
    EXPECT_EQ(ui.module.FindPointerData(1)->PointerPress(), ui.inside);

    ui.log.clear();
    // With the filter off, the next tap reuses pointer 1. The module still has it over the inside
    // button, so the exit that was held back comes first in the log.
    CustomInputModule::Reciever().clear();
    ui.TapAt(FilterScene::kOutside, 1);
    EXPECT_EQ(ui.log, (Log{"inside:exit", "outside:enter", "outside:down", "outside:up", "outside:click1",
                           "outside:exit"}));
}

TEST(CustomInputModule, AnOpenDialogTakesPointersWhileTheFilterIsOn) {
    FilterScene ui;
    SceneObject& dialogs = ui.Box("dialogs", {0, 0}, {1080, 1920});
    // The box spans the screen. If it could be hit itself, the tap at kOutside would land on the
    // dialog layer instead of on the filtered button.
    dialogs.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui.Recorded("answer", {0, 500}, &dialogs);
    ui.module.SetDialogLayer(dialogs);
    // No part of the dialog carries this marker, so its button gets input because of the layer
    // alone.
    CustomInputModule::Reciever() = "target";
    ui.TapAt({0, 500});
    ui.TapAt(FilterScene::kOutside);
    EXPECT_EQ(ui.log, (Log{"answer:enter", "answer:down", "answer:up", "answer:click1", "answer:exit"}))
        << "the dialog's answer passes, what lies beside it stays filtered";
}

TEST(CustomInputModule, TapOnEmptySpacePassesTheFilter) {
    FilterScene ui;
    engine::Button& button = ui.inside->AddComponent<engine::Button>();
    // Done with the filter off, to give the button a selection that the second click can clear.
    ui.ClickAt(FilterScene::kInside);
    ASSERT_TRUE(button.IsSelected());

    CustomInputModule::Reciever() = "target";
    ui.ClickAt({0, 700});  // nothing there: processed, so the selection is cleared
    EXPECT_FALSE(button.IsSelected());
}

TEST(CustomInputModule, FocusedObjectNeedsItsOwnMarkerWhileFiltering) {
    FilterScene ui;
    // The button now has a marker of its own inside the panel marked "target". Focus looks at the
    // object's own marker: "target" gives no focus here, although it lets clicks on this button
    // through.
    ui.inside->AddComponent<InterfaceMarker>("button");
    ui.Platform().MoveMouse(FilterScene::Px(FilterScene::kInside));
    ui.Frame();
    EXPECT_EQ(ui.module.GetFocusedObject(), ui.inside);

    const struct {
        const char* reciever;
        bool focused;
    } cases[] = {{"", true}, {"button", true}, {"target", false}, {"other", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reciever);
        // No frame runs between the cases, so the receiver must be consulted when the focused
        // object is asked for, not when the pointer moves.
        CustomInputModule::Reciever() = c.reciever;
        EXPECT_EQ(ui.module.GetFocusedObject() != nullptr, c.focused);
    }
}

}  // namespace
}  // namespace hb
