#pragma once

#include <memory>

#include "core/math/Vec2.h"
#include "engine/core/Cloneable.h"
#include "engine/events/BaseRaycaster.h"

namespace hb::engine {

class SceneObject;

/// Hits the BoxCollider2D components below its object (put it on the root of the world
/// objects), seen through the engine's main camera.
class Physics2DRaycaster : public Cloneable<Physics2DRaycaster, BaseRaycaster> {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

private:
    void Walk(const SceneObject& object, Vec2 world, Vec2 windowPx, int& depth,
              std::vector<RaycastResult>& results) const;
};

}  // namespace hb::engine
