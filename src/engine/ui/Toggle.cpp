/*
 * Clicks, submits and code all change the state through SetIsOn, which updates the graphic before
 * raising the event, so listeners see both in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/events/PointerEventData.h"

namespace hb::engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ShowState();
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = ComponentRef<Graphic>(graphic);
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        Flip();
    }
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) { Flip(); }

void Toggle::Flip() {
    // Guards user input only; code can still call SetIsOn on a toggle that is not interactable.
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    // The copy constructor takes over the original's graphic, so a clone needs its reference
    // remapped.
    map.Remap(graphic_);
}

}  // namespace hb::engine
