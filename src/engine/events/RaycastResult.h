#pragma once

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SortingLayer.h"

namespace hb::engine {

class BaseRaycaster;

/// One object under a pointer. Pointer data keeps results across frames, so the object is held
/// through a handle that notices destruction.
struct RaycastResult {
    ObjectRef object;
    const BaseRaycaster* module = nullptr;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    int depth = 0;        // place in drawing order within its raycaster: higher is drawn later
    Vec2 windowPosition;  // the pointer, window pixels
    Vec3 worldPosition;   // the pointer in the hit object's space (canvas units for UI)

    bool IsValid() const { return object.Get() != nullptr; }
    /// Whether this hit lies above `other`: drawn later in the sorting order.
    bool IsAbove(const RaycastResult& other) const;
};

}  // namespace hb::engine
