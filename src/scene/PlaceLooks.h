#pragma once

#include "core/math/Vec2.h"
#include "scene/KeeperMotions.h"

namespace hb {

/// The art of each place, in place order: its building and its keeper, and where the keeper
/// stands on the tile (tile units from its bottom left).
struct PlaceLook {
    const char* building;  // SVG art under assets/art
    const char* keeper;
    KeeperMotions::Style style;
    Vec2 keeperCentre;
};

class PlaceLooks {
public:
    static constexpr int Count = 9;
    /// The look of place `index` (0 is the first place); the last look for any later index.
    static const PlaceLook& For(int index);
};

}  // namespace hb
