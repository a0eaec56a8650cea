#pragma once

#include <memory>

#include "core/reactive/Event.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace hb::engine {

/// An on/off control: a left click or a submit flips it while interactable. Its check graphic,
/// if set, is enabled exactly while it is on.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other) : Cloneable(other), graphic_(other.graphic_), isOn_(other.isOn_) {}

    bool IsOn() const { return isOn_; }
    /// Sets the state; OnValueChanged is raised when it changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    /// Raised with the new state.
    Event<bool>& OnValueChanged() { return onValueChanged_; }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Flip();
    void ShowState();

    ComponentRef<Graphic> graphic_;
    bool isOn_ = false;
    Event<bool> onValueChanged_;
};

}  // namespace hb::engine
