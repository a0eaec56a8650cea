#pragma once

#include "core/math/Vec2.h"

namespace hb {

/// Axis-aligned rectangle: `x`,`y` is its minimum corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(Rect a, Rect b) = default;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace hb
