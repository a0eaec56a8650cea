#pragma once

#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "views/elements/RepeatButton.h"

namespace hb {

/// Plays a repeat button on a state machine: the trigger "Clicked" on every press, the bool
/// "Hold" while it repeats. Both must outlive this component.
class AnimatedRepeatButton : public engine::Component {
public:
    static constexpr const char* ClickedTrigger = "Clicked";
    static constexpr const char* HoldBool = "Hold";

    AnimatedRepeatButton(RepeatButton& button, engine::Animator& animation);

private:
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
