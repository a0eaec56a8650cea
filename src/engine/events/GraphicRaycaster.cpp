/*
 * Collects the UI graphics under a pointer by one depth-first walk, parents before children. The
 * blocking flag is handed down by value and the depth counter by reference, so a group affects
 * just its own subtree while depth keeps rising across siblings. Hits are appended to the caller's
 * vector in walk order.
 */
#include "engine/events/GraphicRaycaster.h"

#include "core/math/Vec3.h"
#include "engine/core/SceneObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace hb::engine {

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    for (const SceneObject* above = Object().Parent(); above != nullptr; above = above->Parent()) {
        if (above->GetComponent<GraphicRaycaster>() != nullptr) {
            return;  // the outer raycaster walks this subtree
        }
    }
    int depth = 0;
    Walk(Object(), true, eventData.position, depth, results);
}

void GraphicRaycaster::Walk(const SceneObject& object, bool blocking, Vec2 windowPx, int& depth,
                            std::vector<RaycastResult>& results) const {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    if (const auto* inner = object.GetComponent<GraphicRaycaster>();
        inner && inner != this && !inner->Enabled()) {
        return;
    }
    ++depth;
    // Clips and groups are settled before the graphics are tested, since a mask or group may come
    // after the graphic among the components.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.Enabled()) {
            continue;
        }
        if (component.ClipsSubtree() && !object.Layout().ContainsWindowPoint(windowPx)) {
            return;  // clipped away: nothing below takes the pointer
        }
        // Below a parent that does not block, a group that ignores parents and blocks gives (false
        // || true) && true, so its subtree takes hits again. That is why the walk goes on below a
        // non-blocking object.
        if (auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
            blocking = (blocking || group->IgnoreParentGroups()) && group->BlocksRaycasts();
        }
    }
    if (blocking) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
            if (graphic == nullptr || !graphic->Enabled() || !graphic->RaycastTarget() ||
                !graphic->Raycast(windowPx)) {
                continue;
            }
            Vec2 local = object.Layout().WindowToLocal(windowPx);
            results.push_back(MakeHit(object, depth, windowPx, Vec3{local.x, local.y, 0}));
            break;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), blocking, windowPx, depth, results);
    }
}

}  // namespace hb::engine
