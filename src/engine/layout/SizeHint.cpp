/*
 * Marks the object's layout changed when a hint gets a new value; setting the same value again
 * triggers nothing.
 */
#include "engine/layout/SizeHint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SetIfChanged.h"

namespace hb::engine {

void SizeHint::SetPreferredWidth(float width) {
    if (SetIfChanged(width_, width)) {
        Object().MarkLayoutChanged();
    }
}

void SizeHint::SetPreferredHeight(float height) {
    if (SetIfChanged(height_, height)) {
        Object().MarkLayoutChanged();
    }
}

}  // namespace hb::engine
