#pragma once

#include "core/math/Color.h"

namespace hb::engine {

/// How a control shows its state: a tint of its graphic per state, faded in, and a punch of
/// its scale when pressed.
struct PressFeedback {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.95f, 0.95f, 0.95f, 1};  // the pointer is over it
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};  // not interactable
    float fadeSec = 0.1f;                       // from one tint to the next; 0: at once
    float punch = -0.08f;                       // scale added at the punch's peak; 0: no punch
    float punchSec = 0.25f;
};

}  // namespace hb::engine
