#pragma once

#include <array>
#include <string>

#include "core/data/GeneratorData.h"
#include "core/ids/Id.h"
#include "core/reactive/Event.h"
#include "core/reactive/Observable.h"

namespace hb {

/// The live model of one place: building, skill levels, production cycle and store.
/// Times are ms stamps of the logic clock; durations in milliseconds.
class IGenerator {
public:
    /// Skills a generator levels up, each to its own cap.
    static constexpr std::size_t SkillCount = 4;

    virtual ~IGenerator() = default;

    /// The cycle got shorter: after a milestone upgrade (`fromUpgrade` true) or a speed change.
    Event<const PlaceId&, bool> Speedup;
    /// Any boost was applied or removed, or the boosts were reset.
    Event<> BoostChanges;

    virtual Observable<bool>& IsActive() = 0;
    virtual Observable<bool>& IsUpgradeState() = 0;
    /// Time stamp at which the current cycle ends.
    virtual Observable<double>& NextCollectTime() = 0;
    /// One level per skill.
    virtual std::array<Observable<int>, SkillCount>& Levels() = 0;
    virtual Observable<double>& Stored() = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& Icon() const = 0;
    /// The bound record of the player state.
    virtual GeneratorData& generatorData() = 0;
    virtual Observable<bool>& IsAutmated() = 0;

    virtual void Build() = 0;
    virtual void Upgrade(unsigned levelsCount) = 0;
    virtual double GetUpgradeCost(unsigned levelsCount) const = 0;
    /// Cycle length in milliseconds.
    virtual double GetProduceTime() const = 0;
    virtual float GetFullUpgradeFract() const = 0;
    virtual void Collect() = 0;
    virtual bool CanCollect() const = 0;
    /// The value of one batch now.
    virtual double GetProduceAmount() const = 0;
    virtual double GetIncomePerSecond() const = 0;
    /// Progress of the running cycle; above 1 once its end has passed.
    virtual float GetProgress() const = 0;
    virtual const PlaceId& getPlaceId() const = 0;
    virtual void Automate() = 0;
    virtual void SetUpgradeState(bool state) = 0;
    /// Skips `dataValue` milliseconds of production.
    virtual void SkipTime(double dataValue) = 0;
    /// Adds what was produced up to `timeStamp` (offline catch-up).
    virtual void SimulateTill(double timeStamp) = 0;
};

}  // namespace hb
