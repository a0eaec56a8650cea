/*
 * Walks an object's components to find the size it asks for along one axis.
 */
#include "engine/layout/LayoutMeasure.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/layout/IPreferredSize.h"
#include "engine/layout/SizeHint.h"

namespace hb::engine {

float LayoutMeasure::Preferred(const SceneObject& object, int axis) {
    float largest = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.Enabled()) {
            continue;
        }
        // Returns at once, so the hint also beats larger sizes found earlier in the loop. A hint
        // that leaves this axis negative is passed over.
        if (const auto* hint = dynamic_cast<const SizeHint*>(&component); hint && hint->Sets(axis)) {
            return hint->Along(axis);
        }
        if (const auto* sized = dynamic_cast<const IPreferredSize*>(&component)) {
            // The height depends on the width the object has now, so widths must be applied before
            // heights are asked.
            const float size =
                axis == 0 ? sized->PreferredWidth() : sized->PreferredHeight(object.Layout().Size().x);
            largest = std::max(largest, size);
        }
    }
    return largest;
}

}  // namespace hb::engine
