#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Cloneable.h"

namespace hb {

/// A glow behind a reward: turns steadily and breathes. Its uniform scale follows `scaleCurve`
/// over the real time since start-up, repeating every `maxCurveTime` seconds (0: not scaled).
class UILightEffect : public engine::Cloneable<UILightEffect> {
public:
    float angularSpeed = 24;  // degrees a second, counter-clockwise
    engine::AnimationCurve scaleCurve = Breathing();
    float maxCurveTime = 2;

    /// 1 -> 1.08 -> 1 over two seconds, gently at both ends.
    static engine::AnimationCurve Breathing();

protected:
    void Update(float dtSec) override;
};

}  // namespace hb
