#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace hb::engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        for (std::size_t i = 0; i < current->ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(&current->ComponentAt(i));
            if (group == nullptr || !group->Enabled()) {
                continue;
            }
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
