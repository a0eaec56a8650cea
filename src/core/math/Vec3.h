/*
 * Plain value type with componentwise arithmetic; a default one is all zeros, so a scale must be
 * set explicitly.
 */
#pragma once

#include "core/math/Vec2.h"

namespace hb {

/// Three floats: a position, scale or rotation.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Exact float comparison: a NaN component makes even identical vectors unequal.
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec2 XY() const { return {x, y}; }
};

}  // namespace hb
