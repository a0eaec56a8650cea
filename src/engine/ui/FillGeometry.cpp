/*
 * Builds the filled part of a unit square as a triangle fan. Linear fills give one rectangle with
 * its first corner as the hub; radial fills put the hub at the centre and walk the square's edge,
 * adding each corner the sweep passes.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb::engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Where the ray from the centre at `degrees` leaves the unit square.
Vec2 BoundaryPoint(float degrees) {
    const float dx = std::cos(degrees * kDegrees);
    const float dy = std::sin(degrees * kDegrees);
    // Stretches the ray until its larger component reaches 0.5. At 45 degrees both are about
    // 0.707, so t is about 0.707 and the point is (1, 1).
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

float StartDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -90;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
    }
    return -90;
}

// Expects an amount already limited to above 0 and at most 1. Top, clockwise, 0.25 runs from 90 to
// 0 degrees: the centre, (0.5, 1), the corner (1, 1), then (1, 0.5).
void BuildRadial(FillOrigin origin, float amount, bool clockwise, std::vector<Vec2>& fan) {
    const float start = StartDegrees(origin);
    const float sweep = amount * 360;
    const float direction = clockwise ? -1.f : 1.f;
    fan.push_back({0.5f, 0.5f});
    fan.push_back(BoundaryPoint(start));
    // Corners sit at 45 + 90k degrees; the first one met in the sweep's direction comes first.
    float corner =
        clockwise ? std::ceil((start - 45) / 90 - 1) * 90 + 45 : std::floor((start - 45) / 90 + 1) * 90 + 45;
    // Strictly less, so a sweep ending exactly on a corner does not add that point twice.
    for (; (corner - start) * direction < sweep; corner += 90 * direction) {
        fan.push_back(BoundaryPoint(corner));
    }
    fan.push_back(BoundaryPoint(start + sweep * direction));
}

}  // namespace

void FillGeometry::Build(FillMethod method, FillOrigin origin, float amount, bool clockwise,
                         std::vector<Vec2>& fan) {
    fan.clear();
    // Written as a negation so that NaN also gives an empty fan.
    if (!(amount > 0)) {
        return;
    }
    amount = std::min(amount, 1.f);
    switch (method) {
        case FillMethod::Horizontal: {
            // An amount of 0.25 covers x 0.75 to 1 from Right; other origins fill from the left, 0
            // to 0.25.
            const float from = origin == FillOrigin::Right ? 1 - amount : 0;
            fan.insert(fan.end(), {{from, 0}, {from + amount, 0}, {from + amount, 1}, {from, 1}});
            return;
        }
        case FillMethod::Vertical: {
            const float from = origin == FillOrigin::Top ? 1 - amount : 0;
            fan.insert(fan.end(), {{0, from}, {1, from}, {1, from + amount}, {0, from + amount}});
            return;
        }
        case FillMethod::Radial360:
            BuildRadial(origin, amount, clockwise, fan);
            return;
    }
}

}  // namespace hb::engine
