#pragma once

namespace hb::engine {

/// Haptic pulses; devices without haptics only record them.
class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    /// `strength` 0..1 for `durationMs` milliseconds.
    virtual void Pulse(float strength, int durationMs) = 0;
};

}  // namespace hb::engine
