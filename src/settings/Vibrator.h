#pragma once

#include <memory>

#include "core/data/SettingsData.h"
#include "settings/HapticTypes.h"
#include "settings/IHaptics.h"

namespace hb {

/// Haptic feedback while the player's haptics switch is on. Every request gives a light
/// impact; a powered-up one adds a medium impact on the next scheduler pass. Errors of the
/// haptics library are swallowed. The haptics library must outlive the pending pulses.
class Vibrator {
public:
    static constexpr double PoweredUpDelayMs = 0.05;

    Vibrator(std::shared_ptr<SettingsData> settingsData, IHaptics& haptics)
        : m_settingsData(std::move(settingsData)), _haptics(haptics) {}

    /// `type` is not used: see the class comment.
    void Haptic(HapticTypes type, bool poweredUp);
    static HapticTypes ConvertHapticAndroid(HapticTypes input);

private:
    static void Pulse(IHaptics& haptics, HapticTypes type);

    std::shared_ptr<SettingsData> m_settingsData;
    IHaptics& _haptics;
};

}  // namespace hb
