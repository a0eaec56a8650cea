/*
 * Appends each requested pulse, strength and duration unchanged, to a list that callers read back
 * in call order; nothing here clears it.
 */
#pragma once

#include <vector>

#include "engine/core/IHapticsDevice.h"

namespace hb::engine {

/// Records haptic pulses.
class HeadlessHaptics : public IHapticsDevice {
public:
    struct Pulsed {
        float strength;
        int durationMs;
    };

    void Pulse(float strength, int durationMs) override { pulses_.push_back({strength, durationMs}); }
    const std::vector<Pulsed>& Pulses() const { return pulses_; }

private:
    std::vector<Pulsed> pulses_;
};

}  // namespace hb::engine
