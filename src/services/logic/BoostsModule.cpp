/*
 * Keeps the running product of boost factors per place and announces changes through events.
 * ApplyBoost is the way in, both for new boosts and for Init's replay of saved ones: it updates
 * the factors, records the boost if asked, and schedules the end of a timed one. That end comes
 * back through OnRemovalDue to RemoveBoost, which undoes the factors. The start times in the
 * player state and the grants in memory must agree for a removal to take effect. Init has to run
 * before boosts are applied or end times are asked for, since both read the state.
 */
#include "services/logic/BoostsModule.h"

#include <stdexcept>
#include <vector>

#include "core/log/Logger.h"
#include "localization/Localization.h"

namespace hb {
namespace {

/// Multiplies the place's entry by `factor`, or starts it at `factor`.
void MultiplyInto(std::unordered_map<PlaceId, double>& factors, const PlaceId& place, double factor) {
    // An existing entry is left as it is by try_emplace and then multiplied, so factors of 2 and 3
    // on one place give 6.
    auto [entry, added] = factors.try_emplace(place, factor);
    if (!added) {
        entry->second *= factor;
    }
}

/// Divides the place's entry by `factor` when it has one; the entry stays.
void DivideFrom(std::unordered_map<PlaceId, double>& factors, const PlaceId& place, double factor) {
    // Undoes MultiplyInto: with 2 and 3 applied, removing the 3 takes 6 back to 2.
    if (auto entry = factors.find(place); entry != factors.end()) {
        entry->second /= factor;
    }
}

}  // namespace

BoostsModule::BoostsModule(const BalanceData& balance, ITimeUtils& timeUtils)
    : _balance(balance), _timeUtils(timeUtils) {}

void BoostsModule::Init(std::shared_ptr<PlayerState> state) {
    _state = std::move(state);
    // The ids are copied first because applying a boost whose end has passed may remove it at
    // once, which erases its entry from BoostStartTime and would break a loop over that map.
    std::vector<std::string> timed;
    for (const auto& [boostId, start] : _state->BoostStartTime) {
        timed.push_back(boostId);
    }
    std::vector<std::pair<std::string, int>> permanent(_state->BoostsAmount.begin(),
                                                       _state->BoostsAmount.end());

    const auto known = [this](const std::string& boostId) {
        if (_balance.Boosts.contains(boostId)) {
            return true;
        }
        Logger::Warning("[Boosts] Saved boost \"" + boostId + "\" is not in the balance; skipped");
        return false;
    };
    for (const std::string& boostId : timed) {
        if (known(boostId)) {
            // Without writeTime the saved start stays, so time that passed since then counts
            // against the duration.
            ApplyBoost(BoostId(boostId), false);
        }
    }
    for (const auto& [boostId, count] : permanent) {
        if (count < 1 || !known(boostId)) {
            continue;
        }
        // Applied once per recorded copy, so the factors compound: three copies of a factor of 2
        // give 8. The count itself is not raised again.
        for (int i = 0; i < count; ++i) {
            ApplyBoost(BoostId(boostId), false);
        }
    }
}

void BoostsModule::Reset() {
    _incomeMultiplyer.clear();
    _speedMultiplyer.clear();
    _prestigeMul = 0;
    // Their removals are still queued; they now find no grant of theirs.
    _grants.clear();
    // The factors above are cleared without IncomeChanged or SpeedChanged, so this is the one
    // signal that they are gone. It comes last so that handlers read the cleared values.
    OnReset.Invoke();
}

const BoostBalanceData& BoostsModule::Boost(const BoostId& boostId) const {
    const auto item = _balance.Boosts.find(boostId.Value());
    if (item == _balance.Boosts.end()) {
        throw std::out_of_range("Unknown boost \"" + boostId.Value() + "\"");
    }
    return item->second;
}

void BoostsModule::ApplyBoost(const BoostId& boostId, bool writeTime) {
    if (boostId.Value() == genieId) {
        _genieActive = true;
    }
    const BoostBalanceData& item = Boost(boostId);
    const bool timed = item.Duration.has_value();
    // ScheduleRemoval needs a recorded start. Testing for it here, before factors change or events
    // go out, keeps a failed call from leaving a boost half applied.
    if (timed && !writeTime && !_state->BoostStartTime.contains(boostId.Value())) {
        throw std::out_of_range("Boost \"" + boostId.Value() + "\" has no recorded start time");
    }
    // Must be read before ScheduleRemoval creates the grant. Without the test, extending a boost
    // with a factor of 2 would raise it to 4, while its one removal divides by 2 once.
    const bool extension = timed && _grants.contains(boostId);

    for (const auto& [place, automate] : item.Automation) {
        Automated.Invoke(PlaceId(place));
    }
    if (!extension) {
        ApplyFactors(item, true);
    }
    // The start has to be written before ScheduleRemoval computes the end from it. Permanent
    // boosts are counted instead, and Init replays that count.
    if (writeTime) {
        if (timed) {
            _state->BoostStartTime[boostId.Value()] = _timeUtils.Now();
        } else {
            _state->BoostsAmount[boostId.Value()] += 1;
        }
    }
    std::optional<double> end;
    if (timed) {
        end = ScheduleRemoval(boostId, item);
    }
    // The end is empty for a permanent boost. If the end had already passed, the removal may have
    // run inside ScheduleRemoval, so BoostRemoved can come before this event.
    BoostApplyed.Invoke(boostId, end);
}

void BoostsModule::ApplyFactors(const BoostBalanceData& item, bool apply) {
    // In both loops the factor changes before its event is raised, so a handler that asks for the
    // factor gets the new one.
    const auto update = apply ? MultiplyInto : DivideFrom;
    for (const auto& [place, factor] : item.RateMultiplier) {
        update(_incomeMultiplyer, PlaceId(place), factor);
        IncomeChanged.Invoke(PlaceId(place));
    }
    for (const auto& [place, factor] : item.TimeMultiplier) {
        update(_speedMultiplyer, PlaceId(place), factor);
        SpeedChanged.Invoke(PlaceId(place));
    }
    if (item.PrestigeMul) {
        // Prestige bonuses add up rather than multiply, so removal subtracts the same amount.
        _prestigeMul += apply ? *item.PrestigeMul : -*item.PrestigeMul;
    }
}

double BoostsModule::ScheduleRemoval(const BoostId& boostId, const BoostBalanceData& item) {
    // Durations are in seconds and times in milliseconds: a start of 10000 with a duration of 60
    // ends at 70000.
    const double end = _state->BoostStartTime.at(boostId.Value()) + *item.Duration * 1000;
    Grant& grant = _grants[boostId];
    grant.removal.Dispose();  // an extended grant ends at the new end only
    // Each scheduling gets a fresh number, so a removal left over from an earlier grant of the
    // same boost can be told from the current one.
    const std::uint64_t token = ++_lastToken;
    grant.token = token;
    // A started scheduler runs a past end inside At, which may end the grant at once.
    ScheduleHandle removal = Scheduler::At(end, [this, boostId, token] { OnRemovalDue(boostId, token); });
    // The grant is looked up again because a removal run inside At may have erased it, leaving
    // `grant` dangling. The token test keeps this handle from replacing that of a newer grant made
    // meanwhile.
    if (auto current = _grants.find(boostId); current != _grants.end() && current->second.token == token) {
        current->second.removal = removal;
    }
    return end;
}

void BoostsModule::OnRemovalDue(const BoostId& boostId, std::uint64_t token) {
    const auto grant = _grants.find(boostId);
    // A matching token ends the boost. A grant with another token has been extended or made anew,
    // so this removal does nothing.
    if (grant != _grants.end() && grant->second.token == token) {
        RemoveBoost(boostId);
    } else if (grant == _grants.end() && boostId.Value() == genieId) {
        _genieActive = false;  // a genie ended by a prestige reset still ends its time
    }
}

void BoostsModule::RemoveBoost(const BoostId& boost) {
    if (boost.Value() == genieId) {
        _genieActive = false;
    }
    const auto grant = _grants.find(boost);
    // Permanent boosts have no grant, so they cannot be removed here. After a Reset the grant is
    // missing too, and nothing is divided out of the cleared factors.
    if (grant == _grants.end() || !_state->BoostStartTime.contains(boost.Value())) {
        return;
    }
    const BoostBalanceData& item = Boost(boost);
    grant->second.removal.Dispose();
    _grants.erase(grant);
    ApplyFactors(item, false);
    _state->BoostStartTime.erase(boost.Value());
    // Raised last, when the factors and the start record are gone, so handlers find the boost
    // ended.
    BoostRemoved.Invoke(boost);
}

bool BoostsModule::HasBoost(const BoostId& boostId) const {
    return _balance.Boosts.find(boostId.Value()) != _balance.Boosts.end();
}

bool BoostsModule::HasSpeedup(const SpeedupId& speedupId) const {
    return _balance.Speedups.find(speedupId.Value()) != _balance.Speedups.end();
}

void BoostsModule::ApplySpeedup(const SpeedupId& speedupId) {
    const auto speedup = _balance.Speedups.find(speedupId.Value());
    if (speedup == _balance.Speedups.end()) {
        throw std::out_of_range("Unknown speed-up \"" + speedupId.Value() + "\"");
    }
    for (const auto& [place, seconds] : speedup->second.SpeedupTime) {
        // A speed-up changes no factor and leaves no record; listeners do the skipping. They get
        // milliseconds, so 60 seconds arrive as 60000.
        TimeSkip.Invoke(PlaceId(place), seconds * 1000);
    }
}

double BoostsModule::GetIncomeMultiplyer(const PlaceId& placeId) const {
    const auto entry = _incomeMultiplyer.find(placeId);
    // No entry reads as 0 here but as 1 in GetSpeedupFactor. Generator raises both to at least 1,
    // so either means no boost.
    return entry == _incomeMultiplyer.end() ? 0 : entry->second;
}

double BoostsModule::GetSpeedupFactor(const PlaceId& placeId) const {
    const auto entry = _speedMultiplyer.find(placeId);
    return entry == _speedMultiplyer.end() ? 1 : entry->second;
}

std::optional<double> BoostsModule::GetEndTime(const BoostId& boostId) const {
    const BoostBalanceData& item = Boost(boostId);
    const auto start = _state->BoostStartTime.find(boostId.Value());
    // No end exists for a permanent boost or for a timed one without a recorded start; an unknown
    // id has already thrown in Boost.
    if (!item.Duration || start == _state->BoostStartTime.end()) {
        return std::nullopt;
    }
    return start->second + *item.Duration * 1000;
}

std::vector<std::pair<BoostId, double>> BoostsModule::RunningEnds() const {
    std::vector<std::pair<BoostId, double>> ends;
    // Goes through the balance rather than the saved starts, because a saved id that the balance
    // lacks would make GetEndTime throw.
    for (const auto& [boostId, item] : _balance.Boosts) {
        if (const std::optional<double> end = GetEndTime(BoostId(boostId))) {
            ends.emplace_back(BoostId(boostId), *end);
        }
    }
    return ends;
}

std::vector<std::pair<BoostId, double>> BoostsModule::GetEndTimes() const {
    std::vector<std::pair<BoostId, double>> ends = RunningEnds();
    std::erase_if(ends, [now = _timeUtils.Now()](const auto& entry) { return entry.second <= now; });
    return ends;
}

std::vector<std::pair<BoostId, double>> BoostsModule::GetPassedGetEndTimes() const {
    std::vector<std::pair<BoostId, double>> ends = RunningEnds();
    // Both lists compare strictly: with now at 1000, an end of 999 is listed here, 1001 in
    // GetEndTimes, and exactly 1000 in neither.
    std::erase_if(ends, [now = _timeUtils.Now()](const auto& entry) { return entry.second >= now; });
    return ends;
}

std::vector<std::pair<std::string, double>> BoostsModule::GetBoostsNotifiationData() const {
    std::vector<std::pair<std::string, double>> data;
    const double now = _timeUtils.Now();
    for (const auto& [boostId, end] : GetEndTimes()) {
        const BoostBalanceData& item = Boost(boostId);
        if (item.NotifyEnd) {
            // The second value is the delay from now in milliseconds, not a point in time.
            data.emplace_back(Localization::GetValue(item.NotificationsMessage), end - now);
        }
    }
    return data;
}

}  // namespace hb
