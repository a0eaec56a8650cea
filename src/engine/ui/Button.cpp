/*
 * Left clicks and submits both end in Press, which checks interactability at that moment before
 * raising the click event.
 */
#include "engine/ui/Button.h"

#include "engine/events/PointerEventData.h"

namespace hb::engine {

std::unique_ptr<Button::ClickEvent> Button::TakeOnClick() {
    return std::exchange(onClick_, std::make_unique<ClickEvent>());
}

void Button::GiveOnClick(std::unique_ptr<ClickEvent> onClick) {
    // Null is swapped for an empty event, so OnClick and Press can dereference onClick_ unchecked.
    onClick_ = onClick ? std::move(onClick) : std::make_unique<ClickEvent>();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        Press();
    }
}

void Button::OnSubmit(BaseEventData& /*eventData*/) { Press(); }

void Button::Press() {
    if (IsInteractable()) {
        onClick_->Invoke();
    }
}

}  // namespace hb::engine
