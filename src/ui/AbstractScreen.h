#pragma once

#include <typeindex>

#include "core/reactive/Event.h"
#include "engine/core/Component.h"
#include "ui/IViewModelProvider.h"

namespace hb {

/// A screen or dialog of the game, a component on the screen's root object. It serves one model
/// type and is shown and hidden only by SimpleGuiManager.
class AbstractScreen : public engine::Component {
public:
    /// The type of the model this screen serves.
    virtual std::type_index ViewModelType() const = 0;
    /// Fetches the model and subscribes to it; once, before the first Show.
    virtual void Init(IViewModelProvider& viewModelProvider) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Raised once the screen is on show (at once, or when its show animation has ended).
    Event<> Shown;
    /// Raised once the screen is gone.
    Event<> Hidden;

protected:
    /// Hooks for subclasses; the bases never call them.
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Raise Shown and Hidden; subclasses that override them call these.
    virtual void OnShown() { Shown.Invoke(); }
    virtual void OnHidden() { Hidden.Invoke(); }
};

}  // namespace hb
