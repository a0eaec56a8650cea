#include "ui/BaseAnimatedScreen.h"

namespace hb {

void BaseAnimatedScreen::Show() {
    Object().SetActive(true);
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(IsShownParameter, true);
    } else {
        CallShown();
    }
}

void BaseAnimatedScreen::Hide() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(IsShownParameter, false);
    } else {
        CallHidden();
    }
}

void BaseAnimatedScreen::CallHidden() {
    // Shown again while the hide animation played: the state machine shows it once more.
    engine::Animator* animator = _animator.Get();
    if (animator != nullptr && animator->GetBool(IsShownParameter)) {
        return;
    }
    OnHidden();
    Object().SetActive(false);
}

}  // namespace hb
