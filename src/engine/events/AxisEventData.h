#pragma once

#include "core/math/Vec2.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/MoveDirection.h"

namespace hb::engine {

/// A navigation move (arrow keys, pad) sent to the selected object.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vec2 moveVector;
    MoveDirection moveDir = MoveDirection::None;

    /// The direction of (x, y): None inside the circle of radius `deadZone`, otherwise the
    /// axis with the larger magnitude decides.
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone);
};

}  // namespace hb::engine
