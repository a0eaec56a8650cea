#pragma once

#include "settings/SoundTypes.h"

namespace hb {

/// What a sound player plays.
struct SoundModel {
    SoundTypes::SoundType type;
    float volume;  // 0..1
    float pitch;   // 1 = as made
};

}  // namespace hb
