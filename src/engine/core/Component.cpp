/*
 * Switches a component on or off and lets its owner run the matching activation step, but only
 * when the flag really changes and the object is active.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace hb::engine {

Engine& Component::GetEngine() const { return object_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before the component belongs to an object, only the flag is stored.
    if (object_ == nullptr) {
        return;
    }
    object_->MarkLayoutChanged();  // it may be what sizes its object
    if (!object_->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        object_->ActivateComponent(*this);
    } else {
        object_->DeactivateComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return object_ != nullptr && enabled_ && object_->ActiveInHierarchy();
}

}  // namespace hb::engine
