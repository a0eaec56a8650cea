/*
 * Enabling schedules one delayed call, which looks the controller up when it fires and does
 * nothing without one.
 */
#include "effects/PlayWelcome.h"

#include "engine/core/CloneMap.h"

namespace hb {

void PlayWelcome::OnEnable() {
    Object().Invoke(kDelaySec, [this] {
        if (CharacterAnimController* controller = _controller.Get()) {
            controller->SetWelcome();
        }
    });
}

void PlayWelcome::RemapReferences(const engine::CloneMap& map) { map.Remap(_controller); }

}  // namespace hb
