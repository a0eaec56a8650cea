/*
 * Replaces real boosts with plain maps of factors, so a test decides what income and speed a place
 * gets and when the related events fire. Setting a speed or removing a timed boost changes the
 * maps first and raises the events afterwards, so that a handler which asks the module again sees
 * the new factor.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/logic/IBoostsModule.h"

namespace hb {

/// Boosts whose factors tests set by hand; removals are recorded and undo what `SetTimed` set.
class FakeBoostsModule : public IBoostsModule {
public:
    std::map<std::string, double> income;  // place -> income factor
    std::map<std::string, double> speed;   // place -> speed factor
    double prestigeMul = 0;
    bool genieActive = false;
    std::map<std::string, double> endTimes;          // what GetEndTime answers, by boost
    std::vector<std::pair<BoostId, double>> passed;  // what GetPassedGetEndTimes answers
    std::vector<std::string> removed;

    /// A timed boost multiplying the income of `place`, undone by its removal.
    void SetTimed(const std::string& boost, const std::string& place, double factor, double end) {
        // A place without a factor starts from 1, because operator[] would insert 0 and lose the
        // product. Factors of 2 and 3 give 6, and removing the first divides back to 3.
        income[place] = (income.contains(place) ? income[place] : 1) * factor;
        _timed[boost] = {place, factor};
        passed.emplace_back(boost, end);
    }
    void SetSpeed(const std::string& place, double factor) {
        speed[place] = factor;
        SpeedChanged(PlaceId(place));
    }

    double PrestigeMul() const override { return prestigeMul; }
    void ApplyBoost(const BoostId&, bool) override {}
    void ApplySpeedup(const SpeedupId&) override {}
    double GetIncomeMultiplyer(const PlaceId& placeId) const override {
        const auto found = income.find(placeId.Value());
        // No entry means 0 here but 1 for speed; Generator counts an income factor below 1 as 1.
        return found == income.end() ? 0 : found->second;
    }
    double GetSpeedupFactor(const PlaceId& placeId) const override {
        const auto found = speed.find(placeId.Value());
        return found == speed.end() ? 1 : found->second;
    }
    void RemoveBoost(const BoostId& boost) override {
        // Every request is recorded, even for a boost never set by SetTimed, but only a timed one
        // changes income and raises events.
        removed.push_back(boost.Value());
        if (const auto found = _timed.find(boost.Value()); found != _timed.end()) {
            income[found->second.first] /= found->second.second;
            // Must come before the erase, which invalidates `found` and the place name read
            // through it.
            IncomeChanged(PlaceId(found->second.first));
            _timed.erase(found);
            BoostRemoved(boost);
        }
    }
    // Stays as the test filled it, since RemoveBoost takes nothing out of `passed`.
    std::vector<std::pair<BoostId, double>> GetPassedGetEndTimes() const override { return passed; }
    std::vector<std::pair<BoostId, double>> GetEndTimes() const override { return {}; }
    std::optional<double> GetEndTime(const BoostId& boostId) const override {
        const auto found = endTimes.find(boostId.Value());
        return found == endTimes.end() ? std::nullopt : std::optional<double>(found->second);
    }
    std::vector<std::pair<std::string, double>> GetBoostsNotifiationData() const override { return {}; }
    bool GenieActive() const override { return genieActive; }
    bool HasBoost(const BoostId&) const override { return true; }
    bool HasSpeedup(const SpeedupId&) const override { return true; }

private:
    std::map<std::string, std::pair<std::string, double>> _timed;  // boost -> (place, factor)
};

}  // namespace hb
