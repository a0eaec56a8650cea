/*
 * Hit tests run in local space, so a turned box is matched exactly, while WorldBounds may cover
 * more.
 */
#include "engine/events/BoxCollider2D.h"

#include "engine/core/SceneObject.h"

namespace hb::engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    return LocalBox().Contains(Object().LocalToWorld().Inverse().Apply(world));
}

Rect BoxCollider2D::WorldBounds() const { return Object().LocalToWorld().ApplyBounds(LocalBox()); }

}  // namespace hb::engine
