#pragma once

#include "settings/AudioClip.h"
#include "settings/SoundTypes.h"

namespace hb {

/// One clip of the sound settings and the kind it plays for.
struct SettingsAudioClipsDicrionary {
    SoundTypes::SoundType _type;
    AudioClip _clip;
};

}  // namespace hb
