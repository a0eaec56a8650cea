#pragma once

#include "utils/AnimationData.h"

namespace hb {

/// Shared animation and sound constants.
struct GameConstants {
    static constexpr float DefaultVolume = 0.5f;             // sound effects
    static constexpr float DefaultAnimationDuration = 0.3f;  // seconds, common UI tweens
    /// Pulsing of attention-seeking buttons; the caller plays it back and forth.
    static constexpr AnimationData defaultPulsation{{1.07f, 1.07f, 1.07f}, 0.5f, -1, Ease::InOutBounce};
};

}  // namespace hb
