#include "services/tutorial/PlaceTakenExecutor.h"

#include <utility>

namespace hb {

PlaceTakenExecutor::PlaceTakenExecutor(IGeneratorsModule& generatorsModule)
    : _generatorsModule(generatorsModule) {
    _builtNew = _generatorsModule.BuiltNew.Subscribe([this](const PlaceId& placeId) { OnBuiltNew(placeId); });
}

bool PlaceTakenExecutor::Execute(const Trigger& trigger, std::function<void()> completed) {
    _placeId.reset();
    _callback = nullptr;
    if (trigger.PlaceTaken.empty()) {
        return false;
    }
    if (_generatorsModule.GetGenerator(PlaceId(trigger.PlaceTaken)).IsActive().Value()) {
        completed();
        return true;
    }
    _placeId = trigger.PlaceTaken;
    _callback = std::move(completed);
    return true;
}

void PlaceTakenExecutor::OnBuiltNew(const PlaceId& placeId) {
    if (!_placeId || *_placeId != placeId.Value()) {
        return;
    }
    // Forget first: the next step may arm this executor again inside the call.
    std::function<void()> callback = std::exchange(_callback, nullptr);
    _placeId.reset();
    callback();
}

}  // namespace hb
