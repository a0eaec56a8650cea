#pragma once

#include <optional>

#include "engine/core/IHapticsDevice.h"
#include "settings/IHaptics.h"

namespace hb {

/// The haptics library on the engine's haptic device. The device knows only single pulses, so
/// every kind is one pulse of its own strength and length; `None` has no pulse, and gives the
/// plain vibration only when the fall-back is asked for. The device must outlive this.
class EngineHaptics : public IHaptics {
public:
    struct Pulse {
        float strength;  // 0..1
        int durationMs;
    };
    static constexpr Pulse PlainVibration{1.f, 250};

    explicit EngineHaptics(engine::IHapticsDevice& device) : _device(device) {}

    void Haptic(HapticTypes type, bool defaultToRegularVibrate) override;
    /// The pulse that plays `type`; empty for `None`.
    static std::optional<Pulse> PulseOf(HapticTypes type);

private:
    engine::IHapticsDevice& _device;
};

}  // namespace hb
