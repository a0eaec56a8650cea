/*
 * Loops while enabled: each pass waits periodSec before starting a hop, so the first hop comes one
 * period late.
 */
#include "views/elements/PeriodicBounce.h"

#include "engine/core/Engine.h"

namespace hb {

void PeriodicBounce::OnEnable() { Object().StartRoutine(Bounce()); }

engine::Routine PeriodicBounce::Bounce() {
    while (true) {
        co_await engine::WaitSeconds{periodSec};
        GetEngine().Tweens().PunchPosition(Object(), hop, hopSec, 2, 0.4f);
    }
}

}  // namespace hb
