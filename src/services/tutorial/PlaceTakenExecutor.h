#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/reactive/Subscription.h"
#include "services/logic/IGeneratorsModule.h"
#include "services/tutorial/ITutorialStepExecutor.h"

namespace hb {

/// Completes a step when its place gets built. A place that is already built when the step is
/// armed completes it at once, so a step is never left waiting for a build that cannot come.
class PlaceTakenExecutor : public ITutorialStepExecutor {
public:
    explicit PlaceTakenExecutor(IGeneratorsModule& generatorsModule);

    /// Throws std::out_of_range for a place without a generator.
    bool Execute(const Trigger& trigger, std::function<void()> completed) override;

private:
    void OnBuiltNew(const PlaceId& placeId);

    IGeneratorsModule& _generatorsModule;
    std::optional<std::string> _placeId;  // the place awaited
    std::function<void()> _callback;
    Subscription _builtNew;  // for the executor's whole life
};

}  // namespace hb
