#pragma once

#include "engine/core/IHapticsDevice.h"

struct _SDL_Haptic;

namespace hb::engine {

/// Haptic pulses through the first SDL haptic device that can rumble (a phone's vibrator, a
/// pad). Every pulse is recorded, played or not.
class SdlHaptics : public IHapticsDevice {
public:
    struct PulseRecord {
        float strength = 0;  // 0..1
        int durationMs = 0;
    };

    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Pulse(float strength, int durationMs) override;

    bool HasDevice() const { return device_ != nullptr; }
    int PulseCount() const { return pulseCount_; }
    PulseRecord LastPulse() const { return lastPulse_; }

private:
    bool started_ = false;
    _SDL_Haptic* device_ = nullptr;
    int pulseCount_ = 0;
    PulseRecord lastPulse_;
};

}  // namespace hb::engine
