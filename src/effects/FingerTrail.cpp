/*
 * Turns the pointer state into a position and an emitting flag each frame. A touch wins over the
 * mouse, and the trail's emitting flag, still holding last frame's value, tells whether a press
 * begins a new stroke.
 */
#include "effects/FingerTrail.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/world/TrailRenderer.h"

namespace hb {

using namespace engine;

void FingerTrail::Update(float /*dtSec*/) {
    const InputState& input = GetEngine().Input();
    bool pressed = false;
    Vec2 windowPx;
    if (!input.touches.empty()) {
        pressed = true;
        windowPx = input.touches.front().position;
    } else if (input.mousePresent && input.mouseDown[0]) {
        pressed = true;
        windowPx = input.mousePosition;
    }
    TrailRenderer* trail = Object().GetComponent<TrailRenderer>();
    if (pressed) {
        const Vec2 canvas = GetEngine().Spaces().WindowToCanvas(windowPx);
        if (trail != nullptr && !trail->emitting) {
            trail->Clear();  // a new stroke: no line from where the last one ended
        }
        // Moved before emitting is switched on below, so that a stroke begins under the finger and
        // not at the old place.
        Object().SetPosition({canvas.x, canvas.y, 0});
    }
    if (trail != nullptr) {
        trail->emitting = pressed;
    }
}

}  // namespace hb
