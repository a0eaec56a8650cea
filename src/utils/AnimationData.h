#pragma once

#include "utils/Ease.h"
#include "utils/Vector3.h"

namespace hb {

/// What one tween plays: towards `target` in `duration` seconds, `loops` times (-1: endless).
struct AnimationData {
    constexpr AnimationData(Vector3 target, float duration, int loops, Ease ease)
        : target(target), duration(duration), loops(loops), ease(ease) {}

    Vector3 target;
    float duration;  // seconds
    int loops;       // -1: endless
    Ease ease;
};

}  // namespace hb
