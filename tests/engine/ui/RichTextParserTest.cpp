/*
 * Checks how marked-up text is cut into runs that each carry one colour, one size and a flag for
 * starting a new line. The table feeds inputs to Parse with white and size 40 as the base style
 * and compares the runs field by field. A second test covers the variant that leaves tags alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextRun.h"

namespace hb::engine {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreenHalf = Color::FromRgba(0x00FF0080);

struct Expected {
    std::string text;
    Color color;
    float size;
    bool newLine;
};

// Closing a tag returns to the style around it: in the nested row y is back at size 40 but still
// red. A percentage scales the base size, so 150% of 40 is 60. A blank line needs an empty run of
// its own to carry its line break, and a dropped closing tag does not split the text around it.
TEST(RichTextParser, SplitsIntoStyledRuns) {
    const struct {
        const char* input;
        std::vector<Expected> want;
    } cases[] = {
        {"plain", {{"plain", kWhite, 40, false}}},
        {"a<color=#FF0000>b</color>c",
         {{"a", kWhite, 40, false}, {"b", kRed, 40, false}, {"c", kWhite, 40, false}}},
        {"<color=\"#00FF0080\">x</color>", {{"x", kGreenHalf, 40, false}}},
        {"<color=red><size=20>x</size>y</color>", {{"x", kRed, 20, false}, {"y", kRed, 40, false}}},
        {"<size=150%>x</size>", {{"x", kWhite, 60, false}}},
        {"a\n\nb", {{"a", kWhite, 40, false}, {"", kWhite, 40, true}, {"b", kWhite, 40, true}}},
        {"a\n<color=red>b</color>", {{"a", kWhite, 40, false}, {"b", kRed, 40, true}}},
        // Unknown tags and bad values stay as text; a closing tag with nothing open is dropped.
        {"<b>x</b>", {{"<b>x</b>", kWhite, 40, false}}},
        {"<color=#12>x", {{"<color=#12>x", kWhite, 40, false}}},
        {"<size=-3>x", {{"<size=-3>x", kWhite, 40, false}}},
        {"x</color>y", {{"xy", kWhite, 40, false}}},
        {"1 < 2 <", {{"1 < 2 <", kWhite, 40, false}}},
        {"", {}},
    };
    std::vector<TextRun> runs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        RichTextParser::Parse(c.input, kWhite, 40, runs);
        // This must be an ASSERT, since the loop below indexes both lists by the length of one.
        ASSERT_EQ(runs.size(), c.want.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.want[i].text);
            EXPECT_EQ(runs[i].color, c.want[i].color);
            EXPECT_FLOAT_EQ(runs[i].fontSize, c.want[i].size);
            EXPECT_EQ(runs[i].newLine, c.want[i].newLine);
        }
    }
}

TEST(RichTextParser, PlainKeepsTagsAndSplitsLines) {
    std::vector<TextRun> runs;
    RichTextParser::ParsePlain("<color=red>a\nb", kWhite, 10, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "<color=red>a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].newLine);
}

}  // namespace
}  // namespace hb::engine
