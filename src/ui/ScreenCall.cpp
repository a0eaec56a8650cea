/*
 * Forwards an animator's state changes to an animated screen, each callback acting only for its
 * own _reportState.
 */
#include "ui/ScreenCall.h"

#include "engine/anim/Animator.h"

namespace hb {

BaseAnimatedScreen* ScreenCall::ScreenOf(const engine::Animator& animator) const {
    // A screen given at construction is final: whatever Get returns is used, with no fallback to
    // the animator's object.
    if (_screen.Address() != nullptr) {
        return _screen.Get();
    }
    return animator.Object().GetComponent<BaseAnimatedScreen>();
}

void ScreenCall::OnStateEnter(engine::Animator& animator, const std::string& /*state*/) {
    BaseAnimatedScreen* screen = ScreenOf(animator);
    if (screen != nullptr && _reportState == ScreenState::Shown) {
        screen->CallShown();
    }
}

void ScreenCall::OnStateExit(engine::Animator& animator, const std::string& /*state*/) {
    BaseAnimatedScreen* screen = ScreenOf(animator);
    if (screen != nullptr && _reportState == ScreenState::Hidden) {
        screen->CallHidden();
    }
}

}  // namespace hb
