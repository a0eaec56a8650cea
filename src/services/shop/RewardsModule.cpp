/*
 * Checks a reward as a whole, then hands its parts to the currency and boost modules or to the
 * player state. GetGrantable is the shared gate: the shop calls it through CheckGrantable before
 * taking a price, and RecieveRewrad calls it again before applying anything. Listeners hear of a
 * reward after its last part. Init must have bound a state before a reward that disables ads is
 * granted.
 */
#include "services/shop/RewardsModule.h"

#include <stdexcept>

#include "core/data/CurrencyType.h"

namespace hb {

RewardsModule::RewardsModule(const ShopData& shopData, ICurrencyModule& currencyModule,
                             IBoostsModule& boostModule)
    : _shopData(shopData), _currencyModule(currencyModule), _boostModule(boostModule) {}

bool RewardsModule::CanGrantCurrency(const std::string& type) {
    return type == CurrencyType::Soft || type == CurrencyType::Hard;
}

// The returned reference points into the shop data and stays valid only as long as that data does.
const Reward& RewardsModule::GetGrantable(const std::string& rewardId) const {
    const auto found = _shopData.Rewards.find(rewardId);
    if (found == _shopData.Rewards.end()) {
        throw std::out_of_range("Unknown reward \"" + rewardId + "\"");
    }
    const Reward& reward = found->second;
    // An absent currency or an empty boost or speed-up id means the reward lacks that part, so it
    // is not checked.
    if (reward.Currency && !CanGrantCurrency(reward.Currency->Type)) {
        throw std::out_of_range("Reward \"" + rewardId + "\" pays currency \"" + reward.Currency->Type +
                                "\"; only Soft and Hard can be granted");
    }
    if (!reward.BoostId.empty() && !_boostModule.HasBoost(BoostId(reward.BoostId))) {
        throw std::out_of_range("Reward \"" + rewardId + "\" grants the unknown boost \"" + reward.BoostId +
                                "\"");
    }
    if (!reward.SpeedupId.empty() && !_boostModule.HasSpeedup(SpeedupId(reward.SpeedupId))) {
        throw std::out_of_range("Reward \"" + rewardId + "\" grants the unknown speed-up \"" +
                                reward.SpeedupId + "\"");
    }
    return reward;
}

void RewardsModule::RecieveRewrad(const std::string& rewardId) {
    // Throws before the first part is applied, so a bad speed-up id cannot leave the currency
    // already paid.
    const Reward& reward = GetGrantable(rewardId);
    if (reward.Currency) {
        RecieveCurrency(*reward.Currency);
    }
    if (!reward.BoostId.empty()) {
        RecieveBoost(reward.BoostId);
    }
    if (!reward.SpeedupId.empty()) {
        RecieveSpeedup(reward.SpeedupId);
    }
    if (reward.DisableAds) {
        DisableAds();
    }
    // Raised after all parts, so a listener that saves the state sees the complete reward.
    onReceivedReward.Invoke();
}

Unsubcriber RewardsModule::SubscribeReceivedReward(std::function<void()> action) {
    const Event<>::HandlerId id = onReceivedReward.Add(std::move(action));
    // The result captures this module, so it must be disposed while the module still exists.
    return Unsubcriber([this, id] { onReceivedReward.Remove(id); });
}

void RewardsModule::RecieveCurrency(const Currency& currency) {
    _currencyModule.Receive(currency.Type, currency.ValueNum);
}

void RewardsModule::RecieveBoost(const std::string& boostId) { _boostModule.ApplyBoost(boostId, true); }

void RewardsModule::RecieveSpeedup(const std::string& speedupId) { _boostModule.ApplySpeedup(speedupId); }

// Written to the player state itself, so it is part of what the next save stores.
void RewardsModule::DisableAds() { _state->AdsDisabled = true; }

}  // namespace hb
