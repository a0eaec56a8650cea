#pragma once

#include "engine/core/IAudioDevice.h"
#include "settings/Settings.h"

namespace hb {

/// The game's sounds on the engine's audio device.
class SoundBank {
public:
    /// Synthesizes every sound kind, loads it into `device` under the kind's name and returns the
    /// sound settings: each kind's clip (the device's id and the length in seconds) and audio
    /// sources that play through `device`. The device must outlive the settings and their sources.
    static Settings Load(engine::IAudioDevice& device);
    /// The name a kind is loaded under ("Collect", ...).
    static const char* Name(SoundTypes::SoundType type);
};

}  // namespace hb
