#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "services/logic/IBoostsModule.h"
#include "services/logic/ILogicService.h"
#include "utils/ITimeUtils.h"
#include "utils/Scheduler.h"

namespace hb {

/// Turns the balance's boosts and speed-ups into factors per place, records applied boosts in
/// the player state and removes timed boosts at their end. Owned by LogicService for the run.
///
/// Applying a timed boost that is already in force extends it: its factors stay applied once,
/// its start moves to now (with `writeTime`) and only the removal at the latest end counts.
/// A removal scheduled before a prestige reset never ends a grant made after it; the genie
/// flag still clears at the end of the genie's time.
class BoostsModule : public IBoostsModule, public ILogicService {
public:
    static constexpr const char* genieId = "Genie";

    /// `balance` and `timeUtils` must outlive the module.
    BoostsModule(const BalanceData& balance, ITimeUtils& timeUtils);
    BoostsModule(const BoostsModule&) = delete;
    BoostsModule& operator=(const BoostsModule&) = delete;

    /// Re-applies the state's boosts. Boost ids the balance lacks are logged and skipped; their
    /// records stay in the state.
    void Init(std::shared_ptr<PlayerState> state) override;
    /// Drops every factor and the prestige bonus; the genie flag and the state stay.
    void Reset() override;

    double PrestigeMul() const override { return _prestigeMul; }
    /// Throws std::out_of_range naming the id when the balance lacks it.
    void ApplyBoost(const BoostId& boostId, bool writeTime) override;
    void ApplySpeedup(const SpeedupId& speedupId) override;
    double GetIncomeMultiplyer(const PlaceId& placeId) const override;
    double GetSpeedupFactor(const PlaceId& placeId) const override;
    void RemoveBoost(const BoostId& boost) override;
    std::vector<std::pair<BoostId, double>> GetPassedGetEndTimes() const override;
    std::vector<std::pair<BoostId, double>> GetEndTimes() const override;
    std::optional<double> GetEndTime(const BoostId& boostId) const override;
    std::vector<std::pair<std::string, double>> GetBoostsNotifiationData() const override;
    bool HasBoost(const BoostId& boostId) const override;
    bool HasSpeedup(const SpeedupId& speedupId) const override;
    bool GenieActive() const override { return _genieActive; }

private:
    /// A timed boost in force and its pending removal.
    struct Grant {
        std::uint64_t token = 0;
        ScheduleHandle removal;
    };

    const BoostBalanceData& Boost(const BoostId& boostId) const;
    /// (boost, end) of every timed boost with a recorded start, in balance order.
    std::vector<std::pair<BoostId, double>> RunningEnds() const;
    /// Multiplies (apply) or divides (removal) the factors and raises the change events.
    void ApplyFactors(const BoostBalanceData& item, bool apply);
    /// Schedules the end of the timed boost's current grant.
    double ScheduleRemoval(const BoostId& boostId, const BoostBalanceData& item);
    /// A scheduled removal ran: ends the boost only when `token` is still its grant.
    void OnRemovalDue(const BoostId& boostId, std::uint64_t token);

    const BalanceData& _balance;
    ITimeUtils& _timeUtils;
    std::shared_ptr<PlayerState> _state;
    std::unordered_map<PlaceId, double> _incomeMultiplyer;
    std::unordered_map<PlaceId, double> _speedMultiplyer;
    double _prestigeMul = 0;
    bool _genieActive = false;
    std::unordered_map<BoostId, Grant> _grants;  // timed boosts in force
    std::uint64_t _lastToken = 0;
};

}  // namespace hb
