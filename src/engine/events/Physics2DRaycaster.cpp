/*
 * Finds the colliders under a pointer: the window position is turned into a world point once, then
 * a depth-first walk tests that point on active objects and appends the hits.
 */
#include "engine/events/Physics2DRaycaster.h"

#include "core/math/Vec3.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/PointerEventData.h"

namespace hb::engine {

void Physics2DRaycaster::Raycast(const PointerEventData& eventData,
                                 std::vector<RaycastResult>& results) const {
    int depth = 0;
    Walk(Object(), GetEngine().MainCamera().WindowToWorld(eventData.position), eventData.position, depth,
         results);
}

void Physics2DRaycaster::Walk(const SceneObject& object, Vec2 world, Vec2 windowPx, int& depth,
                              std::vector<RaycastResult>& results) const {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    // One counter runs through the whole recursion: a parent with two children gets 1, 2 and 3, so
    // an object visited later has the greater depth.
    ++depth;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* collider = dynamic_cast<const BoxCollider2D*>(&object.ComponentAt(i));
        if (collider == nullptr || !collider->Enabled() || !collider->OverlapPoint(world)) {
            continue;
        }
        results.push_back(MakeHit(object, depth, windowPx, Vec3{world.x, world.y, 0}));
        // A second overlapping collider would just repeat the object.
        break;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), world, windowPx, depth, results);
    }
}

}  // namespace hb::engine
