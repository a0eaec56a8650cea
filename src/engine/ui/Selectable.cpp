/*
 * Keeps a control's hover, press and selection flags and turns them into a tint on its target
 * graphic. Pointer events and changes of interactability update the flags or settings and then
 * call ShowState, which works out the state afresh and fades or jumps to its colour. A left press
 * also takes the selection and punches the object's scale. At most one fade and one punch are
 * kept, each stopped before the next starts.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"

namespace hb::engine {

namespace {

Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

bool IsLeft(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}

}  // namespace

void Selectable::SetInteractable(bool on) {
    // Setting the same value again leaves a running fade undisturbed.
    if (on != interactable_) {
        interactable_ = on;
        ShowState(true);
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

Selectable::State Selectable::CurrentState() const {
    // Disabled outranks the pointer flags, which are kept and count again once the control can be
    // used.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    // A press held but dragged off the control shows as Normal, and as Pressed again when the
    // pointer comes back before release.
    if (hovered_ && pressed_) {
        return State::Pressed;
    }
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = ComponentRef<Graphic>(graphic);
    // Set even for a null graphic, so Awake does not then look one up and a control can go without
    // a tint.
    targetSet_ = true;
    ShowState(false);
}

void Selectable::Awake() {
    if (!targetSet_) {
        target_ = ComponentRef<Graphic>(Object().GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() { ShowState(false); }

void Selectable::OnDisable() {
    // Both flags are dropped so that the control does not come back hovered or pressed when it is
    // enabled again.
    hovered_ = false;
    pressed_ = false;
    ShowState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsLeft(eventData) || !IsInteractable()) {
        return;
    }
    eventData.GetEventSystem().SetSelected(&Object(), eventData);
    pressed_ = true;
    hovered_ = true;  // a touch is over what it presses
    ShowState(true);
    if (feedback_.punch != 0 && feedback_.punchSec > 0) {
        // Otherwise a second quick press would start from a half-squeezed scale and take that as
        // the size to return to.
        punch_.Kill(true);  // back to the resting scale first
        const float punch = feedback_.punch;
        // One squeeze and a small swing back.
        punch_ = GetEngine().Tweens().PunchScale(Object(), {punch, punch, 0}, feedback_.punchSec, 1, 0.5f);
        // Lets the press be answered even while game time is slowed or stopped.
        punch_.SetIgnoreTimeScale(true);
    }
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Does not ask whether the control is interactable: one disabled during a press must still
    // forget it on release.
    if (IsLeft(eventData)) {
        pressed_ = false;
        ShowState(true);
    }
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    // Recorded even while disabled, so the highlight is right as soon as the control becomes
    // interactable under a resting pointer.
    hovered_ = true;
    ShowState(true);
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    hovered_ = false;
    ShowState(true);
}

// No tint depends on the selection, so there is nothing to show anew.
void Selectable::OnSelect(BaseEventData& /*eventData*/) { selected_ = true; }

void Selectable::OnDeselect(BaseEventData& /*eventData*/) { selected_ = false; }

Color Selectable::TintFor(State state) const {
    switch (state) {
        case State::Highlighted:
            return feedback_.highlighted;
        case State::Pressed:
            return feedback_.pressed;
        case State::Disabled:
            return feedback_.disabled;
        case State::Normal:
            break;
    }
    return feedback_.normal;
}

void Selectable::ShowState(bool fade) {
    Graphic* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    // Stopped even when the new tint is set at once, or the old fade would go on writing its
    // colours over it.
    fade_.Kill();
    const Color to = TintFor(CurrentState());
    // Read after the old fade is stopped, so the new one starts from the tint the graphic has at
    // that moment.
    const Color from = target->Tint();
    // Without a fade time, a colour change or an active object there is nothing to animate, and
    // the tint is simply set.
    if (!fade || feedback_.fadeSec <= 0 || from == to || !Object().ActiveInHierarchy()) {
        target->SetTint(to);
        return;
    }
    // The fade can outlive the graphic, so the callback holds a reference it checks on each step
    // instead of the raw pointer.
    ComponentRef<Graphic> graphic(target);
    // Animates a share from 0 to 1 and mixes the two captured colours by it: red going from 1 to
    // 0.6 is at 0.9 when the share is 0.25.
    fade_ = GetEngine()
                .Tweens()
                .Float([] { return 0.f; },
                       [graphic, from, to](float t) {
                           if (Graphic* tinted = graphic.Get()) {
                               tinted->SetTint(Mix(from, to, t));
                           }
                       },
                       1, feedback_.fadeSec)
                .SetTarget(Object())
                .SetIgnoreTimeScale(true);
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(target_); }

}  // namespace hb::engine
