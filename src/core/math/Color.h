#pragma once

namespace hb {

/// Colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(Color a, Color b) = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color FromRgba(unsigned rgba) {
        return {((rgba >> 24) & 0xFF) / 255.f, ((rgba >> 16) & 0xFF) / 255.f, ((rgba >> 8) & 0xFF) / 255.f,
                (rgba & 0xFF) / 255.f};
    }
};

}  // namespace hb
