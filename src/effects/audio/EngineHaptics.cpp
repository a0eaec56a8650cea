/*
 * Haptic asks PulseOf for the kind's pulse and sends it to the device; when there is none, the
 * caller's flag decides between the plain vibration and silence.
 */
#include "effects/audio/EngineHaptics.h"

namespace hb {

void EngineHaptics::Haptic(HapticTypes type, bool defaultToRegularVibrate) {
    const std::optional<Pulse> pulse = PulseOf(type);
    // LightImpact sends 0.35 for 20 ms whatever the flag says; the flag counts only for an empty
    // result.
    if (pulse) {
        _device.Pulse(pulse->strength, pulse->durationMs);
    } else if (defaultToRegularVibrate) {
        _device.Pulse(PlainVibration.strength, PlainVibration.durationMs);
    }
}

std::optional<EngineHaptics::Pulse> EngineHaptics::PulseOf(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return Pulse{0.25f, 10};
        case HapticTypes::LightImpact:
            return Pulse{0.35f, 20};
        case HapticTypes::MediumImpact:
            return Pulse{0.6f, 35};
        case HapticTypes::HeavyImpact:
            return Pulse{1.f, 50};
        // Notifications are longer than impacts: one pulse stands for the library's pattern.
        case HapticTypes::Success:
            return Pulse{0.5f, 60};
        case HapticTypes::Warning:
            return Pulse{0.75f, 90};
        case HapticTypes::Failure:
            return Pulse{1.f, 120};
        case HapticTypes::None:
            break;
    }
    // Values outside the enum's cases also end here and are treated like `None`.
    return std::nullopt;
}

}  // namespace hb
