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
    Unsubcriber SubscribeReceivedReward(std::function<void()>) override {
        return Unsubcriber([] {});
    }
};

}  // namespace hb
