#pragma once

#include <functional>

#include "core/reactive/Subscription.h"
#include "services/logic/IGeneratorsModule.h"
#include "services/tutorial/ITutorialStepExecutor.h"

namespace hb {

/// Completes a step when its place stands built: at once when it already does, else when the
/// build is confirmed. A build that is asked for and then declined, or left open when the game
/// closes, completes nothing, so the step (and the save) stays at the build.
class PlaceTakenExecutor : public ITutorialStepExecutor {
public:
    explicit PlaceTakenExecutor(IGeneratorsModule& generatorsModule) : _generatorsModule(generatorsModule) {}

    /// Throws std::out_of_range for a place without a generator.
    bool Execute(const Trigger& trigger, std::function<void()> completed) override;

private:
    IGeneratorsModule& _generatorsModule;
    std::function<void()> _callback;
    Subscription _built;  // the awaited place's IsActive while the step waits
};

}  // namespace hb
