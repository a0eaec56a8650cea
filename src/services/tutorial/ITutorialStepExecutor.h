#pragma once

#include <functional>

#include "core/data/Trigger.h"

namespace hb {

/// Watches one kind of condition of a tutorial step.
class ITutorialStepExecutor {
public:
    virtual ~ITutorialStepExecutor() = default;

    /// Arms the executor when `trigger` holds its kind of condition and answers true; it then
    /// calls `completed` once the condition is met (possibly at once, inside this call).
    /// Otherwise answers false and stays unarmed. Every call drops the previous arming.
    virtual bool Execute(const Trigger& trigger, std::function<void()> completed) = 0;
};

}  // namespace hb
