/*
 * Runs the production of one place: build, upgrade, automate, produce and collect. A cycle starts
 * at the record's LastCollectTime, and StartProduceCycle derives its end and schedules
 * CompleteCycle, which stores a batch. An automated place then goes on by itself, while a manual
 * one waits until Collect empties the store. Changes to the store and the active flag go through
 * observables that subscriptions copy into the saved record, and the methods read the record back.
 * Init must bind a state before the other operations are used.
 */
#include "services/logic/Generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/data/CurrencyType.h"
#include "services/logic/Calculator.h"
#include "services/logic/IBoostsModule.h"
#include "services/logic/ICurrencyModule.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/shop/IRewardsModule.h"
#include "statistic/AllStats.h"

namespace hb {
namespace {

constexpr std::size_t kAcceleratorPlace = 2;  // the third place of the balance

// A cycle of this length can repeat; other lengths (0, negative, infinite, NaN) run once.
bool Repeats(double length) { return length > 0 && std::isfinite(length); }

// Whole cycles of `length` in `duration`, truncated toward zero; counted in a double, so an
// absence of any length fits. 0 for a length that cannot repeat.
double WholeCycles(double duration, double length) {
    if (!Repeats(length)) {
        return 0;
    }
    // Only finished cycles count: 10500 ms at 3000 ms per cycle gives 3.
    const double cycles = std::trunc(duration / length);
    return std::isfinite(cycles) ? cycles : 0;
}

}  // namespace

Generator::Generator(PlaceId placeId, const PlaceBalanceData& placeBalanceData,
                     const CommonBalanceData& common, ICurrencyModule& currencyModule,
                     IBoostsModule& boostsModule, ITimeUtils& timeUtils, IRewardsModule& rewardsModule,
                     TempSpeedupModule& tempSpeedupModule, std::shared_ptr<PlayerState> playerState,
                     const BalanceData& balanceData)
    : _placeId(std::move(placeId)),
      _placeBalance(placeBalanceData),
      _common(common),
      _currencyModule(currencyModule),
      _boostsModule(boostsModule),
      _timeUtils(timeUtils),
      _rewardsModule(rewardsModule),
      _tempSpeedupModule(tempSpeedupModule),
      _balanceData(balanceData),
      _state(std::move(playerState)),
      _name(placeBalanceData.Name),
      _description(placeBalanceData.Description) {
    // Boost events go out for every place, so the handlers for automation, speed and time skips
    // compare the place with their own.
    _subscriptions.push_back(_boostsModule.Automated.Subscribe([this](const PlaceId& place) {
        if (place == _placeId) {
            Automate();
        }
    }));
    _subscriptions.push_back(
        _boostsModule.SpeedChanged.Subscribe([this](const PlaceId& place) { OnSpeedChanged(place); }));
    _subscriptions.push_back(
        _boostsModule.TimeSkip.Subscribe([this](const PlaceId& place, double milliseconds) {
            if (place == _placeId) {
                SkipTime(milliseconds);
            }
        }));
    // Not filtered by place, because a boost's prestige part changes the income of every generator
    // through GetProduceAmount.
    _subscriptions.push_back(_boostsModule.BoostApplyed.Subscribe(
        [this](const BoostId&, std::optional<double>) { BoostChanges(); }));
    _subscriptions.push_back(
        _boostsModule.BoostRemoved.Subscribe([this](const BoostId&) { BoostChanges(); }));
    _subscriptions.push_back(_boostsModule.OnReset.Subscribe([this] { BoostChanges(); }));
    // Copies the store into the saved record. The methods below set the observable and then read
    // the record, so this link must stay in place. Before Init there is no record to write to.
    _subscriptions.push_back(_stored.Changed().Subscribe([this](const double& value) {
        if (_generator != nullptr) {
            _generator->StoredCurrency = value;
        }
    }));
    _subscriptions.push_back(_isActive.Changed().Subscribe([this](const bool& value) {
        if (_generator != nullptr) {
            _generator->IsActive = value;
        }
    }));
    Register();
}

// The scheduled completion holds a bare `this`, so it must be cancelled before the generator is
// gone.
Generator::~Generator() { CancelCompletion(); }

void Generator::Register() { _tempSpeedupModule.Register(*this); }

void Generator::Init(std::shared_ptr<PlayerState> state) {
    // Looked up before `state` is moved from. A state without this place throws here, while the
    // old binding is still whole.
    GeneratorData& record = state->Generators.at(_placeId.Value());
    _state = std::move(state);
    // Set before the observables below, since their subscriptions write to this record; otherwise
    // the new values would land in the old one.
    _generator = &record;
    _isActive.Set(record.IsActive);
    _stored.Set(record.StoredCurrency);
    for (std::size_t i = 0; i < _levels.size() && i < record.GeneratorLevels.size(); ++i) {
        _levels[i].Set(record.GeneratorLevels[i]);
    }
    _isAutmated.Set(record.IsAutomated);
}

// Expects the record's levels and active flag to hold their values after the reset already, and
// copies them to the observables. The store, in contrast, is emptied here and reaches the record
// through its subscription.
void Generator::Reset() {
    CancelCompletion();
    _stored.Set(0);
    for (std::size_t i = 0; i < _levels.size() && i < _generator->GeneratorLevels.size(); ++i) {
        _levels[i].Set(_generator->GeneratorLevels[i]);
    }
    _isActive.Set(_generator->IsActive);
    _isUpgradeState.Set(false);
    _nextCollectTime.Set(_timeUtils.Now());
}

double Generator::CappedStore(double value) const {
    // Stands in for a sum that went negative or is not finite; finite sums pass unchanged, even
    // above the maximum.
    return value < 0 || !std::isfinite(value) ? _common.DefaultMaxIncome : value;
}

bool Generator::CanPurhcase() const {
    return _currencyModule.Currencies().at(CurrencyType::Soft).Value() >= _placeBalance.Price;
}

int Generator::GetUpgradeIndex() const {
    const std::vector<int>& levels = _generator->GeneratorLevels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The first skill below its cap is next, so skills fill in order: with caps of 10 and 10,
        // levels 10 and 3 give index 1. The result is -1 when all are full.
        if (levels[i] < _common.MaxGeneratorLevels.at(i)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

double Generator::GetLevelSpeedup() const {
    return Calculator::GetRawCollectTime(_placeBalance.IncomeTime, _generator->GetGeneratorLevel(),
                                         _common.LevelToIncrease, _common.UpTimeLess, _common.UpTimeGreater) *
           1000;
}

double Generator::GetProduceTime() const {
    // The boost divides the time, so a factor of 2 turns 8000 ms into 4000. Factors below 1 count
    // as 1 and never slow the place down.
    return GetLevelSpeedup() * (1 / std::max(1.0, _boostsModule.GetSpeedupFactor(_placeId)));
}

double Generator::GetProduceAmount() const {
    // The level is raised by one so that a place without upgrades still produces.
    const double raw = Calculator::GetRawIncomeValue(
        _placeBalance.IncomeAmount, _generator->GetGeneratorLevel() + 1, _placeBalance.IncomeFactor);
    // Lifts the 0 that stands for no boost to 1; without this an unboosted place would earn
    // nothing.
    const double boost = std::max(1.0, _boostsModule.GetIncomeMultiplyer(_placeId));
    const double prestige =
        Calculator::GetPrestigeMul(_currencyModule.Currencies().at(CurrencyType::Prestige).Value(),
                                   _common.PresigeFactor, _boostsModule.PrestigeMul());
    // Rounded down once at the end: raw 10, boost 2 and prestige 0.5 give 30.
    return std::floor(raw * boost * (prestige + 1));
}

double Generator::GetIncomePerSecond() const {
    if (!_isActive.Value()) {
        return 0;
    }
    // Cycle times are in milliseconds, so 30 per 4000 ms is 7.5 per second.
    return GetProduceAmount() * (1000 / GetProduceTime());
}

double Generator::GetUpgradeCost(unsigned levelsCount) const {
    // The price is that of the level reached: from level 10 with a count of 5, the price of level
    // 15.
    return Calculator::GetUpdatePrice(_placeBalance.FirstUpgradeCost, _placeBalance.UpgradeRate,
                                      static_cast<unsigned>(_generator->GetGeneratorLevel()) + levelsCount);
}

float Generator::GetProgress() const {
    // With 1000 ms left of 4000 the progress is 0.75. It is not clamped, so an end in the past
    // gives more than 1.
    return static_cast<float>(1 - (_nextCollectTime.Value() - _timeUtils.Now()) / GetProduceTime());
}

float Generator::GetFullUpgradeFract() const {
    const int maxLevel = _common.GetMaxGeneratorLevel();
    if (maxLevel == 0) {
        return 0;
    }
    return static_cast<float>(_generator->GetGeneratorLevel()) / static_cast<float>(maxLevel);
}

bool Generator::CanCollect() const { return _generator->StoredCurrency > 0 && !_isUpgradeState.Value(); }

void Generator::Build() {
    if (_isActive.Value()) {
        return;
    }
    const double price = _placeBalance.Price;
    // Tested before the first change, so a purchase that fails leaves the place, the state and the
    // statistics alone.
    if (!_currencyModule.CanSpend(CurrencyType::Soft, price)) {
        _currencyModule.Spend(CurrencyType::Soft, price);  // raises the wallet's error
        return;
    }
    // The place is recognized by its position in the balance, so reordering the places moves this
    // role. The size test keeps nth within range.
    if (_balanceData.Places.size() > kAcceleratorPlace &&
        _balanceData.Places.nth(kAcceleratorPlace)->first == _placeId.Value()) {
        _state->AcceleratorOpened = true;
    }
    AllStats::ReportGeneratorBuyed(_placeId.Value());
    _currencyModule.Spend(CurrencyType::Soft, price);
    _isActive.Set(true);
    _rewardsModule.RecieveRewrad(newGeneratorReward);  // its listeners find the place built
    // The first cycle starts now; StartProduceCycle adds the length to this time, so it must be
    // set first.
    _generator->LastCollectTime = _timeUtils.Now();
    StartProduceCycle();
    if (m_onUpgrade) {
        m_onUpgrade();
    }
}

void Generator::Upgrade(unsigned levelsCount) {
    const int index = GetUpgradeIndex();
    if (!_isActive.Value()) {
        throw std::invalid_argument("Can't upgrade not purchased generator");
    }
    // The test for -1 has to come first, because the index is used right after it.
    if (index == -1 || _levels[index].Value() >= _common.MaxGeneratorLevels.at(index)) {
        throw std::invalid_argument("Can't upgrade! Already maximum level on the index");
    }
    // Taken before the level changes, to tell afterwards whether the upgrade passed a halving
    // milestone.
    const double before = GetLevelSpeedup();
    // Paid at the old level, before the record changes: the cost is derived from that level, and a
    // wallet that lacks the money throws here.
    _currencyModule.Spend(CurrencyType::Soft, GetUpgradeCost(levelsCount));
    int& level = _generator->GeneratorLevels[index];
    level += static_cast<int>(levelsCount);
    _levels[index].Set(level);
    // The cycle keeps its start and gets the new length. Started at 0 and cut from 8000 to 4000,
    // it is already due at 5000.
    StartProduceCycle();
    if (before > GetLevelSpeedup()) {
        Speedup(_placeId, true);
    }
    if (m_onUpgrade) {
        m_onUpgrade();
    }
}

void Generator::Collect() {
    if (_isUpgradeState.Value()) {
        return;
    }
    // The amount is read from the record, so it must be paid out before the store is emptied.
    _currencyModule.Receive(CurrencyType::Soft, _generator->StoredCurrency);
    _stored.Set(0);
    // A manual place begins its next cycle at the moment of collecting. An automated chain keeps
    // its own rhythm, which collecting must not shift.
    if (!_generator->IsAutomated) {
        _generator->LastCollectTime = _timeUtils.Now();
        StartProduceCycle();
    }
}

void Generator::Automate() {
    if (_generator->IsAutomated) {
        return;
    }
    // A built manual place holding its batch has been paid for the cycle from LastCollectTime:
    // the automated chain starts after it, so that cycle is not paid again.
    if (_isActive.Value() && !_produceCycle.Pending() && _generator->StoredCurrency > 0) {
        _generator->LastCollectTime += GetProduceTime();
    }
    _isAutmated.Set(true);
    // This flag has no subscription that copies it, so the record is set by hand, before
    // StartProduceCycle reads it.
    _generator->IsAutomated = true;
    StartProduceCycle();
}

void Generator::StartProduceCycle() { StartProduceCycle(GetProduceTime() + _generator->LastCollectTime); }

void Generator::StartProduceCycle(double targetTime) {
    // At most one completion may be pending; a second one would pay the same cycle twice.
    CancelCompletion();
    _nextCollectTime.Set(targetTime);
    if (!_isActive.Value()) {
        return;
    }
    ScheduleCompletion();
}

void Generator::ScheduleCompletion() {
    const bool automated = _generator->IsAutomated;
    if (!automated && _generator->StoredCurrency != 0) {
        return;  // a manual generator holding a batch waits for the player
    }
    // With start 0, length 1000 and now 3500, the loop pays three batches, for 1000, 2000 and
    // 3000, and leaves the start at 3000 and the next end at 4000. An end exactly at now is left
    // to the scheduler.
    if (Scheduler::Started() && _nextCollectTime.Value() < Scheduler::Now()) {
        // Ends already due complete here, one batch each, as the scheduler would run them one
        // after another; the loop leaves one completion pending in the future.
        const double now = Scheduler::Now();
        const double length = GetProduceTime();
        const double amount = GetProduceAmount();
        double stored = _generator->StoredCurrency;
        double last = _generator->LastCollectTime;
        double end = _nextCollectTime.Value();
        const bool repeats = automated && Repeats(length);
        do {
            stored += amount;
            // A manual place, or a length that cannot repeat, gets a single batch and no further
            // completion; the start stays where it was.
            if (!repeats) {
                break;
            }
            last += length;
            end = last + length;
        } while (end < now);
        _generator->LastCollectTime = last;
        _stored.Set(CappedStore(stored));
        if (!repeats) {
            return;
        }
        _nextCollectTime.Set(end);
    }
    _produceCycle = Scheduler::At(_nextCollectTime.Value(), [this] { CompleteCycle(); });
}

void Generator::CompleteCycle() {
    CancelCompletion();  // first: a handler of the new store (a collect) may schedule the next cycle
    _stored.Set(CappedStore(_generator->StoredCurrency + GetProduceAmount()));
    const double length = GetProduceTime();
    if (_generator->IsAutomated && Repeats(length)) {
        // Advances by the cycle length, not to the current time, so a late call loses nothing: run
        // at 1030 for an end of 1000, the next end is still 2000.
        _generator->LastCollectTime += length;
        StartProduceCycle();
    }
}

void Generator::CancelCompletion() {
    _produceCycle.Dispose();
    _produceCycle = {};
}

void Generator::OnSpeedChanged(const PlaceId& place) {
    if (!(place == _placeId) || !_isActive.Value()) {
        return;
    }
    // Only a running cycle is restarted. A manual place that holds its batch has none and goes on
    // waiting.
    if (_produceCycle.Pending()) {
        StartProduceCycle();
    }
    Speedup(_placeId, false);
}

void Generator::SkipTime(double dataValue) {
    if (!_isActive.Value()) {
        return;
    }
    const double length = GetProduceTime();
    // An automated place is paid the whole cycles in the skip at once, while its running cycle
    // stays untouched. A skip of 10000 at length 3000 pays 3 batches and drops the last 1000.
    if (_generator->IsAutomated) {
        _stored.Set(
            CappedStore(_generator->StoredCurrency + GetProduceAmount() * WholeCycles(dataValue, length)));
        return;
    }
    const double now = _timeUtils.Now();
    // Start 0, length 10000, now 4000 and a skip of 7000 reach 11000, so the cycle is over. The
    // store is set rather than added to, because a manual place holds one batch at most.
    if (_generator->LastCollectTime + length < now + dataValue) {
        // The cycle is finished: exactly one batch, and its completion no longer comes.
        CancelCompletion();
        _stored.Set(CappedStore(GetProduceAmount()));
        _nextCollectTime.Set(now);
        return;
    }
    // The cycle start moves back too, so a later restart of the cycle keeps the skip.
    _generator->LastCollectTime -= dataValue;
    // Start 0, length 10000 and a skip of 3000 move the start to -3000 and the end to 7000.
    StartProduceCycle(_nextCollectTime.Value() - dataValue);
}

void Generator::SimulateTill(double timeStamp) {
    if (!_isActive.Value() || timeStamp < _generator->LastCollectTime) {
        return;
    }
    const double length = GetProduceTime();
    if (_generator->IsAutomated) {
        const double cycles = WholeCycles(timeStamp - _generator->LastCollectTime, length);
        if (cycles == 0) {
            return;
        }
        _stored.Set(CappedStore(_generator->StoredCurrency + GetProduceAmount() * cycles));
        // Moves on by the counted cycles alone, so the rest is kept for later: from 0 to 10000 at
        // length 3000, the start becomes 9000.
        _generator->LastCollectTime += length * cycles;
        if (_produceCycle.Pending()) {
            StartProduceCycle();  // the pending end was among the cycles counted
        }
        return;
    }
    // A manual place earns at most one batch, however long the time, and none while it still holds
    // one.
    if (_generator->StoredCurrency == 0 && _generator->LastCollectTime + length <= timeStamp) {
        CancelCompletion();  // this cycle is paid here, never again by its completion
        _stored.Set(CappedStore(GetProduceAmount()));
    }
}

}  // namespace hb
