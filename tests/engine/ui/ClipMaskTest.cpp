#include <string>

#include <gtest/gtest.h>

#include "engine/events/PointerInputModule.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Text.h"

namespace hb::engine {
namespace {

using Scene = uitest::InputScene<PointerInputModule>;

/// A 400x400 mask at the centre with three 200x200 cards: one inside, one across its top edge
/// and one below it. Each card is a button with a label naming it.
struct MaskScene : Scene {
    MaskScene() : mask(Box("mask", {0, 0}, {400, 400})) {
        mask.AddComponent<ClipMask>();
        for (const auto& [name, y] : {std::pair{"inside", 0.f}, {"across", 200.f}, {"below", -400.f}}) {
            SceneObject& card = Box(name, {0, y}, {200, 200}, &mask);
            card.AddComponent<Button>().OnClick().Add(
                [this, name = std::string(name)] { clicked += name + " "; });
            card.AddComponent<Text>().SetText(name);
        }
        Frame();
    }

    SceneObject& mask;
    std::string clicked;
};

TEST(ClipMask, OnlyTheVisiblePartOfACardTakesATap) {
    const struct {
        Vec2 at;
        const char* want;
    } taps[] = {
        {{0, 0}, "inside "},
        {{0, 150}, "across "},  // inside the mask
        {{0, 250}, ""},         // on the card, outside the mask
        {{0, -400}, ""},        // a card wholly clipped away
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(testing::Message() << "y=" << tap.at.y);
        MaskScene ui;
        ui.TapAt(tap.at);
        EXPECT_EQ(ui.clicked, tap.want);
    }
}

TEST(ClipMask, DrawingBelowItIsClippedToItsWindowBounds) {
    MaskScene ui;
    const HeadlessRenderer& renderer = ui.headless.renderer;
    EXPECT_TRUE(renderer.ShowsText("inside"));
    EXPECT_TRUE(renderer.ShowsText("across"));
    EXPECT_TRUE(renderer.DrewText("below"));
    EXPECT_FALSE(renderer.ShowsText("below"));
    const Rect maskPx = ui.mask.Layout().WindowRect();
    for (const DrawCommand& command : renderer.LastFrame().commands) {
        EXPECT_TRUE(command.hasClip);
        EXPECT_EQ(command.clip, maskPx);
    }
}

TEST(ClipMask, NestedMasksClipToWhatTheyShareAndOnlyTheirSubtree) {
    MaskScene ui;
    SceneObject& inner = ui.Box("inner", {200, 0}, {200, 200}, &ui.mask);  // its right half sticks out
    inner.AddComponent<ClipMask>();
    ui.Box("sibling", {0, 600}, {100, 100}).AddComponent<Text>().SetText("free");
    ui.Box("in inner", {0, 0}, {400, 400}, &inner).AddComponent<Text>().SetText("deep");
    ui.Frame();
    ASSERT_TRUE(ui.headless.renderer.DrewText("free") && ui.headless.renderer.DrewText("deep"));
    for (const DrawCommand& command : ui.headless.renderer.LastFrame().commands) {
        const std::string_view text =
            command.kind == DrawCommand::Kind::Text ? ui.headless.renderer.TextOf(command) : "";
        if (text == "free") {
            EXPECT_FALSE(command.hasClip);
        } else if (text == "deep") {
            EXPECT_EQ(command.clip, (Rect{320, 430, 50, 100}));  // the inner mask's left half
        }
    }
}

}  // namespace
}  // namespace hb::engine
