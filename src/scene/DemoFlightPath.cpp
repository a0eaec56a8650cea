/*
 * Adds up the frame time and places the object from it; y swings twice for each swing of x, which
 * draws the eight.
 */
#include "scene/DemoFlightPath.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"

namespace hb {

void DemoFlightPath::Update(float dtSec) {
    timeSec_ += dtSec;
    // A period of zero or less counts as one second, which avoids dividing by zero.
    const float angle = 2 * std::numbers::pi_v<float> * timeSec_ / (periodSec > 0 ? periodSec : 1.f);
    Object().SetLocalPosition(
        {centre.x + radius.x * std::sin(angle), centre.y + radius.y * std::sin(2 * angle), 0});
}

}  // namespace hb
