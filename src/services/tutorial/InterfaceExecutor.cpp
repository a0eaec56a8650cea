/*
 * Waits in two stages, first for the marker through `InterfaceMarkersHolder`, then for its click.
 * Each new arming cancels both stages of the previous one.
 */
#include "services/tutorial/InterfaceExecutor.h"

namespace hb {

bool InterfaceExecutor::Execute(const Trigger& trigger, std::function<void()> completed) {
    Disarm();
    if (trigger.ButtonClicked.empty()) {
        return false;
    }
    // The holder may keep the callback after this executor is gone, so the weak pointer is checked
    // before `this` is used. If armed as 1 and again as 2, a wait carrying 1 stops.
    std::weak_ptr<Arming> arming = _arming;
    const std::uint64_t generation = _arming->generation;
    _holder.GetAsync(trigger.ButtonClicked,
                     [this, arming, generation, completed = std::move(completed)](IInterfaceMarker& marker) {
                         const std::shared_ptr<Arming> current = arming.lock();
                         if (!current || current->generation != generation) {
                             return;  // the executor was armed again or is gone
                         }
                         _marker = &marker;
                         _markerAlive = marker.AliveToken();
                         _clickedHandler = marker.Clicked().Add(completed);
                     });
    return true;
}

void InterfaceExecutor::Disarm() {
    ++_arming->generation;
    // `_marker` does not own its target, so the token decides whether it may still be touched.
    if (_marker != nullptr && !_markerAlive.expired()) {
        _marker->Clicked().Remove(_clickedHandler);
    }
    _marker = nullptr;
    _markerAlive.reset();
}

}  // namespace hb
