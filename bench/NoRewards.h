#pragma once

#include <functional>
#include <string>

#include "services/shop/IRewardsModule.h"

namespace hb {

/// Rewards that grant nothing: the benchmarks build places whose rewards do not matter.
class NoRewards : public IRewardsModule {
public:
    void RecieveRewrad(const std::string&) override {}
    void CheckGrantable(const std::string&) const override {}
    Unsubcriber SubscribeReceivedReward(std::function<void()>) override {
        return Unsubcriber([] {});
    }
};

}  // namespace hb
