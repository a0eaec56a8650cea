#pragma once

#include "engine/core/Component.h"

namespace hb {

/// Runs the logic's per-frame work inside the engine's frame: the scheduler's due actions and
/// the marker registry's waiting callbacks. One per scene.
class SchedulerTicker : public engine::Component {
public:
    void Update(float dtSec) override;
};

}  // namespace hb
