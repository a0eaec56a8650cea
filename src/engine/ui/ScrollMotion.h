#pragma once

#include <cstdint>

namespace hb::engine {

/// How a scroll view's content moves at its edges and after a fling.
struct ScrollMotion {
    enum class Edges : std::uint8_t {
        Elastic,  // drags past an edge give way less and less; released, it springs back
        Clamped,  // the content stops at its edges
        Free,     // no edges
    };

    Edges edges = Edges::Elastic;
    float elasticitySec = 0.1f;       // how long an elastic edge takes to pull the content back
    bool inertia = true;              // a released fling coasts on
    float decelerationRate = 0.135f;  // share of the coasting speed kept after one second
};

}  // namespace hb::engine
