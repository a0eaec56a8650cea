#pragma once

#include <cstdint>
#include <vector>

#include "core/math/Vec2.h"
#include "engine/core/SceneObject.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/RaycastResult.h"

namespace hb::engine {

/// The state of one pointer (a finger, or one mouse button) kept by the input module from
/// frame to frame. Object fields are ObjectRefs: an object destroyed meanwhile reads as none.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton : std::uint8_t { Left, Right, Middle };

    using BaseEventData::BaseEventData;

    int pointerId = 0;  // finger id, or a kMouse... id
    InputButton button = InputButton::Left;
    Vec2 position;       // window pixels, y down
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where the current press began
    Vec2 scrollDelta;
    int clickCount = 0;
    double clickTime = 0;  // unscaled seconds of the last press
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    RaycastResult pointerCurrentRaycast;  // this frame's top hit
    RaycastResult pointerPressRaycast;    // the top hit when the press began
    ObjectRef pointerEnter;               // the object the pointer is over (that got the enter event)
    ObjectRef rawPointerPress;            // the object hit by the press, handler or not
    ObjectRef pointerDrag;                // the object that would be dragged
    ObjectRef pointerClick;               // the click handler found at the press
    std::vector<ObjectRef> hovered;       // the objects that got enter and not yet exit

    /// The object that took the press (the pointer-down receiver or the click handler).
    SceneObject* PointerPress() const { return pointerPress_.Get(); }
    /// Setting another object remembers the previous one as LastPress (click counting).
    void SetPointerPress(SceneObject* object);
    SceneObject* LastPress() const { return lastPress_.Get(); }

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
    /// Forgets everything of the pointer but keeps the storage (for reuse by another finger).
    void Clear();
    /// Forgets the pointer but keeps its clicks (count, time and the object last pressed), so a
    /// finger that lifts and taps again soon counts a double tap.
    void ClearKeepingClicks();

private:
    ObjectRef pointerPress_;
    ObjectRef lastPress_;
};

}  // namespace hb::engine
