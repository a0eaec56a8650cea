#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/BalanceData.h"
#include "core/data/OrderedMap.h"
#include "services/logic/Generator.h"
#include "services/logic/IGeneratorsModule.h"
#include "services/logic/ILogicService.h"

namespace hb {

/// The generators of all places: building, upgrade mode, start of production and offline
/// progress with its doubled-income record. Created once by the logic service; the
/// collaborators and the balance must outlive it.
///
/// The calls of `SimulateTo` from an `Init` up to the next `StartProduce` are one catch-up
/// (the start-up catch-up of the whole absence, segment by segment between expired boosts):
/// together they make one record, the gain of every segment summed per place. Any later
/// `SimulateTo` leaves a recorded gain as it is until it is applied or cleared; `Reset` (the
/// prestige reset) clears it.
class GeneratorsModule : public IGeneratorsModule, public ILogicService {
public:
    using Deltas = std::vector<std::pair<PlaceId, double>>;

    GeneratorsModule(const BalanceData& balance, std::shared_ptr<PlayerState> state,
                     ICurrencyModule& currencyModule, IBoostsModule& boostsModule, ITimeUtils& timeUtils,
                     IRewardsModule& rewardsModule, TempSpeedupModule& tempSpeedupModule);

    const BuildConfirmation& BuildFunc() const override { return _buildFunc; }
    void BuildFunc(BuildConfirmation buildFunc) override { _buildFunc = std::move(buildFunc); }
    void Build(const PlaceId& placeId) override;
    IGenerator& GetGenerator(const PlaceId& placeId) override;
    void SimulateTo(double timetamp) override;
    void StartProduce() override;
    void SetUpgradeState(bool state) override;
    void SimulateToNow() override;
    void ApplySimulated() override;
    void ClearSimulated() override;
    Observable<double>& Simulated() override { return _simulated; }
    Deltas SimulatedByPlace() const override { return _storedDeltas.value_or(Deltas{}); }

    /// The first call creates one generator per place of `state` that the balance knows (a
    /// saved place the balance lacks is logged and skipped; its record stays in the save);
    /// every call rebinds the generators to `state` and opens a catch-up.
    void Init(std::shared_ptr<PlayerState> state) override;
    /// Resets every generator and drops the recorded offline gain.
    void Reset() override;

private:
    Generator& Find(const PlaceId& placeId);
    void OnSpeedup(const PlaceId& placeId, bool fromUpgrade);

    const BalanceData& _balance;
    std::shared_ptr<PlayerState> _state;  // the construction-time state, given to each generator
    ICurrencyModule& _currencyModule;
    IBoostsModule& _boostsModule;
    ITimeUtils& _timeUtils;
    IRewardsModule& _rewardsModule;
    TempSpeedupModule& _tempSpeedupModule;

    OrderedMap<std::unique_ptr<Generator>> _generators;  // in the player state's place order
    std::optional<Deltas> _storedDeltas;
    bool _catchUpOpen = false;  // SimulateTo adds to the record until StartProduce
    Observable<double> _simulated{0.0};
    BuildConfirmation _buildFunc;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
