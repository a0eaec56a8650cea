#pragma once

#include <memory>

#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace hb::engine {

/// A rectangle on a world object that pointers can hit (Physics2DRaycaster). Its size and
/// offset are in the object's local units and turn and scale with the object.
class BoxCollider2D : public Cloneable<BoxCollider2D> {
public:
    Vec2 size{1, 1};
    Vec2 offset;

    /// Whether a world point lies inside.
    bool OverlapPoint(Vec2 world) const;
    /// Axis-aligned bounds in world units.
    Rect WorldBounds() const;

private:
    Rect LocalBox() const { return {offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y}; }
};

}  // namespace hb::engine
