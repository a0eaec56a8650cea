#pragma once

#include "initialization/IInitTask.h"

namespace hb {

class TutorialExecutor;

/// Start-up step: builds the tutorial engine on the logic's generators and wallet and the
/// marker registry, and ties its steps to input blocking. The tutorial itself starts when the
/// whole chain has finished. Needs the logic.
class InitTutorialTask : public IInitTask {
public:
    void Start() override;

    /// A step that blocks input lets pointer input reach only its marked element
    /// (`InputReceiver`) until it is done.
    static void BindInputBlocking(TutorialExecutor& tutorial);
};

}  // namespace hb
