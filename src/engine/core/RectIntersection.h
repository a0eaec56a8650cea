#pragma once

#include <algorithm>

#include "core/math/Rect.h"

namespace hb::engine {

/// The part two rectangles share; empty (zero width or height) when they do not meet.
inline Rect Intersection(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

}  // namespace hb::engine
