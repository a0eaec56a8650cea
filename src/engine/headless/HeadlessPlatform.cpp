/*
 * Gathers scripted input in a pending state and hands out a copy of it at each Poll. Held values
 * such as a pressed button, a touch position or the focus state carry over to later polls, while
 * focus and pause changes are reported once.
 */
#include "engine/headless/HeadlessPlatform.h"

#include <algorithm>

namespace hb::engine {

void HeadlessPlatform::Poll(InputState& input, PlatformEvents& events) {
    timeSec_ += stepSec_;
    input = next_;  // keeps the capacity of input's vectors and strings
    events = nextEvents_;
    // Must follow both copies: clearing first would drop the scripted events before the caller
    // received them.
    EndFrame();
}

void HeadlessPlatform::EndFrame() {
    next_.ClearFrameEvents();
    nextEvents_.focusChanged = false;
    nextEvents_.pauseChanged = false;
}

void HeadlessPlatform::PressMouse(Vec2 windowPx, int button) {
    next_.mousePosition = windowPx;
    next_.mouseDown[button] = true;
    next_.mousePressedThisFrame[button] = true;
}

void HeadlessPlatform::ReleaseMouse(Vec2 windowPx, int button) {
    next_.mousePosition = windowPx;
    next_.mouseDown[button] = false;
    next_.mouseReleasedThisFrame[button] = true;
}

// The release runs last, so mouseDown ends up false while the pressed and released flags are both
// set for the next Poll.
void HeadlessPlatform::ClickMouse(Vec2 windowPx, int button) {
    PressMouse(windowPx, button);
    ReleaseMouse(windowPx, button);
}

TouchState* HeadlessPlatform::FindTouch(int fingerId) {
    const auto found =
        std::find_if(next_.touches.begin(), next_.touches.end(),
                     [fingerId](const TouchState& touch) { return touch.fingerId == fingerId; });
    return found == next_.touches.end() ? nullptr : &*found;
}

void HeadlessPlatform::TouchDown(int fingerId, Vec2 windowPx) {
    // A finger still listed is reused, so its id is not added twice; an up followed by a down
    // before the same Poll becomes a plain press.
    if (TouchState* touch = FindTouch(fingerId)) {
        touch->position = windowPx;
        touch->pressedThisFrame = true;
        touch->releasedThisFrame = false;
        return;
    }
    next_.touches.push_back({fingerId, windowPx, true, false});
}

void HeadlessPlatform::TouchMove(int fingerId, Vec2 windowPx) {
    if (TouchState* touch = FindTouch(fingerId)) {
        touch->position = windowPx;
    }
}

void HeadlessPlatform::TouchUp(int fingerId, Vec2 windowPx) {
    if (TouchState* touch = FindTouch(fingerId)) {
        touch->position = windowPx;
        // The touch is only marked, not erased, so the next Poll can still report the release.
        touch->releasedThisFrame = true;
    }
}

void HeadlessPlatform::SetAxes(float horizontal, float vertical, bool pressed) {
    next_.horizontalAxis = horizontal;
    next_.verticalAxis = vertical;
    // An axis at zero never counts as pressed: SetAxes(1, 0) flags only the horizontal one.
    next_.horizontalPressedThisFrame = pressed && horizontal != 0;
    next_.verticalPressedThisFrame = pressed && vertical != 0;
}

void HeadlessPlatform::SetFocus(bool hasFocus) {
    nextEvents_.hasFocus = hasFocus;
    nextEvents_.focusChanged = true;
}

void HeadlessPlatform::SetPaused(bool paused) {
    nextEvents_.paused = paused;
    nextEvents_.pauseChanged = true;
}

}  // namespace hb::engine
