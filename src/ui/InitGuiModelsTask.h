#pragma once

#include "engine/core/Scene.h"
#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step 10: builds every screen model on the services of the earlier steps, registers
/// them with the scene's screen manager, lets every screen bind to its model and opens the main
/// screen. Needs the logic, the ad service and the tutorial in the service holder, and one
/// SimpleGuiManager in the scene (which may list no screens).
class InitGuiModelsTask : public IInitTask {
public:
    /// `scene` must outlive the task.
    explicit InitGuiModelsTask(engine::Scene& scene) : _scene(scene) {}

    void Start() override;

private:
    engine::Scene& _scene;
};

}  // namespace hb
