/*
 * Drives hold-to-repeat by borrowing the button's click event. A press takes the event and starts
 * Repeat, which invokes it at shrinking intervals; Stop ends the routine, raises RepeatEnd if due
 * and hands the event back.
 */
#include "views/elements/RepeatButton.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/events/PointerEventData.h"

namespace hb {

engine::Button& RepeatButton::ButtonOnObject() {
    if (!_button) {
        _button = Object().GetComponent<engine::Button>();
        if (!_button) {
            throw std::logic_error("RepeatButton on '" + Object().Name() + "' needs a Button on its object");
        }
    }
    return *_button.Get();
}

void RepeatButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button& button = ButtonOnObject();
    if (eventData.button != engine::PointerEventData::InputButton::Left || !button.IsInteractable()) {
        return;
    }
    // Returns an event still held from an earlier press before taking it again.
    Stop();
    _event = button.TakeOnClick();
    _routine = Object().StartRoutine(Repeat());
    Clicked.Invoke();
}

void RepeatButton::OnPointerUp(engine::PointerEventData& /*eventData*/) { Stop(); }

void RepeatButton::OnPointerExit(engine::PointerEventData& /*eventData*/) { Stop(); }

void RepeatButton::Stop() {
    if (_routine) {
        Object().StopRoutine(std::exchange(_routine, {}));
    }
    EndRepeat();
    GiveEventBack();
}

void RepeatButton::EndRepeat() {
    if (_repeating) {
        _repeating = false;
        RepeatEnd.Invoke();
    }
}

void RepeatButton::GiveEventBack() {
    if (_event) {
        ButtonOnObject().GiveOnClick(std::move(_event));
    }
}

engine::Routine RepeatButton::Repeat() {
    co_await engine::WaitSeconds{_delay};
    _repeating = true;
    RepeatStart.Invoke();
    float delay = _delay;
    while (true) {
        if (_event) {
            _event->Invoke();  // may stop this routine: the handler may find nothing more to buy
        }
        // Stop, called from the click handler, empties _routine; that ends the loop here.
        if (!_routine) {
            co_return;
        }
        const float step = GetEngine().Time().deltaTime * _speed;
        // Moves delay a fraction of the way to _minDelay: with a 0.02 s frame step is 0.06, so 0.4
        // becomes about 0.378. The cap at 1 keeps a long frame from overshooting.
        delay += (_minDelay - delay) * (step < 1 ? step : 1);
        co_await engine::WaitSeconds{delay};
        // Ends the repeating only; the event stays taken until the next Stop, on pointer up, exit
        // or disable.
        if (!ButtonOnObject().IsInteractable()) {
            _routine = {};
            EndRepeat();
            co_return;
        }
    }
}

}  // namespace hb
