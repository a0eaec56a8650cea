/*
 * Turns progress along a pass into an offset for punches and shakes, using nothing but the
 * arguments. Because no state is kept, a pass can be sampled at any t, and looped passes repeat
 * the same motion.
 */
#include "engine/anim/TweenOffsets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A well-mixed number in 0..1 for (seed, index); lets a shake pick its points without storing them.
float Random01(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t x = seed ^ (index * 0x9E3779B9u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // Keeping the top 24 bits lets the float hold the number exactly, so the result stays below 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

/// Point `i` (1..shakes) of a shake; point 0 and point shakes + 1 are the start.
Vec2 ShakePoint(int i, int shakes, float randomnessDeg, bool fadeOut, std::uint32_t seed) {
    if (i <= 0 || i > shakes) {
        return {};
    }
    // Index 0 is reserved for the common base angle, while the points use 1 and up for their own
    // jitter.
    const float baseDeg = Random01(seed, 0) * 360;
    const float jitterDeg = (Random01(seed, static_cast<std::uint32_t>(i)) - 0.5f) * randomnessDeg;
    const float angle = (baseDeg + 180.f * static_cast<float>(i) + jitterDeg) * kPi / 180;
    // With 4 shakes the sizes are 1, 0.75, 0.5 and 0.25.
    const float size = fadeOut ? static_cast<float>(shakes - i + 1) / static_cast<float>(shakes) : 1.f;
    return {std::cos(angle) * size, std::sin(angle) * size};
}

}  // namespace

int VibrationCount(int vibrato, float durationSec) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * durationSec)));
}

float PunchOffset(float t, int swings, float elasticity) {
    t = std::clamp(t, 0.f, 1.f);
    swings = std::max(swings, 1);
    const float phase = t * static_cast<float>(swings);
    // At t = 1 the phase equals swings, which would start one swing too many. For 4 swings, t =
    // 0.375 gives phase 1.5, swing 1 and size 0.75, so full elasticity yields -0.75.
    const int swing = std::min(static_cast<int>(phase), swings - 1);
    const float size = static_cast<float>(swings - swing) / static_cast<float>(swings);
    const float direction = swing % 2 == 0 ? 1.f : -std::clamp(elasticity, 0.f, 1.f);
    return std::abs(std::sin(phase * kPi)) * direction * size;
}

Vec2 ShakeOffset(float t, int shakes, float randomnessDeg, bool fadeOut, std::uint32_t seed) {
    t = std::clamp(t, 0.f, 1.f);
    shakes = std::max(shakes, 1);
    // There is one more segment than points, for the way back to 0. With 4 shakes, t = 0.5 gives
    // phase 2.5, halfway between points 2 and 3.
    const float phase = t * static_cast<float>(shakes + 1);
    const int segment = std::min(static_cast<int>(phase), shakes);
    const float along = phase - static_cast<float>(segment);
    const Vec2 from = ShakePoint(segment, shakes, randomnessDeg, fadeOut, seed);
    const Vec2 to = ShakePoint(segment + 1, shakes, randomnessDeg, fadeOut, seed);
    return from + (to - from) * along;
}

}  // namespace hb::engine
