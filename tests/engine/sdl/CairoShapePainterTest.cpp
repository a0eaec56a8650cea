/*
 * Checks the rasters of CairoShapePainter by sampling pixels. The first test paints simple shapes
 * through the Paint helper and looks at points whose colour follows from the geometry. The second
 * paints the SVG files of the art folder and scans whole rasters. Pixels are stored row by row, so
 * a point is read at y * width + x.
 */
#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/CairoShapePainter.h"
#include "platform/TextResources.h"

namespace hb::engine {
namespace {

struct Argb {
    // Alpha is in the top byte, then red, green and blue, with blue in the lowest.
    std::uint32_t pixel;
    int Alpha() const { return static_cast<int>(pixel >> 24); }
    int Red() const { return static_cast<int>((pixel >> 16) & 0xFF); }
    int Blue() const { return static_cast<int>(pixel & 0xFF); }
};

/// A 100x100 raster (98x98 shape inside a one-pixel padding) of `shape`.
std::vector<std::uint32_t> Paint(PixelShape shape, int padding = 1) {
    // Width and height include the padding on both sides: 1 gives 100, 20 gives 138. The shape is
    // a copy, so the caller's stays as it was.
    shape.width = 98 + 2 * padding;
    shape.height = 98 + 2 * padding;
    shape.padding = padding;
    std::vector<std::uint32_t> pixels;
    // A fatal ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(CairoShapePainter::Paint(shape, nullptr, pixels));
    return pixels;
}

TEST(CairoShapePainter, RingsArcsGradientsAndShadowsLandWhereTheyShould) {
    PixelShape ring;
    ring.kind = ShapeKind::Ellipse;
    ring.thickness = 20;
    ring.style.fill = {1, 0, 0, 1};
    std::vector<std::uint32_t> pixels = Paint(ring);
    EXPECT_EQ(Argb{pixels[50 * 100 + 50]}.Alpha(), 0);    // the hole
    EXPECT_EQ(Argb{pixels[50 * 100 + 10]}.Alpha(), 255);  // the band
    EXPECT_EQ(Argb{pixels[50 * 100 + 10]}.Red(), 255);

    PixelShape arc = ring;  // the top right quarter: from 0 degrees a quarter turn up (y down: -90)
    arc.startDeg = 0;
    arc.sweepDeg = -90;
    pixels = Paint(arc);
    // The three sampled points lie equally far from the centre, about 42 px, so only the sweep can
    // make them differ.
    EXPECT_EQ(Argb{pixels[20 * 100 + 80]}.Alpha(), 255);  // top right
    EXPECT_EQ(Argb{pixels[80 * 100 + 80]}.Alpha(), 0);    // bottom right
    EXPECT_EQ(Argb{pixels[20 * 100 + 20]}.Alpha(), 0);    // top left

    PixelShape sky;  // top down, red to blue
    sky.style.fill = {1, 0, 0, 1};
    sky.style.gradient = GradientKind::Linear;
    sky.style.gradientEnd = {0, 0, 1, 1};
    sky.style.gradientAngleDeg = 90;
    pixels = Paint(sky);
    // Row 5 is about 4 percent down the gradient, which leaves red near 244; the limit of 230
    // allows for that blend.
    EXPECT_GT(Argb{pixels[5 * 100 + 50]}.Red(), 230);
    EXPECT_GT(Argb{pixels[95 * 100 + 50]}.Blue(), 230);

    PixelShape card = PixelShape{};  // a small card with a shadow 10 px below
    card.style.shadowColor = {0, 0, 0, 1};
    card.style.shadowOffset = {0, 10};
    card.style.shadowBlur = 6;
    pixels = Paint(card, 20);
    const int width = 138;
    // The card ends at row 118 and its shadow, 10 px lower, at about 128. Row 124 is therefore
    // past the card but still in the shadow, whose blur softens the edge.
    EXPECT_GT(Argb{pixels[(138 - 14) * width + 69]}.Alpha(), 100);  // below the card: the shadow
    EXPECT_EQ(Argb{pixels[8 * width + 69]}.Alpha(), 0);             // above it: nothing
    EXPECT_EQ(Argb{pixels[69 * width + 69]}.Red(), 255);            // the card on top, white
}

TEST(CairoShapePainter, EveryShippedSvgArtDrawsInsideItsPadding) {
    const TextResources art(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / "art", ".svg");
    // With no names the loop below would check nothing and still pass.
    ASSERT_FALSE(art.Names().empty());
    for (const std::string& name : art.Names()) {
        SCOPED_TRACE(name);
        const std::string text = art.Load(name);
        PixelShape shape;
        shape.kind = ShapeKind::Svg;
        shape.width = 66;
        shape.height = 66;
        shape.padding = 1;
        std::vector<std::uint32_t> pixels;
        ASSERT_TRUE(CairoShapePainter::Paint(shape, &text, pixels));
        int opaque = 0;
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                const std::uint32_t alpha = pixels[static_cast<std::size_t>(y * shape.width + x)] >> 24;
                opaque += alpha == 255 ? 1 : 0;
                const bool edge = x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1;
                // Only the outermost ring of pixels is tested; it is the one-pixel padding and
                // must stay fully transparent.
                EXPECT_TRUE(!edge || alpha == 0) << x << "," << y;
            }
        }
        // At least an eighth of the 64x64 inside, more than 512 pixels, must be fully opaque, so
        // art that draws blank fails.
        EXPECT_GT(opaque, 64 * 64 / 8);
    }
}

}  // namespace
}  // namespace hb::engine
