#include "engine/events/AxisEventData.h"

#include <cmath>

namespace hb::engine {

MoveDirection AxisEventData::DetermineMoveDirection(float x, float y, float deadZone) {
    // Squares avoid a root: with deadZone 0.6, (0.5, 0.3) gives 0.34 < 0.36, so None.
    if (x * x + y * y < deadZone * deadZone) {
        return MoveDirection::None;
    }
    if (std::fabs(x) > std::fabs(y)) {
        return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    }
    // Equal magnitudes land here, so (1, 1) is Up.
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace hb::engine
