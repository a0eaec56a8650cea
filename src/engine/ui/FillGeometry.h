#pragma once

#include <vector>

#include "core/math/Vec2.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/FillOrigin.h"

namespace hb::engine {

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
