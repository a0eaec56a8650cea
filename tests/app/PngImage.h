/*
 * Loads a PNG into one fixed pixel layout so that tests can compare single pixels with expected
 * colours, within a tolerance.
 */
#pragma once

#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

namespace hb::testing {

struct Rgb {
    int r, g, b;
};

// Takes the colour as 0xRRGGBBAA and drops the alpha: 0x3366CCFF gives 51, 102, 204.
inline Rgb FromRgba(unsigned rgba) {
    return {int(rgba >> 24), int((rgba >> 16) & 0xFF), int((rgba >> 8) & 0xFF)};
}

/// A PNG file's pixels, for checking a few of them.
class PngImage {
public:
    PngImage() = default;
    ~PngImage() { SDL_FreeSurface(image_); }
    // The image owns its surface, and a copy would free it twice.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    /// Adds a failure when the file does not load.
    void Load(const std::filesystem::path& png) {
        // The old picture goes first, so a failed load leaves Loaded() false.
        SDL_FreeSurface(image_);
        image_ = nullptr;
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (loaded != nullptr) {
            // At relies on this layout: four bytes a pixel, red first.
            image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    bool Loaded() const { return image_ != nullptr; }
    int Width() const { return image_->w; }
    int Height() const { return image_->h; }
    Rgb At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may exceed four times the width. The point must lie
        // inside a loaded image.
        const auto* pixel = static_cast<const std::uint8_t*>(image_->pixels) + y * image_->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }
    void ExpectNear(const char* what, int x, int y, Rgb expected, int tolerance = 3) const {
        SCOPED_TRACE(what);
        const Rgb actual = At(x, y);
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

private:
    SDL_Surface* image_ = nullptr;
};

}  // namespace hb::testing
