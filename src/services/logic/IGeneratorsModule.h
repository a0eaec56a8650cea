#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/ids/Id.h"
#include "core/reactive/Event.h"
#include "core/reactive/Observable.h"
#include "services/logic/IGenerator.h"

namespace hb {

/// The generators of all places, building and offline progress.
class IGeneratorsModule {
public:
    /// Asks for a confirmation of building on the place and later calls back once (true: build).
    using BuildConfirmation = std::function<void(const PlaceId&, std::function<void(bool)>)>;

    virtual ~IGeneratorsModule() = default;

    /// A build was started on the place (raised even when a confirmation is later declined).
    Event<const PlaceId&> BuiltNew;
    /// A generator's cycle got shorter.
    Event<const PlaceId&, bool> Speedup;

    virtual const BuildConfirmation& BuildFunc() const = 0;
    virtual void BuildFunc(BuildConfirmation buildFunc) = 0;
    virtual void Build(const PlaceId& placeId) = 0;
    /// Throws std::out_of_range for a place without a generator.
    virtual IGenerator& GetGenerator(const PlaceId& placeId) = 0;
    virtual void SimulateTo(double timetamp) = 0;
    /// Every built generator schedules the end of its cycle.
    virtual void StartProduce() = 0;
    virtual void SetUpgradeState(bool state) = 0;
    virtual void SimulateToNow() = 0;
    /// Pays the recorded offline gain a second time, then clears it.
    virtual void ApplySimulated() = 0;
    virtual void ClearSimulated() = 0;
    /// The recorded offline gain; 0 when none.
    virtual Observable<double>& Simulated() = 0;
    /// The same record place by place, in place order; empty when none.
    virtual std::vector<std::pair<PlaceId, double>> SimulatedByPlace() const = 0;
};

}  // namespace hb
