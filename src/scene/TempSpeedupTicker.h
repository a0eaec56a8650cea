#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "services/logic/TempSpeedupModule.h"

namespace hb {

/// Runs the click speed-up module's work inside the engine's frame: dropping old taps every
/// fixed step, the revenue late in the frame. One per scene, beside the module's owner.
class TempSpeedupTicker : public engine::Component {
public:
    explicit TempSpeedupTicker(std::shared_ptr<TempSpeedupModule> module) : _module(std::move(module)) {}

protected:
    void FixedUpdate(float /*fixedDtSec*/) override { _module->FixedUpdate(); }
    void LateUpdate() override { _module->LateUpdate(); }

private:
    std::shared_ptr<TempSpeedupModule> _module;
};

}  // namespace hb
