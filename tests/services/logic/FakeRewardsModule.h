#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/shop/IRewardsModule.h"

namespace hb {

/// Records the rewards asked for.
class FakeRewardsModule : public IRewardsModule {
public:
    std::vector<std::string> received;

    void RecieveRewrad(const std::string& rewardId) override { received.push_back(rewardId); }
    void CheckGrantable(const std::string&) const override {}
    Unsubcriber SubscribeReceivedReward(std::function<void()>) override {
        return Unsubcriber([] {});
    }
};

}  // namespace hb
