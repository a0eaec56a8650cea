/*
 * Tracks how long the input has been quiet. Frame sets the count to zero on input or a window
 * change and otherwise adds the frame's seconds, and the header's Resting compares that count with
 * the configured delay.
 */
#include "engine/core/RestPacer.h"

namespace hb::engine {

void RestPacer::Frame(const InputState& input, bool windowChanged, double dtSec) {
    // The first frame has no earlier position to compare with, so the pointer's starting place is
    // not a move.
    const bool mouseMoved = mouseSeen_ && input.mousePosition != lastMouse_;
    lastMouse_ = input.mousePosition;
    mouseSeen_ = true;
    if (mouseMoved || windowChanged || AnyInput(input)) {
        quietSec_ = 0;
    } else {
        quietSec_ += dtSec;
    }
}

bool RestPacer::AnyInput(const InputState& input) {
    for (int button = 0; button < 3; ++button) {
        // A button merely held down counts as input too, so a long press without movement prevents
        // resting.
        if (input.mouseDown[button] || input.mousePressedThisFrame[button] ||
            input.mouseReleasedThisFrame[button]) {
            return true;
        }
    }
    return !input.touches.empty() || input.scrollDelta != Vec2{} || input.horizontalAxis != 0 ||
           input.verticalAxis != 0 || input.horizontalPressedThisFrame || input.verticalPressedThisFrame ||
           input.submitPressedThisFrame || input.cancelPressedThisFrame || !input.typedText.empty() ||
           input.backspacePressedThisFrame;
}

}  // namespace hb::engine
