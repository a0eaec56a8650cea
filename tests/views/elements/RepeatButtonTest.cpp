/*
 * Holds a touch or a mouse over a button that carries a RepeatButton and checks when clicks
 * arrive. The fixture stamps clicks with the engine time and logs the start and end of a repeat,
 * so the pace is read from the gaps between clicks. Clicks from repeating and from the release go
 * into the same list, which is why the tests count them before and after the touch goes up.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Button.h"
#include "views/elements/RepeatButton.h"

namespace hb {
namespace {

using Scene = engine::uitest::InputScene<engine::PointerInputModule>;

// A button with a repeat button on it that counts its clicks, at the canvas centre.
struct HeldButton : Scene {
    HeldButton() {
        engine::SceneObject& object = Box("Button", {0, 0});
        button = &object.AddComponent<engine::Button>();
        repeat = &object.AddComponent<RepeatButton>();
        // The delay is longer than the first hold of 0.25 s, so that hold has to end without a
        // click.
        repeat->SetDelay(0.3f);
        button->OnClick().Add([this] { clicks.push_back(headless.engine.Time().time); });
        repeat->RepeatStart.Add([this] { log.push_back("start"); });
        repeat->RepeatEnd.Add([this] { log.push_back("end"); });
    }
    void Hold(double seconds) {
        // Runs whole frames until the time is used up and leaves the touch down, so two calls in a
        // row make one longer hold.
        for (double held = 0; held < seconds; held += 1.0 / 60) {
            Frame(1.0 / 60);
        }
    }

    engine::Button* button = nullptr;
    RepeatButton* repeat = nullptr;
    std::vector<double> clicks;  // engine time of each
};

TEST(RepeatButton, AHoldRepeatsFasterAndFasterAndTheReleaseClicksOnceMore) {
    HeldButton ui;
    ui.Platform().TouchDown(0, Scene::Px({0, 0}));
    ui.Hold(0.25);
    EXPECT_TRUE(ui.clicks.empty()) << "nothing before the hold delay";
    ui.Hold(2);
    // Asserted because the gaps below index the list from both ends; with fewer than two clicks
    // they would read outside it.
    ASSERT_GE(ui.clicks.size(), 6u);
    EXPECT_EQ(ui.log, std::vector<std::string>{"start"});
    const double firstGap = ui.clicks[1] - ui.clicks[0];
    const double lastGap = ui.clicks[ui.clicks.size() - 1] - ui.clicks[ui.clicks.size() - 2];
    EXPECT_LT(lastGap, firstGap);
    // Taken before the release, so the one extra click can be told from the repeats.
    const std::size_t repeats = ui.clicks.size();
    ui.Platform().TouchUp(0, Scene::Px({0, 0}));
    ui.Frame();
    EXPECT_EQ(ui.clicks.size(), repeats + 1) << "the button's own click";
    EXPECT_EQ(ui.log, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(ui.repeat->Repeating());
}

TEST(RepeatButton, StoppedOrSwitchedOffWhileHeldTheButtonKeepsItsClick) {
    const struct {
        const char* what;
        std::function<void(RepeatButton&)> halt;
    } cases[] = {
        {"stopped", [](RepeatButton& repeat) { repeat.Stop(); }},
        {"switched off", [](RepeatButton& repeat) { repeat.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldButton ui;
        int halts = 0;
        ui.button->OnClick().Add([&] {
            // Halts from inside the second click, while the repeat is still running. Testing for
            // equality lets the later clicks, from the release and the tap, pass without another
            // halt.
            if (++halts == 2) {
                c.halt(*ui.repeat);  // as a click handler that finds nothing more to buy
            }
        });
        ui.Platform().TouchDown(0, Scene::Px({0, 0}));
        ui.Hold(1.5);
        EXPECT_EQ(ui.clicks.size(), 2u) << "no repeat after the halt";
        EXPECT_FALSE(ui.repeat->Repeating());
        EXPECT_EQ(ui.log, (std::vector<std::string>{"start", "end"})) << "a started repeat always ends";
        ui.Platform().TouchUp(0, Scene::Px({0, 0}));
        ui.Frame();
        EXPECT_EQ(ui.clicks.size(), 3u) << "the release still clicks";
        ui.TapAt({0, 0});
        EXPECT_EQ(ui.clicks.size(), 4u) << "and so does the next tap";
    }
}

TEST(RepeatButton, AMousePassingOverNeverRepeats) {
    HeldButton ui;
    ui.Platform().MoveMouse(Scene::Px({0, 0}));
    ui.Hold(1);
    // The pointer has rested on the button for a second, well past the delay, but without a press.
    EXPECT_TRUE(ui.clicks.empty());
    EXPECT_FALSE(ui.repeat->Repeating());
    ui.ClickAt({0, 0});
    EXPECT_EQ(ui.clicks.size(), 1u);
}

}  // namespace
}  // namespace hb
