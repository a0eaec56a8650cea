/*
 * Lets the standard pointer module handle a move, a drag or a focused object only when the object
 * involved passes the receiver filter. The overrides ask Passes first and otherwise do nothing or
 * report no focus. An empty receiver id or the dialog layer lets an object through before its
 * marker is looked at.
 */
#include "input/CustomInputModule.h"

#include "views/elements/InterfaceMarker.h"

namespace hb {

bool CustomInputModule::Passes(const engine::SceneObject& object, bool markerAbove) const {
    if (Reciever().empty()) {
        return true;
    }
    if (const engine::SceneObject* dialogs = _dialogs.Get(); dialogs && dialogs->IsSelfOrAncestorOf(object)) {
        return true;
    }
    // A pointer may hit a child of the marked element, so its parents are searched too; focus must
    // rest on the marked object itself.
    const InterfaceMarker* marker =
        markerAbove ? object.GetComponentInParent<InterfaceMarker>() : object.GetComponent<InterfaceMarker>();
    return marker != nullptr && marker->Id() == Reciever();
}

bool CustomInputModule::CanProcessEvent(const engine::PointerEventData& eventData) const {
    const engine::SceneObject* hit = eventData.pointerCurrentRaycast.object.Get();
    return hit == nullptr || Passes(*hit, true);
}

engine::SceneObject* CustomInputModule::GetFocusedObject() const {
    engine::SceneObject* focused = PointerInputModule::GetFocusedObject();
    return focused == nullptr || Passes(*focused, false) ? focused : nullptr;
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
