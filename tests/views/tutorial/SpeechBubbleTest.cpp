/*
 * Checks where a speech bubble goes on the canvas, which way its tail hangs and how it appears and
 * hides. Say sets the message and starts the pop, while PlaceBeside puts the bubble next to a
 * rectangle it must not cover. After a frame the tests compare canvas rectangles, with y up and
 * the canvas 1080 wide and 1920 high.
 */
#include <gtest/gtest.h>

#include "engine/events/UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "views/tutorial/SpeechBubble.h"

namespace hb {
namespace {

// The comparisons are strict, so rectangles that just touch do not overlap: one ending at x 10 and
// one starting there are apart.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct BubbleScene : engine::uitest::UiScene {
    BubbleScene() {
        // Anchored to the canvas's bottom left corner, so the bubble's position counts from there.
        bubble.Layout().SetAnchors({0, 0}, {0, 0});
        bubble.Layout().SetSizeDelta({720, 176});
        tail.Layout().SetPivot({0.5f, 0.9f});
        tail.Layout().SetSizeDelta({72, 46});
        speech.SetParts(label, tail);
    }

    // Built in this order before the constructor runs: the label and the tail need the bubble as
    // their parent, and SetParts needs them both.
    engine::SceneObject& bubble = GetScene().CreateUiObject("Bubble", &canvas);
    engine::Text& label = GetScene().CreateUiObject("Message", &bubble).AddComponent<engine::Text>();
    engine::SceneObject& tail = GetScene().CreateUiObject("Tail", &bubble);
    engine::CanvasGroup& group = bubble.AddComponent<engine::CanvasGroup>();
    SpeechBubble& speech = bubble.AddComponent<SpeechBubble>();
};

TEST(SpeechBubble, SitsBesideWhatItMustNotCoverOnTheCanvasWithItsTailTowardsIt) {
    // The balance ends at 1860 and leaves 60 units above it, too few for a bubble 176 high, so the
    // bubble goes below. The tall card leaves 220, which is not enough either with the room kept
    // around the bubble. The other rows have space above.
    const struct {
        const char* where;
        Rect avoid;
        bool above;
    } cases[] = {
        {"a plot low down", {100, 500, 400, 300}, true},
        {"a button in the bottom corner", {800, 60, 200, 300}, true},
        {"a balance at the top", {300, 1700, 480, 160}, false},
        {"a tall card on the right", {700, 400, 360, 1300}, false},
        {"a plot in the middle", {300, 800, 480, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        BubbleScene ui;
        ui.speech.Say("Tap the place to build it.");
        ui.speech.PlaceBeside(c.avoid);
        ui.Frame();
        const Rect placed = ui.speech.CanvasRect();
        EXPECT_FALSE(Overlap(placed, c.avoid));
        // The hundredth allows for float rounding when the bubble is pushed right up to the
        // margin.
        EXPECT_GE(placed.x, SpeechBubble::kMargin - 0.01f);
        EXPECT_GE(placed.y, SpeechBubble::kMargin - 0.01f);
        EXPECT_LE(placed.x + placed.width, 1080 - SpeechBubble::kMargin + 0.01f);
        EXPECT_LE(placed.y + placed.height, 1920 - SpeechBubble::kMargin + 0.01f);
        EXPECT_EQ(placed.y > c.avoid.y, c.above);
        ASSERT_TRUE(ui.tail.ActiveSelf());
        const Rect tail = ui.tail.Layout().CanvasRect();
        // A bubble above the rectangle has its tail below its own centre, and the other way round.
        EXPECT_EQ(tail.Center().y < placed.Center().y, c.above) << "the tail hangs towards it";
        EXPECT_GE(tail.x, placed.x);
        EXPECT_LE(tail.x + tail.width, placed.x + placed.width);
    }
}

TEST(SpeechBubble, WithNothingToAvoidItSitsHighInTheMiddleWithoutATail) {
    BubbleScene ui;
    ui.speech.Say("Collect hearts for the next place.");
    // An empty rectangle stands for nothing to avoid.
    ui.speech.PlaceBeside({});
    ui.Frame();
    EXPECT_NEAR(ui.speech.CanvasRect().Center().x, 540, 0.01);
    EXPECT_GT(ui.speech.CanvasRect().Center().y, 960);
    EXPECT_FALSE(ui.tail.ActiveSelf());
}

TEST(SpeechBubble, PopsUpWithEveryMessageAndHidesWithoutOne) {
    BubbleScene ui;
    const engine::CanvasGroup& group = ui.group;
    ui.speech.Say("Tap the place to build it.");
    EXPECT_EQ(ui.label.GetText(), "Tap the place to build it.");
    // The message is set at once but the group starts out clear; the 20 steps, 0.4 s in all, are
    // enough for the pop to finish at full alpha and size.
    EXPECT_EQ(group.Alpha(), 0);
    ui.headless.Run(20, 0.02);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_FLOAT_EQ(ui.bubble.LocalScale().x, 1);

    // An empty message switches the whole object off, not just its text.
    ui.speech.Say("");
    EXPECT_FALSE(ui.bubble.ActiveSelf());
}

}  // namespace
}  // namespace hb
