#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"

namespace hb::engine {

/// The base of the controls the player operates (Button, Toggle, InputField): whether it reacts,
/// and taking the selection on a left press.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Interactable, active and enabled, and allowed by every CanvasGroup above it.
    bool IsInteractable() const;
    /// Whether it holds the event system's selection.
    bool IsSelected() const { return selected_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other) : Component(other), interactable_(other.interactable_) {}

private:
    bool interactable_ = true;
    bool selected_ = false;
};

}  // namespace hb::engine
