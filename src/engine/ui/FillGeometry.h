#pragma once

#include <cstdint>
#include <vector>

#include "core/math/Vec2.h"

namespace hb::engine {

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

/// Where a fill starts: horizontal fills use Left or Right, vertical ones Bottom or Top, radial
/// ones the direction from the centre in which the sweep begins.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

/// The shape of a partly filled image, in the unit square (0,0 bottom left, y up).
class FillGeometry {
public:
    /// Fills `fan` (cleared first) with a triangle fan: fan[0] is the hub and every
    /// (fan[0], fan[i], fan[i+1]) is a triangle. Empty when `amount` <= 0; `amount` above 1
    /// counts as 1.
    static void Build(FillMethod method, FillOrigin origin, float amount, bool clockwise,
                      std::vector<Vec2>& fan);
};

}  // namespace hb::engine
