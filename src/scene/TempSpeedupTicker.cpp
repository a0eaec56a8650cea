/*
 * Forwards the engine's fixed and late updates to the module that Inject looks up, and does
 * nothing while none was found.
 */
#include "scene/TempSpeedupTicker.h"

#include "services/logic/TempSpeedupModule.h"

namespace hb {

void TempSpeedupTicker::Inject(engine::DiContainer& container) {
    _module = container.TryResolve<TempSpeedupModule>();
}

void TempSpeedupTicker::FixedUpdate(float /*fixedDtSec*/) {
    if (_module != nullptr) {
        _module->FixedUpdate();
    }
}

void TempSpeedupTicker::LateUpdate() {
    if (_module != nullptr) {
        _module->LateUpdate();
    }
}

}  // namespace hb
