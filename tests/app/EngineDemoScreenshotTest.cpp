#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/PngImage.h"
#include "support/TempDir.h"

namespace {

using hb::testing::FromRgba;
using hb::testing::Rgb;

/// Runs the demo for 30 frames (0.5 s) on SDL's software renderer and loads its last frame.
class Screenshot : public hb::testing::PngImage {
public:
    explicit Screenshot(const std::string& flags) {
        const std::filesystem::path png = directory_.Path() / "demo.png";
        const std::string command =
            std::string("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '") +
            HEARTBLOOM_BINARY + "' --engine-demo --frames 30 " + flags + " --screenshot '" + png.string() +
            "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Load(png);
    }

private:
    const hb::testing::TempDir directory_;
};

TEST(EngineDemo, ScreenshotShowsTheFirstPageWithASmoothRadialFill) {
    const Screenshot shot("");
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    // Half a pixel per canvas unit, canvas y up. At 0.5 s the radial fill has swept past its first
    // quarter but not the last.
    const Rgb fill = FromRgba(0xE84A6FFF);
    shot.ExpectNear("background, cream at the top", 5, 5, FromRgba(0xFFF6EEFF));
    shot.ExpectNear("burst button", 75, 795, fill);
    shot.ExpectNear("fill, first quarter", 320, 325, fill);
    shot.ExpectNear("ring, last quarter", 220, 425, FromRgba(0xF6D5DEFF));

    // Along the fill's rim (radius 100 px about (270, 375)) the colour steps from the fill to the
    // background through blended pixels all round the first quarter: no stairs, no cut. (A rim
    // without anti-aliasing has only fill and background there.)
    int blended = 0;
    int filled = 0;
    for (int degrees = 5; degrees <= 85; ++degrees) {
        const double angle = degrees * 3.14159265358979 / 180;
        const auto pixel = [&](double radius) {
            return shot.At(static_cast<int>(std::lround(270 + radius * std::cos(angle))),
                           static_cast<int>(std::lround(375 - radius * std::sin(angle))));
        };
        filled += std::abs(pixel(96).g - fill.g) <= 3 ? 1 : 0;
        EXPECT_GT(pixel(104).g, 225) << degrees;  // the background, right past the rim
        for (double radius = 98; radius <= 102; radius += 0.5) {
            const int green = pixel(radius).g;
            blended += green > fill.g + 12 && green < 226 ? 1 : 0;
        }
    }
    EXPECT_EQ(filled, 81);
    EXPECT_GT(blended, 40);
}

TEST(EngineDemo, ALandscapeWindowLetterboxesTheCanvas) {
    const Screenshot shot("--window 960x540");
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), 960);
    // 0.28125 pixels per canvas unit; the canvas is 303.75 px wide, centred.
    const Rgb bar = FromRgba(0xEBC8D4FF);
    shot.ExpectNear("left bar", 100, 270, bar);
    shot.ExpectNear("right bar", 860, 270, bar);
    shot.ExpectNear("fill, first quarter, in the middle", 480 + 28, 540 - 329 - 28, FromRgba(0xE84A6FFF));
}

}  // namespace
