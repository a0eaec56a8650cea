#pragma once

#include <string>
#include <vector>

#include "core/math/Vec2.h"
#include "engine/core/TouchState.h"

namespace hb::engine {

/// Raw input of one frame, filled by the backend before the frame runs.
struct InputState {
    Vec2 mousePosition;  // window pixels, y down
    bool mousePresent = true;
    bool touchSupported = false;                // a touch screen, whether or not a finger is on it now
    bool mouseDown[3] = {false, false, false};  // left, right, middle
    bool mousePressedThisFrame[3] = {false, false, false};
    bool mouseReleasedThisFrame[3] = {false, false, false};
    Vec2 scrollDelta;
    std::vector<TouchState> touches;
    float horizontalAxis = 0;  // -1..1 from arrow keys or a pad
    float verticalAxis = 0;
    bool horizontalPressedThisFrame = false;
    bool verticalPressedThisFrame = false;
    bool submitPressedThisFrame = false;
    bool cancelPressedThisFrame = false;
    std::string typedText;  // UTF-8 typed this frame, for input fields
    bool backspacePressedThisFrame = false;

    /// Clears what lasts one frame (presses, releases, scroll, typed text) and drops the
    /// released touches; what is held stays.
    void ClearFrameEvents() {
        for (int button = 0; button < 3; ++button) {
            mousePressedThisFrame[button] = false;
            mouseReleasedThisFrame[button] = false;
        }
        scrollDelta = {};
        std::erase_if(touches, [](const TouchState& touch) { return touch.releasedThisFrame; });
        for (TouchState& touch : touches) {
            touch.pressedThisFrame = false;
        }
        horizontalPressedThisFrame = false;
        verticalPressedThisFrame = false;
        submitPressedThisFrame = false;
        cancelPressedThisFrame = false;
        typedText.clear();
        backspacePressedThisFrame = false;
    }
};

}  // namespace hb::engine
