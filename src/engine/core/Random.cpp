/*
 * Draws random numbers from one shared Mersenne Twister with a fixed default seed, so runs repeat
 * unless InitState sets another seed. Since the functions share its state, adding or removing a
 * draw shifts the later results.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace hb::engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(0x4865u);
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() {
    // The distribution excludes its upper bound, so the bound is the next float above 1, which
    // makes 1 itself reachable.
    return std::uniform_real_distribution<float>(0.f, std::nextafter(1.f, 2.f))(Generator());
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

Vec3 Random::OnUnitSphere() {
    // Uniform z and angle give a uniform point on the sphere.
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
    const float ring = std::sqrt(std::max(0.f, 1 - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vec2 Random::InsideUnitCircle() {
    // The square root evens out the density: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the area.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace hb::engine
