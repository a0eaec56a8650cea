#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step: builds the screen models and shows the main screen.
/// Placeholder for now: completes at once.
class InitGuiModelsTask : public IInitTask {
public:
    void Start() override;
};

}  // namespace hb
