#pragma once

#include "core/math/Ease.h"

namespace hb::engine {

/// Eased progress for linear progress `t` (clamped to 0..1). Every curve gives 0 at 0 and 1 at 1;
/// Back and Elastic overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace hb::engine
