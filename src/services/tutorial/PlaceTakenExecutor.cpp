/*
 * Reads the place's `IsActive` value first and subscribes to its changes only if the place is not
 * yet built.
 */
#include "services/tutorial/PlaceTakenExecutor.h"

#include <utility>

namespace hb {

bool PlaceTakenExecutor::Execute(const Trigger& trigger, std::function<void()> completed) {
    // Cleared before the trigger is examined, so a step of another kind also ends the old wait.
    _built = {};
    _callback = nullptr;
    if (trigger.PlaceTaken.empty()) {
        return false;
    }
    Observable<bool>& active = _generatorsModule.GetGenerator(PlaceId(trigger.PlaceTaken)).IsActive();
    // An already built place may never change again, so waiting for a change could stall the step.
    if (active.Value()) {
        completed();
        return true;
    }
    _callback = std::move(completed);
    _built = active.Changed().Subscribe([this](const bool& built) {
        if (!built || !_callback) {
            return;
        }
        // Forget first: the next step may arm this executor again inside the call.
        std::function<void()> callback = std::exchange(_callback, nullptr);
        _built = {};
        callback();
    });
    return true;
}

}  // namespace hb
