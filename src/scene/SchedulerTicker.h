#pragma once

#include "engine/core/Component.h"

namespace hb {

/// Runs the logic's per-frame work inside the engine's frame: the scheduler's due actions. One
/// per scene.
class SchedulerTicker : public engine::Component {
public:
    /// The per-frame work itself, for frame loops without an engine.
    static void Tick();

    void Update(float dtSec) override;
};

}  // namespace hb
