#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/Id.h"
#include "core/reactive/Event.h"

namespace hb {

/// Boosts and speed-ups in force on the places, and their announcements.
class IBoostsModule {
public:
    virtual ~IBoostsModule() = default;

    /// Once per place of an applied boost's automation list.
    Event<const PlaceId&> Automated;
    /// A place's income factor changed (apply or removal).
    Event<const PlaceId&> IncomeChanged;
    /// A place's speed factor changed (apply or removal).
    Event<const PlaceId&> SpeedChanged;
    /// A speed-up skips `milliseconds` of production on the place.
    Event<const PlaceId&, double> TimeSkip;
    /// Last step of every apply; the end time stamp of a timed boost, none for a permanent one.
    Event<const BoostId&, std::optional<double>> BoostApplyed;
    /// Last step of a removal that ended a running boost.
    Event<const BoostId&> BoostRemoved;
    /// Last step of a reset.
    Event<> OnReset;

    /// Sum of the prestige bonuses in force.
    virtual double PrestigeMul() const = 0;
    virtual void ApplyBoost(const BoostId& boostId, bool writeTime) = 0;
    virtual void ApplySpeedup(const SpeedupId& speedupId) = 0;
    /// The product of the income factors in force on the place; 0 when none ever applied.
    virtual double GetIncomeMultiplyer(const PlaceId& placeId) const = 0;
    /// The product of the speed factors in force on the place; 1 when none.
    virtual double GetSpeedupFactor(const PlaceId& placeId) const = 0;
    virtual void RemoveBoost(const BoostId& boost) = 0;
    /// Running timed boosts whose end lies before now: (boost, end time stamp), in file order.
    virtual std::vector<std::pair<BoostId, double>> GetPassedGetEndTimes() const = 0;
    /// Running timed boosts whose end lies after now: (boost, end time stamp), in file order.
    virtual std::vector<std::pair<BoostId, double>> GetEndTimes() const = 0;
    virtual std::optional<double> GetEndTime(const BoostId& boostId) const = 0;
    /// (localized end message, milliseconds left) of the running boosts that notify their end.
    virtual std::vector<std::pair<std::string, double>> GetBoostsNotifiationData() const = 0;
    virtual bool GenieActive() const = 0;
    /// Whether the balance has the boost or speed-up: a reward is checked before it is paid for.
    virtual bool HasBoost(const BoostId& boostId) const = 0;
    virtual bool HasSpeedup(const SpeedupId& speedupId) const = 0;
};

}  // namespace hb
