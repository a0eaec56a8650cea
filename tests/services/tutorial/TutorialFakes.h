/*
 * Provides generator and currency modules that live in memory, so tutorial code can be tested
 * without the game's economy. Building a place sets its active flag and then raises the module's
 * built announcement; receiving or spending currency sets an observable that tested code can
 * subscribe to. Interface members outside this path do nothing or answer with zero or false. The
 * places and currencies are fixed in the constructors, and asking for another name throws
 * std::out_of_range from the map lookup.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GeneratorData.h"
#include "services/logic/ICurrencyModule.h"
#include "services/logic/IGeneratorsModule.h"
#include "services/tutorial/PressableMarker.h"

namespace hb {

/// A place that is built or not, with its texts; nothing else works.
class FakeGenerator : public IGenerator {
public:
    void SetTexts(std::string name, std::string description, std::string icon) {
        _name = std::move(name);
        _description = std::move(description);
        _icon = std::move(icon);
    }

    Observable<bool>& IsActive() override { return _isActive; }
    Observable<bool>& IsUpgradeState() override { return _upgradeState; }
    Observable<double>& NextCollectTime() override { return _nextCollect; }
    std::array<Observable<int>, 4>& Levels() override { return _levels; }
    Observable<double>& Stored() override { return _stored; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    const std::string& Icon() const override { return _icon; }
    GeneratorData& generatorData() override { return _data; }
    Observable<bool>& IsAutmated() override { return _automated; }
    // Sets the flag only. The announcement comes from the module's Build, so calling this directly
    // leaves subscribers of BuiltNew unaware of the place.
    void Build() override { _isActive.Set(true); }
    void Upgrade(unsigned) override {}
    double GetUpgradeCost(unsigned) const override { return 0; }
    double GetProduceTime() const override { return 0; }
    float GetFullUpgradeFract() const override { return 0; }
    void Collect() override {}
    bool CanCollect() const override { return false; }
    double GetProduceAmount() const override { return 0; }
    double GetIncomePerSecond() const override { return 0; }
    float GetProgress() const override { return 0; }
    // This id is never assigned, so it is the same default value for every generator; places are
    // told apart by their key in the module's map.
    const PlaceId& getPlaceId() const override { return _placeId; }
    void Automate() override {}
    void SetUpgradeState(bool) override {}
    void SkipTime(double) override {}
    void SimulateTill(double) override {}

private:
    Observable<bool> _isActive{false};
    Observable<bool> _upgradeState{false};
    Observable<double> _nextCollect{0};
    std::array<Observable<int>, 4> _levels;
    Observable<double> _stored{0};
    Observable<bool> _automated{false};
    std::string _name;
    std::string _description;
    std::string _icon;
    PlaceId _placeId;
    GeneratorData _data;
};

/// Places "p1".."p3"; `Build` builds and announces. The offline record is what the test sets:
/// clearing drops it, applying only counts.
class FakeGeneratorsModule : public IGeneratorsModule {
public:
    // Call counts for ClearSimulated and ApplySimulated, for tests that check which of the two was
    // chosen.
    int cleared = 0;
    int applied = 0;
    std::vector<bool> upgradeStates;                  // every SetUpgradeState, in order
    std::vector<std::pair<PlaceId, double>> byPlace;  // what SimulatedByPlace answers

    /// Records an offline gain of `amount` in all.
    void Record(double amount) { _simulated.Set(amount); }

    FakeGeneratorsModule() {
        for (const char* place : {"p1", "p2", "p3"}) {
            // Constructs each generator inside the map, with no temporary to copy or move.
            _generators.try_emplace(place);
        }
    }
    const BuildConfirmation& BuildFunc() const override { return _buildFunc; }
    void BuildFunc(BuildConfirmation buildFunc) override { _buildFunc = std::move(buildFunc); }
    // The flag is set before the announcement, so a handler that looks at the place finds it
    // active. There is no check for an earlier build: building p1 twice announces it twice.
    void Build(const PlaceId& placeId) override {
        GetGenerator(placeId).Build();
        BuiltNew(placeId);
    }
    // Returns the fake type where the interface promises IGenerator, which lets a test call
    // SetTexts without a cast.
    FakeGenerator& GetGenerator(const PlaceId& placeId) override { return _generators.at(placeId.Value()); }
    void SimulateTo(double) override {}
    void StartProduce() override {}
    void SetUpgradeState(bool state) override { upgradeStates.push_back(state); }
    void SimulateToNow() override {}
    // Leaves the recorded total and the list by place as they are; only ClearSimulated drops them.
    void ApplySimulated() override { ++applied; }
    void ClearSimulated() override {
        ++cleared;
        _simulated.Set(0);
        byPlace.clear();
    }
    Observable<double>& Simulated() override { return _simulated; }
    std::vector<std::pair<PlaceId, double>> SimulatedByPlace() const override { return byPlace; }

private:
    BuildConfirmation _buildFunc;
    std::map<std::string, FakeGenerator> _generators;
    Observable<double> _simulated{0};
};

class FakeCurrencyModule : public ICurrencyModule {
public:
    FakeCurrencyModule() {
        _currencies.try_emplace("Soft", 0.0);
        _currencies.try_emplace("Hard", 0.0);
        _currencies.try_emplace("Prestige", 0.0);
    }
    CurrencyObservables& Currencies() override { return _currencies; }
    // Subtracts without consulting CanSpend, so the value can go below zero: spending 5 from 3
    // leaves -2. Code under test has to ask first.
    void Spend(const std::string& type, double amount) override {
        auto& value = _currencies.at(type);
        value.Set(value.Value() - amount);
    }
    void Receive(const std::string& type, double amount) override {
        auto& value = _currencies.at(type);
        value.Set(value.Value() + amount);
    }
    // Having exactly the amount is enough: 100 held can pay 100.
    bool CanSpend(const std::string& type, double amount) const override {
        return _currencies.at(type).Value() >= amount;
    }

private:
    CurrencyObservables _currencies;
};

}  // namespace hb
