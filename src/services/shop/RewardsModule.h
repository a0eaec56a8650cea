#pragma once

#include <memory>
#include <string>

#include "core/data/ShopData.h"
#include "core/reactive/Event.h"
#include "services/logic/IBoostsModule.h"
#include "services/logic/ICurrencyModule.h"
#include "services/logic/ILogicService.h"
#include "services/shop/IRewardsModule.h"

namespace hb {

/// Grants the rewards of the shop data: currency, a boost, a speed-up, interstitials off.
/// Created once by the logic service; `Init` binds it to the live player state.
class RewardsModule : public IRewardsModule, public ILogicService {
public:
    RewardsModule(const ShopData& shopData, ICurrencyModule& currencyModule, IBoostsModule& boostModule);

    /// Whether a reward may pay `type`: only "Soft" and "Hard".
    static bool CanGrantCurrency(const std::string& type);

    /// The reward filed under `rewardId`, once it is known to be grantable. Throws
    /// std::out_of_range for a reward, boost or speed-up id missing from the data or a currency
    /// other than "Soft" and "Hard", so that nothing of it is applied (and nothing is paid for it).
    const Reward& GetGrantable(const std::string& rewardId) const;
    void CheckGrantable(const std::string& rewardId) const override { GetGrantable(rewardId); }

    /// Applies every part of the reward, then raises the received-reward event once.
    void RecieveRewrad(const std::string& rewardId) override;
    Unsubcriber SubscribeReceivedReward(std::function<void()> action) override;

    void Init(std::shared_ptr<PlayerState> state) override { _state = std::move(state); }
    void Reset() override {}

private:
    void RecieveCurrency(const Currency& currency);
    void RecieveBoost(const std::string& boostId);
    void RecieveSpeedup(const std::string& speedupId);
    void DisableAds();

    const ShopData& _shopData;
    ICurrencyModule& _currencyModule;
    IBoostsModule& _boostModule;
    std::shared_ptr<PlayerState> _state;
    Event<> onReceivedReward;
};

}  // namespace hb
