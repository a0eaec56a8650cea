#pragma once

#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PressFeedback.h"

namespace hb::engine {

/// The base of the controls the player operates (Button, Toggle, InputField): whether it reacts,
/// taking the selection on a left press, and showing its state: normal, highlighted while the
/// pointer is over it, pressed while a press on it is held there, disabled while it is not
/// interactable. The state tints its target graphic (the Graphic on its object unless set), and
/// a press punches its object's scale, so every control answers a press at once.
///
/// The state is worked out on pointer events, SetInteractable, enabling and a change of a
/// CanvasGroup above it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class State : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Interactable, active and enabled, and allowed by every CanvasGroup above it.
    bool IsInteractable() const;
    /// Whether it holds the event system's selection.
    bool IsSelected() const { return selected_; }
    State CurrentState() const;
    /// The tints and punch; changes show from the next state change.
    PressFeedback& Feedback() { return feedback_; }
    /// The graphic its state tints.
    void SetTargetGraphic(Graphic* graphic);
    /// Shows the state anew (faded) after a change above it; a CanvasGroup calls it.
    void RefreshState() { ShowState(true); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Component(other),
          interactable_(other.interactable_),
          feedback_(other.feedback_),
          target_(other.target_),
          targetSet_(other.targetSet_) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Tints the target for the current state: faded, or at once.
    void ShowState(bool fade);
    Color TintFor(State state) const;

    bool interactable_ = true;
    bool selected_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
    PressFeedback feedback_;
    ComponentRef<Graphic> target_;
    bool targetSet_ = false;  // set by hand, not found at Awake
    Tween fade_;
    Tween punch_;
};

}  // namespace hb::engine
