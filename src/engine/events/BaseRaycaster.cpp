/*
 * Builds the hit records for raycasters. The sorting values are copied when the hit is made, so a
 * later change to the object's sorting does not alter a hit already recorded.
 */
#include "engine/events/BaseRaycaster.h"

#include "engine/core/SceneObject.h"

namespace hb::engine {

RaycastResult BaseRaycaster::MakeHit(const SceneObject& object, int depth, Vec2 windowPx,
                                     Vec3 position) const {
    RaycastResult hit;
    hit.object = ObjectRef(const_cast<SceneObject*>(&object));  // results hand out the object for events
    hit.module = this;
    hit.sortingLayer = object.EffectiveSortingLayer();
    hit.sortingOrder = object.EffectiveSortingOrder();
    hit.depth = depth;
    hit.windowPosition = windowPx;
    hit.worldPosition = position;
    return hit;
}

}  // namespace hb::engine
