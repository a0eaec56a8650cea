#pragma once

#include "core/math/Vec2.h"

namespace hb::engine {

/// One touch as the platform reports it this frame.
struct TouchState {
    int fingerId = 0;
    Vec2 position;  // window pixels, y down
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace hb::engine
