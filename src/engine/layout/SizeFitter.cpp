/*
 * Writes the preferred size to the object along fitted axes, after LayoutPass has measured the
 * subtree for that axis.
 */
#include "engine/layout/SizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/layout/LayoutMeasure.h"

namespace hb::engine {

void SizeFitter::ApplyOwnSize(int axis) {
    if (fit_[axis] == Fit::Preferred) {
        Object().Layout().SetSizeAlong(axis, LayoutMeasure::Preferred(Object(), axis));
    }
}

}  // namespace hb::engine
