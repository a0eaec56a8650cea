/*
 * Runs the generators of all places as one group and keeps a per-place record of what simulated
 * time produced, so that this gain can be paid a second time. `Init` creates and binds the
 * generators and, unless a record is still held, opens a catch-up; `SimulateTo` calls then sum
 * into one record until `StartProduce` closes it. `ApplySimulated` or `ClearSimulated` ends the
 * record, and only then can a later `SimulateTo` write a new one.
 */
#include "services/logic/GeneratorsModule.h"

#include <stdexcept>
#include <string>

#include "core/log/Logger.h"
#include "core/text/DoubleText.h"
#include "utils/ITimeUtils.h"

namespace hb {
namespace {

// "place,amount|place,amount"
template <class Entries>
std::string ListText(const Entries& entries) {
    // A template because it serves both the `PlaceId` records and the string-keyed list in
    // `ApplySimulated`. An empty list gives an empty text.
    std::string text;
    for (const auto& [placeId, amount] : entries) {
        if (!text.empty()) {
            text += '|';
        }
        text += placeId;
        text += ',';
        text += DoubleText(amount);
    }
    return text;
}

}  // namespace

GeneratorsModule::GeneratorsModule(const BalanceData& balance, std::shared_ptr<PlayerState> state,
                                   ICurrencyModule& currencyModule, IBoostsModule& boostsModule,
                                   ITimeUtils& timeUtils, IRewardsModule& rewardsModule,
                                   TempSpeedupModule& tempSpeedupModule)
    : _balance(balance),
      _state(std::move(state)),
      _currencyModule(currencyModule),
      _boostsModule(boostsModule),
      _timeUtils(timeUtils),
      _rewardsModule(rewardsModule),
      _tempSpeedupModule(tempSpeedupModule) {}

void GeneratorsModule::Init(std::shared_ptr<PlayerState> state) {
    // Generators are created only while there are none, so a place that first appears in a later
    // state gets no generator here.
    if (_generators.empty()) {
        for (const auto& [placeId, record] : state->Generators) {
            const auto place = _balance.Places.find(placeId);
            if (place == _balance.Places.end()) {
                Logger::Warning("[Generators] Saved place " + placeId + " is not in the balance; skipped");
                continue;
            }
            auto generator = std::make_unique<Generator>(
                PlaceId(placeId), place->second, _balance.Common, _currencyModule, _boostsModule, _timeUtils,
                _rewardsModule, _tempSpeedupModule, _state, _balance);
            // The generator moves into the map afterwards, but only its pointer moves, so the
            // subscribed event keeps its address.
            _subscriptions.push_back(generator->Speedup.Subscribe(
                [this](const PlaceId& id, bool fromUpgrade) { OnSpeedup(id, fromUpgrade); }));
            _generators.emplace(placeId, std::move(generator));
        }
    }
    for (auto& [placeId, generator] : _generators) {
        generator->Init(state);
    }
    // A record that is still held keeps the catch-up closed, so gains simulated after this rebind
    // are not mixed into it.
    _catchUpOpen = !_storedDeltas.has_value();
}

Generator& GeneratorsModule::Find(const PlaceId& placeId) {
    const auto found = _generators.find(placeId.Value());
    if (found == _generators.end()) {
        throw std::out_of_range("No generator on place " + placeId.Value());
    }
    return *found->second;
}

IGenerator& GeneratorsModule::GetGenerator(const PlaceId& placeId) { return Find(placeId); }

void GeneratorsModule::Build(const PlaceId& placeId) {
    Generator& generator = Find(placeId);
    if (generator.IsUpgradeState().Value() || !generator.CanPurhcase()) {
        return;
    }
    // A place built meanwhile (a second confirmation) keeps its store and its running cycle.
    const auto build = [&generator] {
        if (!generator.IsActive().Value()) {
            generator.Reset();
            generator.Build();
        }
    };
    if (_buildFunc) {
        // The answer may come after this method has returned. The callback therefore holds its own
        // copy of `build`, whose reference leads to the generator owned by `_generators`, not to a
        // local.
        _buildFunc(placeId, [build](bool confirmed) {
            if (confirmed) {
                build();
            }
        });
    } else {
        build();
    }
    // Raised without waiting for the answer, and also for a place that was already built, so
    // listeners can't take it as proof of a new build.
    BuiltNew(placeId);
}

void GeneratorsModule::StartProduce() {
    _catchUpOpen = false;
    for (auto& [placeId, generator] : _generators) {
        generator->StartProduceCycle();
    }
}

void GeneratorsModule::SetUpgradeState(bool state) {
    for (auto& [placeId, generator] : _generators) {
        generator->SetUpgradeState(state);
    }
}

void GeneratorsModule::OnSpeedup(const PlaceId& placeId, bool fromUpgrade) { Speedup(placeId, fromUpgrade); }

void GeneratorsModule::Reset() {
    for (auto& [placeId, generator] : _generators) {
        generator->Reset();
    }
    ClearSimulated();
}

void GeneratorsModule::SimulateTo(double timetamp) {
    Deltas deltas;
    deltas.reserve(_generators.size());
    for (auto& [placeId, generator] : _generators) {
        // The gain is measured as the change of the store: 100 before and 160 after records 60.
        const double before = generator->Stored().Value();
        generator->SimulateTill(timetamp);
        deltas.emplace_back(generator->getPlaceId(), generator->Stored().Value() - before);
    }
    Logger::Info("Simulate to : " + ListText(deltas));
    // The stores have advanced by now in either case; only the record stays as it is. Segments of
    // 60 and 15 within one catch-up record 75, and a further 20 after `StartProduce` leaves it at
    // 75.
    if (_storedDeltas && !_catchUpOpen) {
        Logger::Info("ALREADY HAS STORED VALUES: " + ListText(*_storedDeltas));
        return;
    }
    if (_storedDeltas) {
        // The same generators in the same order: add this segment's gain place by place.
        for (std::size_t i = 0; i < deltas.size(); ++i) {
            (*_storedDeltas)[i].second += deltas[i].second;
        }
    } else {
        _storedDeltas = std::move(deltas);
    }
    Logger::Info("WRITE STORED VALUES: " + ListText(*_storedDeltas));
    double sum = 0;
    for (const auto& [placeId, amount] : *_storedDeltas) {
        sum += amount;
    }
    // Set last, so the record already holds the full gain when the sum changes.
    _simulated.Set(sum);
}

void GeneratorsModule::SimulateToNow() { SimulateTo(_timeUtils.Now()); }

// `SimulateTo` has already put the gain in the stores, so adding the record doubles it: 100 grows
// to 160 by simulation and to 220 here. Clearing the record at the end keeps a repeated call from
// paying again.
void GeneratorsModule::ApplySimulated() {
    if (_storedDeltas) {
        for (const auto& [placeId, amount] : *_storedDeltas) {
            Observable<double>& stored = Find(placeId).Stored();
            stored.Set(stored.Value() + amount);
        }
    }
    std::vector<std::pair<std::string, double>> stores;
    for (auto& [placeId, generator] : _generators) {
        stores.emplace_back(placeId, generator->Stored().Value());
    }
    Logger::Info("Apply: " + ListText(stores));
    ClearSimulated();
}

// Drops the record and its sum together but leaves the stores untouched.
void GeneratorsModule::ClearSimulated() {
    if (!_storedDeltas) {
        return;
    }
    _simulated.Set(0);
    _storedDeltas.reset();
}

}  // namespace hb
