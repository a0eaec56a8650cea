#pragma once

#include <memory>

#include "core/reactive/Event.h"
#include "engine/core/Cloneable.h"
#include "engine/ui/Selectable.h"

namespace hb::engine {

/// A control that raises OnClick on a completed left click or a submit, while interactable.
///
/// The click event is held by pointer so that a screen can take it away (the button then
/// raises a fresh, empty one) and give it back later, handlers and all.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    using ClickEvent = Event<>;

    Button() = default;
    Button(const Button& other) : Cloneable(other) {}

    ClickEvent& OnClick() { return *onClick_; }
    /// Removes the click event with its handlers; the button keeps a new empty one.
    std::unique_ptr<ClickEvent> TakeOnClick();
    /// Puts a taken click event back, replacing the current one (nullptr: a new empty one).
    void GiveOnClick(std::unique_ptr<ClickEvent> onClick);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    /// A copy has the same settings and no click handlers.

private:
    void Press();

    std::unique_ptr<ClickEvent> onClick_ = std::make_unique<ClickEvent>();
};

}  // namespace hb::engine
