/*
 * Answers whether groups let an object react, by walking from it to the root, and refreshes the
 * selectables below when an interaction flag really changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace hb::engine {

void CanvasGroup::SetInteractable(bool on) {
    if (on != interactable_) {
        // Stored before the refresh, so a selectable that asks AllowsInteraction meanwhile gets
        // the new value.
        interactable_ = on;
        RefreshSelectables();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on != ignoreParentGroups_) {
        ignoreParentGroups_ = on;
        RefreshSelectables();
    }
}

void CanvasGroup::RefreshSelectables() const {
    for (Selectable* selectable : Object().GetComponentsInChildren<Selectable>()) {
        selectable->RefreshState();
    }
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        for (std::size_t i = 0; i < current->ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(&current->ComponentAt(i));
            // A disabled group neither blocks nor stops the walk.
            if (group == nullptr || !group->Enabled()) {
                continue;
            }
            // Tested before ignoreParentGroups_, so a group that ignores its parents still blocks
            // through its own flag.
            if (!group->interactable_) {
                return false;
            }
            if (group->ignoreParentGroups_) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace hb::engine
