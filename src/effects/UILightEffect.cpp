/*
 * Adds to the rotation by frame time but takes the scale straight from the clock, so only the
 * angle carries over between frames.
 */
#include "effects/UILightEffect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hb {

using namespace engine;

AnimationCurve UILightEffect::Breathing() { return AnimationCurve({{0, 1}, {1, 1.08f}, {2, 1}}); }

void UILightEffect::Update(float dtSec) {
    SceneObject& object = Object();
    object.SetLocalRotation(std::fmod(object.LocalRotation() + angularSpeed * dtSec, 360.f));
    if (maxCurveTime > 0) {
        // With a maxCurveTime of 2, a clock of 5.5 s samples the curve at 1.5.
        const float at = static_cast<float>(std::fmod(GetEngine().Time().unscaledTime, maxCurveTime));
        const float scale = scaleCurve.Evaluate(at);
        object.SetLocalScale({scale, scale, 1});
    }
}

}  // namespace hb
