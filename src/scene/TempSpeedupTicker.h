#pragma once

#include "engine/core/Component.h"
#include "engine/utils/DiContainer.h"

namespace hb {

class TempSpeedupModule;

/// Runs the tap accelerator's logic inside the engine's frame once the scene is injected: the
/// trim of old taps every fixed step, the recomputation of the pay per tap late in every frame.
class TempSpeedupTicker : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::DiContainer& container) override;

protected:
    void FixedUpdate(float fixedDtSec) override;
    void LateUpdate() override;

private:
    TempSpeedupModule* _module = nullptr;
};

}  // namespace hb
