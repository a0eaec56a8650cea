#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "support/TempDir.h"

namespace {

struct Rgb {
    int r, g, b;
};

/// The demo's window is 540x960: half a pixel per canvas unit, canvas y up.
struct Probe {
    const char* what;
    int x, y;  // window pixels
    Rgb expected;
};

Rgb FromRgba(unsigned rgba) { return {int(rgba >> 24), int((rgba >> 16) & 0xFF), int((rgba >> 8) & 0xFF)}; }

TEST(EngineDemo, ScreenshotShowsTheScene) {
    const hb::testing::TempDir directory;
    const std::filesystem::path png = directory.Path() / "demo.png";
    const std::string command =
        std::string("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '") +
        HEARTBLOOM_BINARY + "' --engine-demo --frames 30 --screenshot '" + png.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);

    // Frame 30 is 0.5 s in: the radial fill has swept past its first quarter but not the last.
    const Probe probes[] = {
        {"background", 5, 5, {250, 230, 235}},
        {"burst button", 60, 810, FromRgba(0xF28CB2FF)},
        {"fill, first quarter", 320, 325, FromRgba(0xE8476AFF)},
        {"ring, last quarter", 220, 425, FromRgba(0xF6D5DEFF)},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto* pixel =
            static_cast<const std::uint8_t*>(image->pixels) + probe.y * image->pitch + probe.x * 4;
        EXPECT_NEAR(pixel[0], probe.expected.r, 2);
        EXPECT_NEAR(pixel[1], probe.expected.g, 2);
        EXPECT_NEAR(pixel[2], probe.expected.b, 2);
    }
    SDL_FreeSurface(image);
}

}  // namespace
