#include "input/CustomInputModule.h"

#include "views/elements/InterfaceMarker.h"

namespace hb {

bool CustomInputModule::CanProcessEvent(const engine::PointerEventData& eventData) const {
    const engine::SceneObject* hit = eventData.pointerCurrentRaycast.object.Get();
    if (hit == nullptr || Reciever().empty()) {
        return true;
    }
    const InterfaceMarker* marker = hit->GetComponentInParent<InterfaceMarker>();
    return marker != nullptr && marker->Id() == Reciever();
}

engine::SceneObject* CustomInputModule::GetFocusedObject() const {
    engine::SceneObject* focused = PointerInputModule::GetFocusedObject();
    if (Reciever().empty() || focused == nullptr) {
        return focused;
    }
    const InterfaceMarker* marker = focused->GetComponent<InterfaceMarker>();
    return marker != nullptr && marker->Id() == Reciever() ? focused : nullptr;
}

void CustomInputModule::ProcessMove(engine::PointerEventData& eventData) {
    if (CanProcessEvent(eventData)) {
        PointerInputModule::ProcessMove(eventData);
    }
}

void CustomInputModule::ProcessDrag(engine::PointerEventData& eventData) {
    if (CanProcessEvent(eventData)) {
        PointerInputModule::ProcessDrag(eventData);
    }
}

}  // namespace hb
