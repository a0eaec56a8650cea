/*
 * Checks the text component from its settings through to the draw commands the headless renderer
 * receives. Most tests put a label on the canvas, set its text and options, run a frame and then
 * read the drawn strings, rectangles and colours. Layout sizes are in canvas units while drawn
 * rectangles are in window pixels, two units to a pixel, so expected values are converted between
 * them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DrawCommand.h"
#include "engine/core/TextAlign.h"
#include "engine/events/UiScene.h"
#include "engine/ui/Text.h"

namespace hb::engine {
namespace {

using uitest::UiScene;

// One drawn piece of text, holding its own copy of the string.
struct Drawn {
    std::string text;
    Rect rect;
    Color color;
};

// Keeps the order of the commands, which lets the tests address the pieces by index, and skips
// commands of other kinds.
std::vector<Drawn> DrawnTexts(const HeadlessRenderer& renderer) {
    std::vector<Drawn> out;
    for (const DrawCommand& command : renderer.LastFrame().commands) {
        if (command.kind == DrawCommand::Kind::Text) {
            out.push_back({std::string(renderer.TextOf(command)), command.rect, command.color});
        }
    }
    return out;
}

TEST(Text, RichRunsLayOutInLinesCentredVerticallyAndAligned) {
    // 400x200 units = 200x100 px at x 170..370, y 430..530; 40-unit text is 20 px high and
    // 10 px per character on the headless measurer. Two lines: 40 px, the first at y 460.
    const struct {
        TextAlign align;
        // The first line "abcd" is 40 px wide and the second "xyz" 30. Centred in 200 px they
        // start at 170 + 80 = 250 and 170 + 85 = 255; right-aligned they end at 370, so they start
        // at 330 and 340.
        float firstX;
        float secondX;
    } cases[] = {{TextAlign::Left, 170, 170}, {TextAlign::Center, 250, 255}, {TextAlign::Right, 330, 340}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << int(c.align));
        UiScene ui;
        SceneObject& label = ui.GetScene().CreateUiObject("label", &ui.canvas);
        label.Layout().SetSizeDelta({400, 200});
        Text& text = label.AddComponent<Text>();
        text.SetAlignment(c.align);
        text.SetRichText(true);
        text.SetText("ab<color=red>cd</color>\nxyz");
        ui.Frame();

        const std::vector<Drawn> drawn = DrawnTexts(ui.headless.renderer);
        // The colour tag splits the first line into two runs, so two lines give three pieces.
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].text, "ab");
        EXPECT_EQ(drawn[1].text, "cd");
        EXPECT_EQ(drawn[2].text, "xyz");
        EXPECT_NEAR(drawn[0].rect.x, c.firstX, 0.01f);
        // "cd" follows "ab" directly, two characters of 10 px further on.
        EXPECT_NEAR(drawn[1].rect.x, c.firstX + 20, 0.01f);
        EXPECT_NEAR(drawn[2].rect.x, c.secondX, 0.01f);
        // Window y grows downwards: the 40 px block leaves 60 of the 100 px free, 30 of them above
        // it, so it starts at 430 + 30.
        EXPECT_NEAR(drawn[0].rect.y, 460, 0.01f);
        EXPECT_NEAR(drawn[2].rect.y, 480, 0.01f);
        EXPECT_EQ(drawn[1].color, (Color{1, 0, 0, 1}));
        EXPECT_EQ(drawn[0].color, (Color{1, 1, 1, 1}));
    }
}

TEST(Text, PlainByDefaultShowsTagsAndColourChangesApply) {
    UiScene ui;
    SceneObject& label = ui.GetScene().CreateUiObject("label", &ui.canvas);
    label.Layout().SetSizeDelta({400, 100});
    Text& text = label.AddComponent<Text>();
    text.SetText("<b>x</b>");
    ui.Frame();
    EXPECT_TRUE(ui.headless.renderer.DrewText("<b>x</b>"));

    text.SetRichText(true);
    text.SetText("<size=50%>y</size>");
    // The tag sets only a size, so the run takes its colour from the component.
    text.SetColor({0, 0, 1, 1});
    ui.Frame();
    const std::vector<Drawn> drawn = DrawnTexts(ui.headless.renderer);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "y");
    EXPECT_EQ(drawn[0].color, (Color{0, 0, 1, 1}));
    EXPECT_NEAR(drawn[0].rect.height, 10, 0.01f);  // half of 40 units at 2 units per pixel
}

TEST(Text, BestFitPicksTheLargestSizeThatFitsWithoutBreakingWords) {
    // On the headless measurer a character is half the size wide. "Hello world" (11 characters)
    // fits 400x100 on one line up to 400 / 5.5 = 72.7; on two lines only up to 50 high.
    const struct {
        // At size 60 the text is 330 wide, so the second case stops at its maximum. In the 40x20
        // box even size 30 makes "Hello" 75 wide; the minimum is still used, and the text reports
        // that it does not fit.
        Vec2 box;
        float minSize, maxSize, want;
        bool fits;
    } cases[] = {
        {{400, 100}, 20, 100, 72.7f, true}, {{400, 100}, 20, 60, 60, true}, {{40, 20}, 30, 90, 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.box.x << "x" << c.box.y << " " << c.minSize << ".." << c.maxSize);
        UiScene ui;
        SceneObject& label = ui.GetScene().CreateUiObject("label", &ui.canvas);
        label.Layout().SetSizeDelta(c.box);
        Text& text = label.AddComponent<Text>();
        text.SetText("Hello world");
        text.SetBestFit(c.minSize, c.maxSize);
        ui.Frame();
        // The tolerance is a hundredth of the allowed range, for example 0.8 for sizes 20 to 100.
        EXPECT_NEAR(text.ShownFontSize(), c.want, (c.maxSize - c.minSize) / 100);
        // The drawn height in pixels, doubled into units, must agree with the size the component
        // reports.
        EXPECT_NEAR(DrawnTexts(ui.headless.renderer)[0].rect.height * 2, text.ShownFontSize(), 0.01f);
        EXPECT_EQ(text.Fits(), c.fits);
    }
}

TEST(Text, PreferredSizeIsTheUnbrokenWidthAndTheWrappedHeight) {
    UiScene ui;
    SceneObject& label = ui.GetScene().CreateUiObject("label", &ui.canvas);
    label.Layout().SetSizeDelta({100, 40});
    Text& text = label.AddComponent<Text>();
    text.SetText("one two three");
    // 13 characters of 20 units; wrapped at 100: "one", "two", "three", 40 units each.
    EXPECT_EQ(text.PreferredSize(), (Vec2{260, 120}));
    // Without wrapping the text stays on one line of 40 units. No frame runs in this test, so the
    // preferred size has to follow the new setting directly.
    text.SetOverflow(TextOverflow::Overflow);
    EXPECT_EQ(text.PreferredSize(), (Vec2{260, 40}));
}

}  // namespace
}  // namespace hb::engine
