#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/reactive/Event.h"
#include "services/tutorial/ITutorialStepExecutor.h"
#include "services/tutorial/InterfaceMarkersHolder.h"

namespace hb {

/// Completes a step when the marked element is pressed: waits for the marker to register, then
/// for its one-shot `Clicked`.
class InterfaceExecutor : public ITutorialStepExecutor {
public:
    explicit InterfaceExecutor(InterfaceMarkersHolder& holder) : _holder(holder) {}
    ~InterfaceExecutor() override { Disarm(); }
    InterfaceExecutor(const InterfaceExecutor&) = delete;
    InterfaceExecutor& operator=(const InterfaceExecutor&) = delete;

    bool Execute(const Trigger& trigger, std::function<void()> completed) override;

private:
    /// Bumped by every arming: a marker wait of an older arming finds it changed and stops.
    struct Arming {
        std::uint64_t generation = 0;
    };
    /// Drops the subscription on the marker and any pending marker wait.
    void Disarm();

    InterfaceMarkersHolder& _holder;
    std::shared_ptr<Arming> _arming = std::make_shared<Arming>();
    IInterfaceMarker* _marker = nullptr;
    std::weak_ptr<const void> _markerAlive;
    Event<>::HandlerId _clickedHandler = 0;
};

}  // namespace hb
