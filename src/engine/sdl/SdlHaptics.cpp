/*
 * Opens the first haptic device that accepts rumble and plays pulses on it; without one, Pulse
 * still records what was asked.
 */
#include "engine/sdl/SdlHaptics.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "core/log/Logger.h"

namespace hb::engine {

SdlHaptics::SdlHaptics() {
    started_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!started_) {
        return;
    }
    for (int index = 0; index < SDL_NumHaptics() && device_ == nullptr; ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic != nullptr && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(haptic) == 0) {
            device_ = haptic;
            Logger::Info(std::string("[Haptics] rumble on ") + SDL_HapticName(index));
        } else if (haptic != nullptr) {
            // A device that opens but cannot rumble is closed again, and the search goes on.
            SDL_HapticClose(haptic);
        }
    }
}

SdlHaptics::~SdlHaptics() {
    // The device has to be closed while the haptic subsystem still runs.
    if (device_ != nullptr) {
        SDL_HapticClose(device_);
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlHaptics::Pulse(float strength, int durationMs) {
    // Negative durations become 0 before the cast below, which would turn -5 into 4294967291
    // milliseconds.
    lastPulse_ = {std::isfinite(strength) ? std::clamp(strength, 0.f, 1.f) : 0.f, std::max(durationMs, 0)};
    ++pulseCount_;
    if (device_ != nullptr) {
        SDL_HapticRumblePlay(device_, lastPulse_.strength, static_cast<Uint32>(lastPulse_.durationMs));
    }
}

}  // namespace hb::engine
