/*
 * Wires the logic modules together and drives their shared player state through three phases:
 * construction, binding with offline catch-up, and prestige reset. SetState is the one path by
 * which a state enters, both from the constructor and from Reborn, and it replays elapsed time
 * before production starts. Purchases, rewards, builds and a timer all lead to Save, which turns a
 * runtime error into a remembered message. Callbacks registered here capture this service, so the
 * destructor ends them first.
 */
#include "services/logic/LogicService.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/data/CurrencyType.h"
#include "core/data/DataReader.h"
#include "core/log/Logger.h"
#include "services/ads/IAdsService.h"
#include "services/logic/Calculator.h"
#include "statistic/AllStats.h"

namespace hb {

LogicService::LogicService(const BalanceData& balance, std::shared_ptr<PlayerState> state,
                           const hb::ShopData& shopData, ITimeUtils& timeUtils, IAdsService& ads,
                           TempSpeedupModule& tempSpeedupModule, IAdsService& adService)
    : _balance(balance), _shopData(shopData), _timeUtils(timeUtils), _adService(adService) {
    // Creation order matters: rewards take references to currency and boosts, the shop takes
    // rewards and requirements, and generators take currency, boosts and rewards.
    _requirements = std::make_unique<hb::RequirementModule>();
    _currency = std::make_unique<hb::CurrencyModule>(balance.Common.DefaultMaxIncome);
    _boosts = std::make_unique<hb::BoostsModule>(balance, timeUtils);
    _rewards = std::make_unique<hb::RewardsModule>(shopData, *_currency, *_boosts);
    _shop = std::make_unique<hb::ShopModule>(shopData, *_currency, *_rewards, *_requirements, ads, timeUtils);
    _generators = std::make_unique<GeneratorsModule>(balance, state, *_currency, *_boosts, timeUtils,
                                                     *_rewards, tempSpeedupModule);
    adService.Subscribe(*_boosts);
    // The lambda reads _state on each call, so after a prestige reset it hands out the new state.
    adService.FollowState([this]() -> const PlayerState& { return *_state; });
    SetState(std::move(state));

    // Needs the state bound above, because it walks the generator records of _state.
    FollowBuilds();
    _subscriptions.push_back(_shop->PurchaseRecorded.Subscribe([this](const ShopItemId&) { Save(); }));
    _rewardSaves = std::make_unique<Unsubcriber>(_rewards->SubscribeReceivedReward([this] { Save(); }));
    ScheduleAutosave();
}

LogicService::~LogicService() {
    _adService.FollowState(nullptr);
    _rewardSaves->Dispose();
    _pendingSave.Dispose();
    _autosave.Dispose();
}

void LogicService::SetState(std::shared_ptr<PlayerState> state) {
    // While this is set, a generator that turns active through loading or simulation does not book
    // a save.
    _binding = true;
    _state = std::move(state);
    _requirements->Init(_state);
    _rewards->Init(_state);
    _shop->Init(_state);
    _generators->Init(_state);
    _currency->Init(_state);
    _boosts->Init(_state);

    // Time away is replayed in slices, so that each boost counts only up to its own end. With ends
    // at 100 and 250 and now at 400, it simulates to 100, drops the first boost, simulates to 250,
    // drops the second, then runs to 400.
    std::vector<std::pair<BoostId, double>> ended = _boosts->GetPassedGetEndTimes();
    std::stable_sort(ended.begin(), ended.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [boost, end] : ended) {
        _generators->SimulateTo(end);
        _boosts->RemoveBoost(boost);
    }
    _generators->SimulateTo(_timeUtils.Now());
    _generators->StartProduce();
    _binding = false;
}

void LogicService::Save() {
    try {
        DataReader::SaveStateToPrefs(*_state);
    } catch (const std::runtime_error& error) {
        // The text of the last failure doubles as the streak flag: only the first failure finds it
        // empty and logs.
        if (_saveFailure.empty()) {
            Logger::Error(std::string("[Save] ") + error.what() + "; play goes on and the save is retried");
        }
        _saveFailure = error.what();
        return;
    }
    if (!_saveFailure.empty()) {
        Logger::Info("[Save] the save is written again");
        _saveFailure.clear();
    }
}

void LogicService::SaveSoon() {
    // Several builds before the next scheduler pass share one booked save.
    if (!_pendingSave.Pending()) {
        _pendingSave = Scheduler::At(_timeUtils.Now(), [this] { Save(); });
    }
}

void LogicService::ScheduleAutosave() {
    _autosave = Scheduler::At(_timeUtils.Now() + AutosaveIntervalMs, [this] {
        ScheduleAutosave();  // first: the chain goes on whatever the save does
        Save();
    });
}

// Runs once, from the constructor, so builds after a prestige reset are noticed only while the
// generators module keeps the same generator objects.
void LogicService::FollowBuilds() {
    for (const auto& [placeId, record] : _state->Generators) {
        if (!_balance.Places.contains(placeId)) {
            continue;  // the generators module skipped it
        }
        IGenerator& generator = _generators->GetGenerator(PlaceId(placeId));
        _subscriptions.push_back(generator.IsActive().Changed().Subscribe([this](const bool& built) {
            if (built && !_binding) {
                SaveSoon();
            }
        }));
    }
}

void LogicService::BuildGenerator(const PlaceId& placeId, const GeneratorId&) {
    if (_generators->GetGenerator(placeId).IsActive().Value()) {
        throw std::invalid_argument("Place " + placeId.Value() + " already taken");
    }
    _generators->Build(placeId);
}

double LogicService::PlacePrize(const PlaceId& placeId) const {
    // Throws std::out_of_range for a place that the balance does not hold.
    return _balance.Places.at(placeId.Value()).Price;
}

bool LogicService::CanReborn() const { return _requirements->IsSatisfied(_balance.Common.ResetRequirement); }

void LogicService::Reborn() {
    if (!CanReborn()) {
        return;
    }
    // The payout is computed from the old state's soft total, so this must come before SetState
    // replaces it; no entry counts as 0.
    const auto earned = _state->Currency.TotalEarned.find(CurrencyType::Soft);
    const double newPrestige =
        Calculator::GetPrestigeAmount(earned == _state->Currency.TotalEarned.end() ? 0.0 : earned->second);
    _lastPrestige.Set(newPrestige);
    // The statistic gets the count before this reset: a counter of 2 is reported as 2, then
    // becomes 3.
    AllStats::ReportReborn(_state->RebornCounter);
    _state->RebornCounter += 1;
    SetState(PlayerState::CopyNew(*_state, _balance, _shopData, newPrestige));
    _rewards->Reset();
    _boosts->Reset();
    _generators->Reset();
    // Saved last, so the stored state already includes what the module resets changed.
    Save();
}

}  // namespace hb
