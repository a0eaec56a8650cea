#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "ui/AbstractScreen.h"

namespace hb {

/// A screen whose appearance and disappearance are played by a state machine with the bool
/// parameter "IsShown". Show activates the object and sets it; Hide clears it and leaves the
/// object active while the hide animation plays. The state machine reports back through
/// ScreenCall behaviours: CallShown when the show animation has ended, CallHidden when the hide
/// animation has, which deactivates the object. Without a state machine the screen appears and
/// disappears at once. ScreenStates gives a state machine of that shape.
class BaseAnimatedScreen : public AbstractScreen {
public:
    static constexpr const char* IsShownParameter = "IsShown";

    /// The screen's state machine; usually on the screen's own object.
    void SetAnimator(engine::Animator& animator) { _animator = animator; }

    void Show() override;
    void Hide() override;

    /// Reports Shown; for the state machine.
    void CallShown() { OnShown(); }
    /// Reports Hidden, then deactivates the object; for the state machine. Nothing when the
    /// screen was shown again during its hide animation.
    void CallHidden();

private:
    engine::ComponentRef<engine::Animator> _animator;
};

}  // namespace hb
