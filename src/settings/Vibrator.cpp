/*
 * Answers a request with a light pulse, plus a delayed medium one when powered up, provided the
 * haptics switch is on at the moment of the request.
 */
#include "settings/Vibrator.h"

#include <exception>

#include "utils/Scheduler.h"

namespace hb {

void Vibrator::Haptic(HapticTypes /*type*/, bool poweredUp) {
    if (!m_settingsData->hapticState) {
        return;
    }
    Pulse(_haptics, HapticTypes::LightImpact);
    if (poweredUp) {
        // Captures the haptics reference instead of `this`, so the pending pulse does not need the
        // Vibrator to be alive.
        Scheduler::After(PoweredUpDelayMs,
                         [&haptics = _haptics] { Pulse(haptics, HapticTypes::MediumImpact); });
    }
}

HapticTypes Vibrator::ConvertHapticAndroid(HapticTypes /*input*/) { return HapticTypes::LightImpact; }

void Vibrator::Pulse(IHaptics& haptics, HapticTypes type) {
    try {
        haptics.Haptic(type, false);
    } catch (const std::exception&) {
        // the haptics library's failures never reach the game
    }
}

}  // namespace hb
