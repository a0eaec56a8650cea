/*
 * Builds text layouts on a fixed-width headless measurer and checks line breaks, alignment,
 * ellipsis and line heights with exact numbers. Each test passes a string and its settings through
 * one helper, which parses the string into runs and builds the layout from them. The checks then
 * read the laid-out pieces, either joined back into lines or directly as rectangles. The runs live
 * beside the layout in the fixture because turning a piece back into text needs both. Heights grow
 * upwards here, so the top line has the largest y.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessTextMeasurer.h"
#include "engine/ui/TextLayout.h"

namespace hb::engine {
namespace {

/// Lays `text` out at size 20: on the headless measurer every character is 10 units wide and
/// a line 20 high.
class TextLayoutTest : public testing::Test {
protected:
    // With `rich` set, tags are parsed into runs of their own style; otherwise the string goes
    // through the plain parser. Both start from size 20, so the expected widths follow from the
    // character count.
    void Lay(std::string_view text, TextLayoutSettings settings, bool rich = false) {
        if (rich) {
            RichTextParser::Parse(text, {}, 20, runs);
        } else {
            RichTextParser::ParsePlain(text, {}, 20, runs);
        }
        layout.Build(runs, 1, settings, measurer);
    }
    /// The text of every line, top down.
    std::vector<std::string> LineTexts() const {
        // Pieces whose y is exactly equal are joined into one line in piece order, and the
        // descending key order puts the highest line first.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const TextLayout::Piece& piece : layout.Pieces()) {
            byHeight[piece.rect.y] += layout.TextOf(piece, runs);
        }
        std::vector<std::string> lines;
        for (const auto& [y, line] : byHeight) {
            lines.push_back(line);
        }
        return lines;
    }

    HeadlessTextMeasurer measurer;
    std::vector<TextRun> runs;
    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksLinesAtSpacesThenInsideWordsTooWide) {
    using Lines = std::vector<std::string>;
    // At width 80 "one two" takes 70 and stays whole, while adding " three" would need 130. At 69
    // the same 70 no longer fits, so each word gets its own line. Breaking inside a word reports
    // `fits` as false even though every resulting line is within the width: "abcdefghij" at 40
    // gives 4, 4 and 2 characters.
    const struct {
        const char* text;
        float width;
        TextOverflow overflow;
        Lines want;
        bool fits;
    } cases[] = {
        {"one two three", 80, TextOverflow::Wrap, {"one two", "three"}, true},
        {"one two three", 130, TextOverflow::Wrap, {"one two three"}, true},
        {"one two three", 69, TextOverflow::Wrap, {"one", "two", "three"}, true},
        {"abcdefghij", 40, TextOverflow::Wrap, {"abcd", "efgh", "ij"}, false},
        {"a\nb c", 200, TextOverflow::Wrap, {"a", "b c"}, true},
        {"one two three", 80, TextOverflow::Overflow, {"one two three"}, false},
        {"h\xC3\xA9llo", 30, TextOverflow::Wrap, {"h\xC3\xA9l", "lo"}, false},  // whole characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.width);
        Lay(c.text, {{c.width, 100}, TextAlign::Left, VerticalAlign::Top, c.overflow});
        EXPECT_EQ(LineTexts(), c.want);
        EXPECT_EQ(layout.Fits(), c.fits);
    }
}

TEST_F(TextLayoutTest, NineAlignmentsPlaceTheBlockInTheBox) {
    // "ab" is 20x20 in a 200x100 box.
    const struct {
        TextAlign horizontal;
        VerticalAlign vertical;
        Vec2 bottomLeft;
    } cases[] = {
        {TextAlign::Left, VerticalAlign::Top, {0, 80}},
        {TextAlign::Center, VerticalAlign::Top, {90, 80}},
        {TextAlign::Right, VerticalAlign::Top, {180, 80}},
        {TextAlign::Left, VerticalAlign::Middle, {0, 40}},
        {TextAlign::Center, VerticalAlign::Middle, {90, 40}},
        {TextAlign::Right, VerticalAlign::Middle, {180, 40}},
        {TextAlign::Left, VerticalAlign::Bottom, {0, 0}},
        {TextAlign::Center, VerticalAlign::Bottom, {90, 0}},
        {TextAlign::Right, VerticalAlign::Bottom, {180, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.horizontal) << "," << int(c.vertical));
        Lay("ab", {{200, 100}, c.horizontal, c.vertical});
        // Stops the case here if there is no piece, since the next line indexes the first one.
        ASSERT_EQ(layout.Pieces().size(), 1u);
        EXPECT_EQ(layout.Pieces()[0].rect, (Rect{c.bottomLeft.x, c.bottomLeft.y, 20, 20}));
    }
}

TEST_F(TextLayoutTest, EllipsisEndsTheLastLineThatFits) {
    using Lines = std::vector<std::string>;
    // A box 70 wide holds seven characters, so six of the text and the ellipsis remain: "one tw"
    // plus one. In the 80x40 box two lines fit, and "three" with its ellipsis is only 60 wide, so
    // nothing more is cut.
    const struct {
        const char* text;
        Vec2 box;
        Lines want;
    } cases[] = {
        {"one two three four", {80, 40}, {"one two", "three\u2026"}},
        {"one two three", {70, 20}, {"one tw\u2026"}},  // the line shortens to make room
        {"one two", {70, 20}, {"one two"}},             // fits: nothing cut
        {"one two three", {70, 5}, {"one tw\u2026"}},   // one line even when none fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Lay(c.text, {c.box, TextAlign::Left, VerticalAlign::Top, TextOverflow::Ellipsis});
        EXPECT_EQ(LineTexts(), c.want);
    }
}

TEST_F(TextLayoutTest, LineSpacingAndMixedSizesSetTheLineHeights) {
    // A 40-unit run makes its line 40 high; spacing 1.5 puts baselines 1.5 sizes apart.
    Lay("<size=40>A</size>\nb", {{200, 200}, TextAlign::Left, VerticalAlign::Top, TextOverflow::Wrap, 1.5f},
        true);
    ASSERT_EQ(layout.Pieces().size(), 2u);
    // The line fills 140 to 200. The 40-high piece sits in its middle with 10 spare on each side,
    // hence y 150.
    EXPECT_EQ(layout.Pieces()[0].rect, (Rect{0, 150, 20, 40}));  // a 60-high line from 200 down
    // This line fills 110 to 140, and its 20-high piece is centred with 5 to spare, hence 115.
    EXPECT_EQ(layout.Pieces()[1].rect, (Rect{0, 115, 10, 20}));  // then a 30-high one
    // The extent is the widest line by the sum of the line heights: 60 + 30 = 90.
    EXPECT_EQ(layout.Extent(), (Vec2{20, 90}));
}

}  // namespace
}  // namespace hb::engine
