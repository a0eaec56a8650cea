/*
 * Looks clips up by a linear scan and hands out references into the settings' own list, so a
 * result lives as long as the settings object.
 */
#include "settings/Settings.h"

#include <stdexcept>
#include <string>

namespace hb {

const AudioClip& Settings::GetAudioClip(SoundTypes::SoundType type) const {
    for (const SettingsAudioClipsDicrionary& entry : _audioClips) {
        if (entry._type == type) {
            return entry._clip;
        }
    }
    throw std::out_of_range("[Sound] no audio clip for sound type " + std::to_string(static_cast<int>(type)));
}

}  // namespace hb
