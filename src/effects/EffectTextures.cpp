/*
 * Draws the sparkle pixel by pixel as a white image whose shape lies only in its alpha, then
 * registers it under a fixed name. Later calls find that name and return its id instead of drawing
 * again.
 */
#include "effects/EffectTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hb {

using namespace engine;

namespace {

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// A thin ray along the first axis, fading towards its ends.
float Ray(float along, float across) {
    const float length = Clamp01(1 - std::abs(along));
    // The ray narrows as it dims: its half-width is 0.14 at the centre and 0.08 halfway out, where
    // its peak is 0.25. The added 0.02 keeps the divisor above zero at the tips.
    return length * length * Clamp01(1 - std::abs(across) / (0.12f * length + 0.02f));
}

}  // namespace

int EffectTextures::Sparkle(TextureRegistry& textures) {
    // An id of 0 counts as not found.
    if (const int id = textures.Find(kSparkleName)) {
        return id;
    }
    constexpr int kSize = 64;
    Texture texture{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255), 0};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Sampling at pixel centres keeps the star symmetric: columns 0 and 63 give -0.984 and
            // 0.984.
            const float dx = (x + 0.5f) / kSize * 2 - 1;
            const float dy = (y + 0.5f) / kSize * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float core = Clamp01(1 - r / 0.28f);
            const float glow = 0.35f * Clamp01(1 - r) * Clamp01(1 - r);
            // Core and rays are joined by their maximum so that overlaps do not add up; the outer
            // clamp keeps the sum with the glow within a byte.
            const float alpha = Clamp01(std::max({core, Ray(dx, dy), Ray(dy, dx)}) + glow);
            texture.rgba[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    }
    return textures.Add(kSparkleName, std::move(texture));
}

}  // namespace hb
