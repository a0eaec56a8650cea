/*
 * Tracks which object a pointer pressed now and before, and resets the pointer's state for reuse.
 */
#include "engine/events/PointerEventData.h"

namespace hb::engine {

void PointerEventData::SetPointerPress(SceneObject* object) {
    // A destroyed object fails the Get() test, so a new object at the same address still counts as
    // another press.
    if (pointerPress_.Address() == object && pointerPress_.Get() == object) {
        return;
    }
    lastPress_ = pointerPress_;
    pointerPress_ = ObjectRef(object);
}

void PointerEventData::Clear() {
    ClearKeepingClicks();
    pointerId = 0;
    clickCount = 0;
    clickTime = 0;
    lastPress_.Reset();
}

void PointerEventData::ClearKeepingClicks() {
    // pointerId is left alone, as pointer lookup matches on it.
    Reset();
    button = InputButton::Left;
    position = delta = pressPosition = scrollDelta = Vec2{};
    eligibleForClick = false;
    useDragThreshold = true;
    dragging = false;
    pointerCurrentRaycast = pointerPressRaycast = RaycastResult{};
    pointerEnter.Reset();
    rawPointerPress.Reset();
    pointerDrag.Reset();
    pointerClick.Reset();
    hovered.clear();
    pointerPress_.Reset();
}

}  // namespace hb::engine
