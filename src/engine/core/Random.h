#pragma once

#include <cstdint>

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"

namespace hb::engine {

/// The game's random numbers (visual variety only; nothing saved depends on them). One
/// generator for the run; InitState pins it for tests.
class Random {
public:
    static void InitState(std::uint32_t seed);
    /// 0..1, both included.
    static float Value();
    /// min..max, both included; the bounds may come in either order.
    static float Range(float min, float max);
    /// min..max-1 (max excluded); min when max <= min.
    static int Range(int min, int max);
    /// A point on the sphere of radius 1, every direction equally likely.
    static Vec3 OnUnitSphere();
    /// A point in the disc of radius 1.
    static Vec2 InsideUnitCircle();
};

}  // namespace hb::engine
