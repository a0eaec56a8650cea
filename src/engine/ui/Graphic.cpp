/*
 * The default hit test looks only at the rectangle, not at RaycastTarget or the colour's alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

bool Graphic::Raycast(Vec2 windowPx) const {
    const RectTransform* rect = Object().GetRectTransform();
    return rect != nullptr && rect->ContainsWindowPoint(windowPx);
}

}  // namespace hb::engine
