#pragma once

#include <memory>

#include "core/reactive/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/SceneObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/Button.h"

namespace hb {

/// Repeats a button's click while it is held: a press takes the button's click event, and after
/// the hold delay invokes it again and again, each wait shorter than the last down to _minDelay,
/// until the pointer lifts or leaves or the button stops being interactable. The button's own
/// click on release still happens as for any button. Sits on the Button's object.
///
/// Only a press starts repeating (a mouse merely passing over never does). The taken click
/// event always goes back to the button, and every RepeatStart is followed by one RepeatEnd,
/// also when repeating is stopped or this component is switched off while the pointer is down.
class RepeatButton : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    static constexpr float _minDelay = 0.03f;  // seconds between repeats at full speed
    static constexpr float _speed = 3.0f;      // how fast the wait shrinks, per second

    /// A press that will repeat; the first repeat; the end of repeating.
    Event<> Clicked;
    Event<> RepeatStart;
    Event<> RepeatEnd;

    /// Scene set-up: seconds held before the first repeat.
    void SetDelay(float delaySec) { _delay = delaySec; }
    /// Whether the repeat routine runs.
    bool Repeating() const { return static_cast<bool>(_routine); }
    /// Stops repeating and gives the click event back.
    void Stop();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override { Stop(); }

private:
    engine::Button& ButtonOnObject();
    void GiveEventBack();
    /// RepeatEnd, once, after a RepeatStart.
    void EndRepeat();
    engine::Routine Repeat();

    float _delay = 0.4f;
    engine::ComponentRef<engine::Button> _button;
    std::unique_ptr<engine::Button::ClickEvent> _event;  // the button's click, taken at the press
    engine::RoutineHandle _routine;
    bool _repeating = false;  // between RepeatStart and RepeatEnd
};

}  // namespace hb
