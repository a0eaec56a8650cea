#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step: builds the logic service from what the earlier steps loaded (which runs the
/// offline catch-up) and publishes it as `ServiceHolder::Logic()`. Needs the balance, the state,
/// the shop data, the ad service and the click speed-up in the service holder.
class InitLogicTask : public IInitTask {
public:
    void Start() override;
};

}  // namespace hb
