/*
 * Maps a repeat button's events onto animator parameters: a click fires a trigger, and repeating
 * holds a bool. The component stores the subscriptions beside each other.
 */
#include "views/elements/AnimatedRepeatButton.h"

namespace hb {

AnimatedRepeatButton::AnimatedRepeatButton(RepeatButton& button, engine::Animator& animation) {
    _subscriptions.push_back(
        button.Clicked.Subscribe([&animation] { animation.SetTrigger(ClickedTrigger); }));
    _subscriptions.push_back(
        button.RepeatStart.Subscribe([&animation] { animation.SetBool(HoldBool, true); }));
    _subscriptions.push_back(
        button.RepeatEnd.Subscribe([&animation] { animation.SetBool(HoldBool, false); }));
}

}  // namespace hb
