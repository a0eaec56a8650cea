#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"

namespace hb::engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) {
        eventData.GetEventSystem().SetSelected(&Object(), eventData);
    }
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) { selected_ = true; }

void Selectable::OnDeselect(BaseEventData& /*eventData*/) { selected_ = false; }

}  // namespace hb::engine
