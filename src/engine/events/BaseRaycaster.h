#pragma once

#include <vector>

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"
#include "engine/core/Component.h"
#include "engine/events/RaycastResult.h"

namespace hb::engine {

class PointerEventData;
class SceneObject;

/// Finds the objects under a pointer within its own object's subtree. Add raycasters to the
/// EventSystem; only enabled ones on active objects are asked.
class BaseRaycaster : public Component {
public:
    /// Appends the hits under `eventData.position` to `results`, in any order.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;

    /// A hit on `object` by this raycaster, with the object's sorting in force.
    RaycastResult MakeHit(const SceneObject& object, int depth, Vec2 windowPx, Vec3 position) const;
};

}  // namespace hb::engine
