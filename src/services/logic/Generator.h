#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "core/reactive/Subscription.h"
#include "services/logic/IGenerator.h"
#include "services/logic/ILogicService.h"
#include "utils/ITimeUtils.h"
#include "utils/Scheduler.h"

namespace hb {

class IBoostsModule;
class ICurrencyModule;
class IRewardsModule;
class TempSpeedupModule;

/// The live model of one place. Owned by GeneratorsModule for the app's lifetime; every
/// collaborator and balance record passed in must outlive it. Rebound to a new record by
/// `Init` after a prestige reset; observables, subscriptions and the click speed-up
/// registration stay.
///
/// `Stored` and `IsActive` write through to the bound record on every change, whoever sets them.
/// At most one cycle completion is pending, and the handle kept is always that of the pending
/// one. Completions already due when a cycle is scheduled are caught up in a loop at once.
class Generator : public IGenerator, public ILogicService {
public:
    /// The reward granted on every build.
    static constexpr const char* newGeneratorReward = "newGeneratorReward";

    Generator(PlaceId placeId, const PlaceBalanceData& placeBalanceData, const CommonBalanceData& common,
              ICurrencyModule& currencyModule, IBoostsModule& boostsModule, ITimeUtils& timeUtils,
              IRewardsModule& rewardsModule, TempSpeedupModule& tempSpeedupModule,
              std::shared_ptr<PlayerState> playerState, const BalanceData& balanceData);
    ~Generator() override;
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    Observable<bool>& IsActive() override { return _isActive; }
    Observable<bool>& IsUpgradeState() override { return _isUpgradeState; }
    Observable<double>& NextCollectTime() override { return _nextCollectTime; }
    std::array<Observable<int>, SkillCount>& Levels() override { return _levels; }
    Observable<double>& Stored() override { return _stored; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    const std::string& Icon() const override { return _placeBalance.Icon; }
    GeneratorData& generatorData() override { return *_generator; }
    Observable<bool>& IsAutmated() override { return _isAutmated; }

    /// Without enough soft currency it raises the wallet's error and changes nothing.
    void Build() override;
    /// std::invalid_argument when unbuilt or every skill is full; the wallet's error when short.
    void Upgrade(unsigned levelsCount) override;
    double GetUpgradeCost(unsigned levelsCount) const override;
    double GetProduceTime() const override;
    /// Total level over the sum of the skill caps; 0 without caps.
    float GetFullUpgradeFract() const override;
    void Collect() override;
    bool CanCollect() const override;
    double GetProduceAmount() const override;
    double GetIncomePerSecond() const override;
    float GetProgress() const override;
    const PlaceId& getPlaceId() const override { return _placeId; }
    /// Also on an unbuilt place: it then starts automated when built.
    void Automate() override;
    void SetUpgradeState(bool state) override { _isUpgradeState.Set(state); }
    void SkipTime(double dataValue) override;
    /// Automated: whole cycles up to `timeStamp`, and a pending completion moves on to the new
    /// cycle end; manual: the running cycle's one batch once it has ended, its pending
    /// completion cancelled. Either way no cycle is paid twice; unbuilt places gain nothing.
    void SimulateTill(double timeStamp) override;

    /// The soft balance covers the build price.
    bool CanPurhcase() const;
    /// The first skill with room, or -1 when all are full.
    int GetUpgradeIndex() const;
    /// Cycle length in milliseconds before speed boosts.
    double GetLevelSpeedup() const;
    /// Restarts the cycle from `LastCollectTime` with the length in force now.
    void StartProduceCycle();
    /// Restarts the cycle with its end at `targetTime`.
    void StartProduceCycle(double targetTime);
    /// The single callback run after every build and upgrade (replaces the previous one).
    void OnUpgrade(std::function<void()> action) { m_onUpgrade = std::move(action); }
    /// Registers with the click speed-up; called by the constructor.
    void Register();

    void Init(std::shared_ptr<PlayerState> state) override;
    void Reset() override;

private:
    void ScheduleCompletion();
    void CompleteCycle();
    void CancelCompletion();
    /// `value`, or `DefaultMaxIncome` when it overflowed (negative or not finite).
    double CappedStore(double value) const;
    void OnSpeedChanged(const PlaceId& place);

    PlaceId _placeId;
    const PlaceBalanceData& _placeBalance;
    const CommonBalanceData& _common;
    ICurrencyModule& _currencyModule;
    IBoostsModule& _boostsModule;
    ITimeUtils& _timeUtils;
    IRewardsModule& _rewardsModule;
    TempSpeedupModule& _tempSpeedupModule;
    const BalanceData& _balanceData;
    std::shared_ptr<PlayerState> _state;  // the state of the latest Init
    GeneratorData* _generator = nullptr;  // a record of _state

    Observable<bool> _isActive{false};
    Observable<bool> _isUpgradeState{false};
    Observable<double> _nextCollectTime{0.0};
    std::array<Observable<int>, SkillCount> _levels;
    Observable<double> _stored{0.0};
    Observable<bool> _isAutmated{false};
    std::string _name;
    std::string _description;

    ScheduleHandle _produceCycle;
    std::function<void()> m_onUpgrade;
    std::vector<Subscription> _subscriptions;
};

}  // namespace hb
