/*
 * Gives press feedback on pointer down and raises the click event separately, on a completed
 * click.
 */
#include "views/elements/WorldButton.h"

#include "engine/core/Engine.h"

namespace hb {

void WorldButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    engine::SceneObject& art = _art ? *_art.Get() : Object();
    // Completes a running punch first, so quick presses don't build on a half-scaled object.
    _punch.Kill(true);
    _punch = GetEngine().Tweens().PunchScale(art, {PunchScale, PunchScale, 0}, PunchSec, 1, 0);
}

void WorldButton::OnPointerClick(engine::PointerEventData& /*eventData*/) { _onClick.Invoke(); }

}  // namespace hb
