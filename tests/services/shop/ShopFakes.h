/*
 * Provides in-memory fakes of the wallet, boosts and requirement interfaces for shop tests. The
 * wallet keeps real balances while the boosts fake only records, but both append to one log owned
 * by the caller, so a test can compare the order of effects across them. Tests steer the answers
 * through public fields and a balance setter that does not log.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/logic/IBoostsModule.h"
#include "services/logic/ICurrencyModule.h"
#include "services/logic/IRequirementModule.h"

namespace hb {

/// What the fakes were asked to do, in order, shared between them.
using CallLog = std::vector<std::string>;

/// A wallet of the three currencies.
class FakeWallet : public ICurrencyModule {
public:
    explicit FakeWallet(CallLog& log) : _log(log) {
        for (const char* type : {"Soft", "Hard", "Prestige"}) {
            _currencies.emplace(type, 0.0);
        }
    }

    CurrencyObservables& Currencies() override { return _currencies; }
    void Spend(const std::string& type, double amount) override {
        // An unknown currency passes this check and then fails in Stored with out_of_range, so the
        // two errors stay distinct. Neither case changes or logs anything.
        if (!CanSpend(type, amount)) {
            throw std::invalid_argument("not enough " + type);
        }
        Stored(type).Set(Stored(type).Value() - amount);
        _log.push_back("spend " + type);
    }
    void Receive(const std::string& type, double amount) override {
        Stored(type).Set(Stored(type).Value() + amount);
        _log.push_back("receive " + type);
    }
    // Holding exactly the amount is enough: 100 can pay 100. A currency the wallet lacks also
    // answers true.
    bool CanSpend(const std::string& type, double amount) const override {
        const auto found = _currencies.find(type);
        return found == _currencies.end() || found->second.Value() >= amount;
    }

    double Balance(const std::string& type) { return Stored(type).Value(); }
    // Leaves no log entry, so a test can prepare balances and still expect an empty log.
    void Set(const std::string& type, double amount) { Stored(type).Set(amount); }

private:
    // Looks up with find rather than inserting, so a mistyped currency throws instead of becoming
    // a new zero balance.
    Observable<double>& Stored(const std::string& type) {
        const auto found = _currencies.find(type);
        if (found == _currencies.end()) {
            throw std::out_of_range("no currency " + type);
        }
        return found->second;
    }

    // Held by reference, so the log must outlive the fake.
    CallLog& _log;
    CurrencyObservables _currencies;
};

/// Records applied boosts and speed-ups; `genieActive` is what `GenieActive` answers, and every
/// boost or speed-up id is known but those in `unknownIds`.
class RecordingBoosts : public IBoostsModule {
public:
    explicit RecordingBoosts(CallLog& log) : _log(log) {}

    bool genieActive = false;
    std::set<std::string> unknownIds;

    double PrestigeMul() const override { return 0; }
    // Logs "boost x2 written", or just "boost x2" when writeTime is false, so a test can tell the
    // two calls apart.
    void ApplyBoost(const BoostId& boostId, bool writeTime) override {
        _log.push_back("boost " + boostId.Value() + (writeTime ? " written" : ""));
    }
    void ApplySpeedup(const SpeedupId& speedupId) override { _log.push_back("speedup " + speedupId.Value()); }
    double GetIncomeMultiplyer(const PlaceId&) const override { return 1; }
    double GetSpeedupFactor(const PlaceId&) const override { return 1; }
    void RemoveBoost(const BoostId&) override {}
    std::vector<std::pair<BoostId, double>> GetPassedGetEndTimes() const override { return {}; }
    std::vector<std::pair<BoostId, double>> GetEndTimes() const override { return {}; }
    std::optional<double> GetEndTime(const BoostId&) const override { return std::nullopt; }
    std::vector<std::pair<std::string, double>> GetBoostsNotifiationData() const override { return {}; }
    bool GenieActive() const override { return genieActive; }
    bool HasBoost(const BoostId& boostId) const override { return !unknownIds.contains(boostId.Value()); }
    bool HasSpeedup(const SpeedupId& speedupId) const override {
        return !unknownIds.contains(speedupId.Value());
    }

private:
    CallLog& _log;
};

/// Requirements met when their place is in `built`.
class FakeRequirements : public IRequirementModule {
public:
    std::set<std::string> built;

    // An absent requirement, or one with an empty place, counts as met.
    bool IsSatisfied(const std::optional<Requirement>& requirement) const override {
        return !requirement || requirement->PlaceTaken.empty() || built.contains(requirement->PlaceTaken);
    }
};

}  // namespace hb
