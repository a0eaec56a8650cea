/*
 * Checks how raw mouse, touch and axis input turns into events on scene objects. A test places
 * boxes whose recorders append lines such as "A:down" to a shared log, changes the simulated
 * platform, runs a frame and compares the log, so the order of events matters as much as their
 * presence. Input set on the platform has no effect until a frame runs. Positions given to Px are
 * canvas units from the centre, two to a window pixel.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Button.h"

namespace hb::engine {
namespace {

using uitest::Recorder;
using uitest::UiScene;
using Log = std::vector<std::string>;

using ModuleScene = uitest::InputScene<PointerInputModule>;

class ThrowOnDown : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST(PointerInputModule, PressClickAndScrollBubbleToTheNearestHandler) {
    ModuleScene ui;
    SceneObject& parent = ui.Recorded("parent", {0, 0});
    // This box lies over the parent but has no recorder, so each event lands on it first and has
    // to climb to the parent.
    ui.Box("child", {0, 0}, {100, 100}, &parent);
    ui.Recorded("other", {400, 0});
    ui.Platform().MoveMouse(UiScene::Px({0, 0}));
    ui.Frame();
    ui.ClickAt({0, 0});

    ui.Platform().Scroll({0, -3});
    ui.Frame();
    EXPECT_EQ(ui.log, (Log{"parent:enter", "parent:down", "parent:up", "parent:click1", "parent:scroll"}));
}

TEST(PointerInputModule, ClicksMapThroughTheLetterboxedCanvas) {
    ModuleScene ui;
    ui.headless.renderer.SetWindowSize({960, 540});  // landscape: the canvas sits between bars
    ui.Recorded("middle", {0, 0});
    ui.Recorded("right", {400, 0});
    ui.Frame();
    const SpaceConverter spaces = ui.headless.engine.Spaces();
    const struct {
        Vec2 windowPx;
        const char* hit;
    } cases[] = {{spaces.CanvasToWindow({540, 960}), "middle"},
                 {spaces.CanvasToWindow({940, 960}), "right"},
                 {{100, 270}, nullptr},  // the bar left of the canvas
                 {{480, 270}, "middle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowPx.x << "," << c.windowPx.y);
        ui.log.clear();
        ui.Platform().ClickMouse(c.windowPx);
        ui.Frame();
        const std::string click = c.hit ? std::string(c.hit) + ":click1" : "";
        EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), click), c.hit ? 1 : 0);
        // Counts clicks on any object, so that a click reaching a second box or coming from the
        // bar fails the case. With no expected hit, the empty string above matches no log line.
        EXPECT_EQ(std::count_if(ui.log.begin(), ui.log.end(),
                                [](const std::string& line) { return line.ends_with("click1"); }),
                  c.hit ? 1 : 0);
        ui.Platform().MoveMouse({0, 0});
        ui.Frame();
    }
}

TEST(PointerInputModule, EnterAndExitStopAtTheCommonParent) {
    ModuleScene ui;
    SceneObject& parent = ui.Recorded("P", {0, 0});
    parent.Layout().SetSizeDelta({600, 200});
    ui.Recorded("A", {-150, 0}, &parent);
    ui.Recorded("B", {150, 0}, &parent);
    const struct {
        Vec2 at;
        Log want;
    } steps[] = {
        {{-150, 0}, {"A:enter", "P:enter"}},
        {{150, 0}, {"A:exit", "B:enter"}},
        {{0, 600}, {"P:exit", "B:exit"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "x=" << step.at.x << " y=" << step.at.y);
        ui.log.clear();
        ui.Platform().MoveMouse(UiScene::Px(step.at));
        ui.Frame();
        EXPECT_EQ(ui.log, step.want);
    }
}

TEST(PointerInputModule, TouchDragBeyondThresholdDropsInsteadOfClicking) {
    ModuleScene ui;
    ui.Recorded("A", {-200, 0});
    ui.Recorded("B", {200, 0});
    ui.Platform().TouchDown(3, UiScene::Px({-200, 0}));
    ui.Frame();
    ui.Platform().TouchMove(3, UiScene::Px({-190, 0}));  // 5 px: under the drag threshold
    ui.Frame();
    EXPECT_EQ(ui.log, (Log{"A:enter", "A:down"}));

    // Now the drag starts, on the pressed object A, while hovering follows the finger to B. On
    // release A gets the up and the end of the drag, B gets the drop, and there is no click. B's
    // exit comes last because a lifted finger no longer points at anything.
    ui.Platform().TouchMove(3, UiScene::Px({200, 0}));
    ui.Frame();
    ui.Platform().TouchUp(3, UiScene::Px({200, 0}));
    ui.Frame();
    EXPECT_EQ(ui.log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:begin-drag", "A:drag", "A:up",
                           "B:drop", "A:end-drag", "B:exit"}));
    EXPECT_EQ(ui.module.FindPointerData(3), nullptr);
}

TEST(PointerInputModule, EachFingerKeepsItsOwnPress) {
    ModuleScene ui;
    ui.Recorded("A", {-200, 0});
    ui.Recorded("B", {200, 0});
    ui.Platform().TouchDown(1, UiScene::Px({-200, 0}));
    ui.Platform().TouchDown(2, UiScene::Px({200, 0}));
    ui.Frame();
    // The fingers lift in the opposite order to their landing, so a press stored once for all
    // pointers would send the up and click to the wrong box.
    ui.Platform().TouchUp(2, UiScene::Px({200, 0}));
    ui.Frame();
    ui.Platform().TouchUp(1, UiScene::Px({-200, 0}));
    ui.Frame();
    EXPECT_EQ(ui.log, (Log{"A:enter", "A:down", "B:enter", "B:down", "B:up", "B:click1", "B:exit", "A:up",
                           "A:click1", "A:exit"}));
}

TEST(PointerInputModule, ClickCountGrowsOnlyWithinDoubleClickTimeOnTheSameObject) {
    const struct {
        double gapSec;
        bool sameObject;
        const char* secondClick;
    } cases[] = {
        {0.1, true, "A:click2"}, {0.26, true, "A:click2"}, {0.3, true, "A:click1"}, {0.1, false, "B:click1"}};
    for (const bool touch : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (touch ? "tap" : "click") << " gap " << c.gapSec
                                            << (c.sameObject ? " same" : " other"));
            ModuleScene ui;
            ui.Recorded("A", {-200, 0});
            ui.Recorded("B", {200, 0});
            // A click takes one frame of 0.02 s; a tap takes two, down then up.
            const auto press = [&ui, touch](Vec2 at) { touch ? ui.TapAt(at) : ui.ClickAt(at); };
            press({-200, 0});
            // Takes off the frames that the second press itself runs, so that click to click is
            // exactly the gap: for a tap of 0.1 s, 0.06 + 2 * 0.02.
            ui.Platform().AdvanceTime(c.gapSec - (touch ? 0.04 : 0.02));
            press({c.sameObject ? -200.f : 200.f, 0});
            // Searched from the end, since a tap logs an exit after its click.
            auto last = std::find_if(ui.log.rbegin(), ui.log.rend(), [](const std::string& entry) {
                return entry.find(":click") != std::string::npos;
            });
            ASSERT_NE(last, ui.log.rend());
            EXPECT_EQ(*last, c.secondClick);
        }
    }
}

TEST(PointerInputModule, APhoneWithoutMouseTakesATapWhoseDownAndUpShareAFrame) {
    UiScene ui;
    ui.Platform().SetMousePresent(false);
    ui.Platform().SetTouchSupported(true);
    // Made by hand here, after the platform has been told that it has touch and no mouse.
    PointerInputModule module(ui.events);
    Log log;
    ui.Box("A", {0, 0}).AddComponent<Recorder>(log);
    ui.Frame();
    ui.Frame();
    ui.Platform().TouchDown(0, UiScene::Px({0, 0}));
    ui.Platform().TouchUp(0, UiScene::Px({0, 0}));
    // Both changes reach the module in this one frame, which has to deliver the whole press rather
    // than lose it because the finger is already up.
    ui.Frame();
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click1", "A:exit"}));
}

TEST(PointerInputModule, HeldDirectionMovesThenRepeatsAfterDelayThenAtRate) {
    ModuleScene ui;
    SceneObject& selected = ui.Recorded("S", {0, 0});
    // Moves go to the selected object, wherever the pointer is.
    ui.events.SetSelected(&selected);
    std::vector<int> moveFrames;
    ui.Platform().SetAxes(1, 0);
    for (int frame = 0; frame <= 30; ++frame) {
        if (frame == 14) {
            ui.Platform().SetAxes(-1, 0);  // reversed 0.1 s after the last move: moves at once
        }
        ui.log.clear();
        ui.Frame(0.05);
        if (!ui.log.empty() && ui.log.back() == "S:move") {
            moveFrames.push_back(frame);
        }
    }
    // With frames of 0.05 s the first repeat comes after ten frames, 0.5 s, and later ones every
    // two, 0.1 s. The reversal in frame 14 starts the long delay again, so the next move is in
    // frame 24 and not 16.
    EXPECT_EQ(moveFrames, (std::vector<int>{0, 10, 12, 14, 24, 26, 28, 30}));

    ui.Platform().SetAxes(0, 0, false);
    ui.Frame(0.05);
    ui.Platform().SetAxes(-1, 0);  // released and pressed again: 0.1 s since the last move
    ui.log.clear();
    ui.Frame(0.05);
    EXPECT_EQ(ui.log, (Log{"S:move"}));
}

TEST(PointerInputModule, FailingHandlerIsLoggedAndOthersStillRun) {
    ModuleScene ui;
    SceneObject& target = ui.Recorded("T", {0, 0});
    target.AddComponent<ThrowOnDown>();
    LogCapture capture;
    ui.ClickAt({0, 0});
    EXPECT_TRUE(capture.Contains("boom"));
    // The recorder on the same object still gets its down, and the up and click follow the
    // exception. Enter is last because a mouse press is handled before hovering within a frame,
    // and the pointer had not been over T earlier.
    EXPECT_EQ(ui.log, (Log{"T:down", "T:up", "T:click1", "T:enter"}));
}

TEST(PointerInputModule, DestroyedInsideClickGetsNothingMore) {
    ModuleScene ui;
    SceneObject& doomed = ui.Recorded("D", {0, 0});
    doomed.AddComponent<Button>().OnClick().Add([&doomed] { doomed.Destroy(); });
    ui.Platform().MoveMouse(UiScene::Px({0, 0}));
    ui.Frame();
    ui.ClickAt({0, 0});
    // The object is freed once the click's frame ends, so from here on only the log may be looked
    // at. Moving off it and clicking its old place would log an exit or a click if the module
    // still held on to it.
    ui.Platform().MoveMouse(UiScene::Px({400, 0}));
    ui.Frame();
    ui.ClickAt({0, 0});
    EXPECT_EQ(ui.log, (Log{"D:enter", "D:down", "D:up", "D:click1"}));
}

TEST(PointerInputModule, LosingFocusEndsAMouseDrag) {
    ModuleScene ui;
    ui.Recorded("A", {-200, 0});
    ui.Recorded("B", {200, 0});
    ui.Platform().PressMouse(UiScene::Px({-200, 0}));
    ui.Frame();
    ui.Platform().MoveMouse(UiScene::Px({200, 0}));
    ui.Frame();
    ui.log.clear();
    // The button is still held, so the module has to end the press itself. A gets no click, as the
    // press had become a drag.
    ui.Platform().SetFocus(false);
    ui.Frame();
    EXPECT_EQ(ui.log, (Log{"A:up", "B:drop", "A:end-drag"}));
    EXPECT_EQ(ui.module.InputPointerEvent(), nullptr);
}

TEST(PointerInputModule, WithoutFocusOnlyPhonesDeliver) {
    const struct {
        TargetPlatform platform;
        bool delivers;
    } cases[] = {
        {TargetPlatform::Desktop, false}, {TargetPlatform::Android, true}, {TargetPlatform::Ios, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "platform " << int(c.platform));
        ModuleScene ui;
        ui.module.SetTargetPlatform(c.platform);
        ui.Recorded("A", {0, 0});
        ui.Platform().SetFocus(false);
        ui.Frame();
        ui.ClickAt({0, 0});
        // On the desktop the whole click without focus is dropped; on the phone platforms it goes
        // through.
        EXPECT_EQ(!ui.log.empty(), c.delivers);
        ui.Platform().SetFocus(true);
        ui.Platform().AdvanceTime(1);  // no double click
        // Lets a desktop pointer enter A before the click; in the same frame the enter would be
        // logged after it and be the last line.
        ui.Frame();
        ui.ClickAt({0, 0});
        EXPECT_EQ(ui.log.back(), "A:click1");
    }
}

}  // namespace
}  // namespace hb::engine
