/*
 * Checks text measuring, the choice between a face and its fallback, pixel size rounding, the
 * limit on open sizes and the error for a missing file. The tests use real fonts found through
 * FontLocator, so they compare measurements with each other instead of expecting fixed widths.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace hb::engine {
namespace {

TEST(SdlFont, MeasuresWithTheDrawnFont) {
    SdlFont font(FontLocator::Find(""));
    const SdlTextMeasurer measurer(font);
    const Vec2 short20 = measurer.Measure("Bloom", 20);
    const Vec2 long20 = measurer.Measure("Bloom Bloom", 20);
    const Vec2 short40 = measurer.Measure("Bloom", 40);
    EXPECT_GT(short20.x, 0);
    EXPECT_GT(long20.x, short20.x * 1.8f);
    // Widths do not scale exactly, as glyphs are fitted to whole pixels at each size, hence the 15
    // percent margin.
    EXPECT_NEAR(short40.x, short20.x * 2, short20.x * 0.15f);
    EXPECT_GT(short40.y, short20.y * 1.8f);
    EXPECT_EQ(measurer.Measure("", 20).x, 0);
    // Empty text has no width but keeps the line height.
    EXPECT_EQ(measurer.Measure("", 20).y, short20.y);
}

TEST(SdlFont, GlyphsTheFaceLacksComeFromTheFallback) {
    const FontFiles files = FontLocator::FindFaces("");
    ASSERT_NE(files.regular.find("Comfortaa"), std::string::npos) << files.regular;
    SdlFont face(files);
    SdlFont faceOnly(files.regular);
    SdlFont fallbackOnly(files.fallback);
    const char* heart = "\u2665";  // not in Comfortaa
    EXPECT_EQ(face.Measure(heart, 40).x, fallbackOnly.Measure(heart, 40).x);
    EXPECT_NE(face.Measure(heart, 40).x, faceOnly.Measure(heart, 40).x);
    // A mixed string is as wide as its runs measured apart, each with the font that draws it.
    EXPECT_EQ(face.Measure(std::string("ab") + heart, 40).x,
              faceOnly.Measure("ab", 40).x + fallbackOnly.Measure(heart, 40).x);
    EXPECT_GT(face.Measure("Bloom", 40, FontWeight::Bold).x, face.Measure("Bloom", 40).x);
}

TEST(SdlFont, PixelSizeIsWholeAndBounded) {
    const struct {
        // Sizes round to the nearest whole pixel, 20.4 to 20 and 20.6 to 21. Zero, negative and
        // NaN sizes become 1, and huge ones stop at the maximum.
        float fontSize;
        int want;
    } cases[] = {{20.4f, 20}, {20.6f, 21}, {0, 1}, {-5, 1}, {1e9f, SdlFont::kMaxPixelSize}, {NAN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontSize);
        EXPECT_EQ(SdlFont::PixelSize(c.fontSize), c.want);
    }
}

TEST(SdlFont, KeepsABoundedNumberOfSizesOpen) {
    SdlFont font(FontLocator::Find(""));
    // Opens three times as many sizes as may stay open, so size 10 has been evicted by the end.
    for (int size = 10; size < 10 + 3 * static_cast<int>(SdlFont::kMaxOpenSizes); ++size) {
        ASSERT_NE(font.AtSize(size), nullptr);
    }
    EXPECT_GT(font.Measure("again", 10).x, 0);  // an evicted size opens again
}

TEST(SdlFont, MissingFileNamesThePath) {
    try {
        SdlFont font("/nonexistent/font.ttf");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/font.ttf"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace hb::engine
