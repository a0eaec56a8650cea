#pragma once

#include "core/math/Ease.h"
#include "core/math/Vec3.h"

namespace hb {

/// What one tween plays: towards `target` in `duration` seconds, `loops` times (-1: endless).
struct AnimationData {
    constexpr AnimationData(Vec3 target, float duration, int loops, Ease ease)
        : target(target), duration(duration), loops(loops), ease(ease) {}

    Vec3 target;
    float duration;  // seconds
    int loops;       // -1: endless
    Ease ease;
};

}  // namespace hb
