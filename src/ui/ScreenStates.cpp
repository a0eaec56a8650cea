/*
 * Lays out the show and hide states of an animated screen on an Animator, with one bool parameter
 * driving them and ScreenCall behaviours reporting back.
 */
#include "ui/ScreenStates.h"

#include <memory>
#include <utility>

#include "ui/BaseAnimatedScreen.h"
#include "ui/ScreenCall.h"

namespace hb {

void ScreenStates::AddTo(engine::Animator& animator, float showSec, float hideSec,
                         std::function<void(float)> showMotion, std::function<void(float)> hideMotion) {
    using Condition = engine::Animator::Condition;
    const Condition shown{BaseAnimatedScreen::IsShownParameter, Condition::Mode::If};
    const Condition hidden{BaseAnimatedScreen::IsShownParameter, Condition::Mode::IfNot};
    animator.AddParameter(BaseAnimatedScreen::IsShownParameter, engine::Animator::ParameterType::Bool);
    animator.AddState(Hidden);
    animator.AddState(Showing, showSec).motion = std::move(showMotion);
    animator.AddState(Shown).behaviours.push_back(std::make_shared<ScreenCall>(ScreenState::Shown));
    engine::Animator::State& hiding = animator.AddState(Hiding, hideSec);
    hiding.motion = std::move(hideMotion);
    hiding.behaviours.push_back(std::make_shared<ScreenCall>(ScreenState::Hidden));
    animator.SetDefaultState(Hidden);
    animator.AddTransition(Hidden, Showing, {shown});
    // Clearing IsShown during the show motion skips Shown, so CallShown is not made, yet
    // CallHidden still follows when Hiding is left.
    animator.AddTransition(Showing, Hiding, {hidden});
    animator.AddTransition(Showing, Shown, {}, true);
    animator.AddTransition(Shown, Hiding, {hidden});
    // Hiding has no other way out: if IsShown is set again meanwhile, the hide motion finishes
    // first and Hidden then leads to Showing.
    animator.AddTransition(Hiding, Hidden, {}, true);
    if (animator.CurrentState().empty() && animator.IsActiveAndEnabled()) {
        animator.Play(Hidden);  // enabled before it had states
    }
}

}  // namespace hb
